#pragma once

#include "widgets/windowsanddialogs.h"

#include <QWidget>

class Creature;
class EncounterListModel;
class EncounterView;
class MessageLine;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
struct EncounterEntry;

// The manager's "Selected Encounter" and "Selected Monster" panels: the stored encounter chosen
// in the tree (name, adventure, file, description, level and XP for a party size) and the
// monster chosen in it (template, ID, alias, hidden at the start), with the commands that add
// and remove encounters and monsters. They also hold the tree's filter by text and adventure.
//
// Every edit changes the stored encounter in memory; its unsaved-work marker follows whether
// its text still equals the saved one. An encounter needs a name, and a monster's ID must stay
// free under the chosen uniqueness rule, letter case aside: a blank name, an empty or a taken ID
// is refused, the encounter or monster keeps what it had, and a line under the field says why.
class EncounterPanels : public QWidget, public WindowsAndDialogs
{
    Q_OBJECT

public:
    explicit EncounterPanels(EncounterListModel *model, QWidget *parent = nullptr);
    ~EncounterPanels() override;

    // 1 to 12; the encounters' level follows it.
    int partySize() const;

    // The encounter pane's filter widgets and tree, for the window to lay out.
    QLineEdit *filterEdit() const { return m_filterEdit; }
    QComboBox *adventureFilterCombo() const { return m_adventureFilterCombo; }
    EncounterView *view() const { return m_view; }

    // Adds a monster of the template to the selected encounter; without one nothing happens.
    void addTemplate(const Creature *monsterTemplate);
    // The adventures in use, in both adventure combo boxes.
    void refreshAdventureLists();

public slots:
    // Fills the panels from the tree's selection.
    void onEncounterSelectionChanged();
    // The library was filled again.
    void onEncounterListUpdated();

signals:
    // An encounter's flags may have changed.
    void doEncountersChanged();

private slots:
    void onFilterChanged();
    void onEncounterDataChanged();
    void onPartySizeChanged();
    void onNewEncounter();
    void onDeleteEncounter();
    void onNewMonster();
    void onDeleteMonster();
    void onMonsterNameChanged();
    void onMonsterDataChanged();
    void onMonsterNameFinished();
    void onEncounterNameFinished();

private:
    QWidget *encounterPanel();
    QWidget *monsterPanel();
    void fillEncounter(EncounterEntry *entry);
    void fillMonster();
    void renameEncounter(EncounterEntry *entry, const QString &name);
    void clearMonster(bool withTemplate);
    void addMonster(EncounterEntry *entry, const QString &group, const QString &idPrefix);
    // The uniqueness rule chosen for IDs.
    bool isPerEncounter() const;
    void showIdRefused(const QString &reason);
    void entryChanged(EncounterEntry *entry);
    void updateEncounterButtons();

    EncounterListModel *m_model;
    bool m_fillingPanels = false;
    bool m_editingEncounter = false;

    QLineEdit *m_filterEdit = nullptr;
    QComboBox *m_adventureFilterCombo = nullptr;
    EncounterView *m_view = nullptr;

    QLineEdit *m_nameEdit = nullptr;
    MessageLine *m_encounterMessage = nullptr;
    QComboBox *m_adventureCombo = nullptr;
    QLabel *m_fileLabel = nullptr;
    QPlainTextEdit *m_descriptionEdit = nullptr;
    QLabel *m_levelLabel = nullptr;
    QLabel *m_xpLabel = nullptr;
    QComboBox *m_partySizeCombo = nullptr;
    QToolButton *m_newEncounterButton = nullptr;
    QToolButton *m_deleteEncounterButton = nullptr;

    QLabel *m_monsterNameLabel = nullptr;
    QLabel *m_monsterLevelLabel = nullptr;
    QLabel *m_monsterXpLabel = nullptr;
    QLineEdit *m_idEdit = nullptr;
    MessageLine *m_monsterMessage = nullptr;
    QLineEdit *m_aliasEdit = nullptr;
    QCheckBox *m_hiddenCheck = nullptr;
    QToolButton *m_addMonsterButton = nullptr;
    QToolButton *m_removeMonsterButton = nullptr;
    QComboBox *m_numberingCombo = nullptr;
    QComboBox *m_uniqueIdsCombo = nullptr;
};
