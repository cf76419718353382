#pragma once

#include "widgets/windowsanddialogs.h"

#include <QTreeView>
#include <QWidget>

class QComboBox;

// The tree of stored encounters: encounter, monster group, monster.
class EncounterView : public QTreeView
{
    Q_OBJECT

public:
    explicit EncounterView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

// The manager's "Selected Encounter" and "Selected Monster" panels: the stored encounter chosen
// in the tree (name, adventure, file, description, level and XP for a party size) and the
// monster chosen in it (template, ID, alias, hidden at the start), with the commands that add
// and remove encounters and monsters. Until an encounter is chosen its fields are off.
class EncounterPanels : public QWidget, public WindowsAndDialogs
{
    Q_OBJECT

public:
    explicit EncounterPanels(QWidget *parent = nullptr);

    // 1 to 12; the encounters' level follows it.
    int partySize() const;

private:
    QWidget *encounterPanel();
    QWidget *monsterPanel();

    QComboBox *m_partySizeCombo = nullptr;
};
