#pragma once

#include "powers/powerprogram.h"
#include "widgets/windowsanddialogs.h"

#include <QGroupBox>
#include <QList>
#include <QObject>
#include <QPointer>

class Creature;
class EffectCreatures;
class KeyboardInterface;
class KeySpinBox;
class MultiDamage;
class PowerStages;
class PowerStep;
class QGridLayout;
class QLabel;
class StepEditor;
class TabHandler;

// The "Damage per Target" grid of a damage step's editor: a box for the amount of every creature
// of the step's result list, three to a line. It edits the step's MultiDamage and asks the power
// dialog, through the switch board, for room when more targets are shown than before.
class MultiDamageEditor : public QObject, public WindowsAndDialogs
{
    Q_OBJECT

public:
    static constexpr int Columns = 3;

    // The boxes forward their keys to keys (may be null).
    MultiDamageEditor(MultiDamage *values, KeyboardInterface *keys, QObject *parent = nullptr);
    // The amounts are gone: the grid on screen changes nothing any more.
    void detach() { m_values = nullptr; }

    // Enough cells for every creature of the encounter; the rows follow the selection's list.
    QGroupBox *createWidgets(EffectCreatures *selection, PowerProgram::List list);
    // With reset the amounts start anew. When enabled, every target keeps its amount or takes
    // value, and the rows show the targets.
    void update(bool reset, bool enabled, int value);
    // Shows the grid exactly when enabled, then updates it.
    void setEnabled(bool reset, bool enabled, int value);
    int targetCount() const;

    void addToTabHandler(TabHandler *handler);
    void setFocus();
    bool hasFocus() const;
    void addStage(StepEditor *step, PowerStages *stages);

    int rowsShown() const { return m_rowsShown; }
    int cellCount() const { return int(m_rows.size()); }
    KeySpinBox *box(int cell) const { return m_rows.at(cell).box; }
    QLabel *nameLabel(int cell) const { return m_rows.at(cell).name; }
    QWidget *cell(int cell) const { return m_rows.at(cell).widget; }
    Creature *creature(int cell) const { return m_rows.at(cell).creature; }
    QLabel *emptyLabel() const { return m_emptyLabel; }
    QGroupBox *group() const { return m_group; }

signals:
    void doMultiDamageRequiresResize();

private slots:
    void valueChanged();

private:
    struct TargetRow
    {
        Creature *creature = nullptr;
        KeySpinBox *box = nullptr;
        QLabel *name = nullptr;
        QWidget *widget = nullptr;
    };

    // The cells exist while the grid does.
    bool hasCells() const { return m_group && !m_rows.isEmpty(); }
    QList<Creature *> targets() const;
    void addCell();
    void placeEmptyLabel();
    void showRows(const QList<Creature *> &targets);

    MultiDamage *m_values;
    KeyboardInterface *m_keys;
    int m_rowsShown = 0;
    EffectCreatures *m_selection = nullptr;
    PowerProgram::List m_resultList = PowerProgram::List::Hit;
    QPointer<QGroupBox> m_group;
    QGridLayout *m_grid = nullptr;
    QList<TargetRow> m_rows;
    QLabel *m_emptyLabel = nullptr;
    bool m_busy = false;
};
