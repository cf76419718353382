#pragma once

#include "model/creatureinit.h"
#include "widgets/windowsanddialogs.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QToolButton>

#include <optional>

class Creature;

// One roll the initiative dialog edits.
struct InitiativeRow
{
    // A character's name, a monster group's name, or a member monster's own name.
    QString name;
    // For a monster group's own row the group's template; null when the library has none.
    Creature *creature = nullptr;
    int roll = 0;
    // Set until the row's box first takes the keyboard focus.
    bool promptPending = true;
    // The row's box while a cell shows it.
    QPointer<QSpinBox> spinBox;
};

// One cell of the initiative dialog: a character, or the monsters of one group, which roll
// once together (closed) or each on their own (open).
struct InitiativeGroup
{
    bool expanded = false;
    QPointer<QToolButton> openCloseButton;
    InitiativeRow row;
    QList<InitiativeRow> members;

    // Opening hands the group's roll to the first monster, closing takes the first monster's.
    void setExpanded(bool expand);
};

// Where a row lives in a section: its group, and its place among the group's members, or -1
// for the group's own row. Rows are found by place, since the lists may move in memory.
struct InitiativeRowIndex
{
    int group = -1;
    int member = -1;
};

// One section of the initiative dialog, the characters or the monsters: the rolls made when the
// creatures were added, the cell widgets that edit them, and the rolls handed over.
class InitiativeData : public QObject, public WindowsAndDialogs
{
    Q_OBJECT

public:
    InitiativeData() = default;

    void addCreature(Creature *creature);
    // One record per closed group or per member of an open one, with a new tie-break number each
    // call; then the traps that have no initiative.
    QList<CreatureInit> rolls() const;
    // A new widget for the group; the caller places and owns it.
    QWidget *cellWidget(int index);
    void setAllExpanded(bool expand);

    int groupCount() const { return int(m_groups.size()); }
    const InitiativeGroup &group(int index) const { return m_groups.at(index); }
    const InitiativeRow &row(InitiativeRowIndex index) const;
    // -1 when no group's button is the object.
    int groupByButton(const QObject *button) const;
    std::optional<InitiativeRowIndex> rowBySpinBox(const QObject *spinBox) const;
    // Whether the row still waited for its first focus; it waits no longer.
    bool takePrompt(InitiativeRowIndex index);
    // The creature to present for a row: a group's own row without a template is presented by
    // its first monster.
    Creature *shownCreature(InitiativeRowIndex index) const;

signals:
    void doInitValueChanged(Creature *creature, int roll);
    void doOpenCloseClicked();

private slots:
    void onInitValueChanged(int value);
    void onOpenCloseClicked();

private:
    InitiativeRow &editedRow(InitiativeRowIndex index);
    QSpinBox *rowSpinBox(InitiativeRow &row);
    QToolButton *openCloseButton(InitiativeGroup &group);
    QLabel *nameLabel(const QString &text, const QString &name);

    QStringList m_noInitiative;
    QList<InitiativeGroup> m_groups;
};
