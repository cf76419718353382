#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Event;
class ObjectStream;
class QSpinBox;
class QWidget;

// The health commands of the HP box: damage, healing and temporary hit points for the selected
// creatures, the current creature being the actor, and a healing surge's value put into the box.
// While a surge's value is in the box, healing spends a surge of each target and damage is off.
class HealthCommands : public QObject
{
    Q_OBJECT

public:
    // The table takes the focus after damage and healing.
    HealthCommands(QSpinBox *hpBox, QWidget *table, QObject *parent = nullptr);

    bool surgeInBox() const { return m_surgeInBox; }
    void clearSurgeInBox() { m_surgeInBox = false; }

    // Return (the main key, not the keypad's Enter) while the HP box has the focus applies
    // damage, whatever the state of the damage command.
    bool handleKey(int key);
    void focusHPBox();

public slots:
    void onHit();
    void onHeal();
    // Puts the first selected creature's surge value into the box, or takes it out again.
    void onSurge();
    void onSetTempHP();
    void onHPValueChanged();

private:
    int amountForSelection();
    // The pattern of the three recording commands: nothing at all without a history log; the
    // event for the box's amount, unless it is 0 or nobody is selected; then the last step,
    // with the box emptied when the command takes the amount away.
    void record(const std::function<std::unique_ptr<Event>(int amount, ObjectStream *log)> &build,
                bool emptiesBox, bool focusBox);
    // What every command ends with: the surge is out of the box, and the focus goes to the HP
    // box or the table.
    void finish(bool focusBox);

    QSpinBox *m_hpBox = nullptr;
    QPointer<QWidget> m_table;
    bool m_surgeInBox = false;
};
