#pragma once

#include "widgets/filechooser.h"
#include "widgets/windowsanddialogs.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class EncounterListModel;
class EncounterPanels;
class ImportBrowser;
class MonsterView;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QToolButton;
class TemplateEditor;
class TemplateListModel;

// The monster and encounter manager, "Monster Manager": the game master's workshop between game
// nights for the two libraries outside the running encounter. Four panes side by side: the
// monster templates with a filter, the selected template's editor (its summary and stat-block
// text, a read-only view, and the import browser), the tree of stored encounters, and the
// panels of the selected encounter and monster.
//
// Every change is made in memory and marked new, modified or deleted; apart from importing a
// file and taking a portrait from elsewhere, nothing is written to the data folder until "Save
// All", and "Revert All" goes back to what the files hold.
class ManagerWindow : public QWidget, public WindowsAndDialogs
{
    Q_OBJECT

public:
    static constexpr int EditTab = 0;
    static constexpr int ViewTab = 1;
    static constexpr int ImportTab = 2;

    explicit ManagerWindow(QWidget *parent = nullptr);
    ~ManagerWindow() override;

    // The program's manager, Globals::managerWindow, made on the first call.
    static ManagerWindow *instance();

    // 1 to 12; the level of a stored encounter follows it.
    int partySize() const;
    // The numbers of monster templates and of stored encounters with unsaved work (new, changed
    // or marked deleted), and their names joined by ", " in library order.
    static void unsavedNames(int &monsterCount, QString &monsterNames, int &encounterCount,
                             QString &encounterNames);
    // Lists the import folder afresh, as after the data folder changed.
    void refreshImportList();
    // Where the file and folder questions go; null gives the toolkit's dialogs back.
    void setFileChooser(FileChooser *chooser);

public slots:
    // Removes the files of deleted templates and encounters and writes the new and changed
    // ones, without a question; false when one of them failed, which then keeps its flags.
    bool onSaveAll();
    // Throws every change away after a question.
    void onRevertAll();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void onTemplateTabChanged(int index);
    void onAddTemplate();
    void onSaveAllClicked();
    void updateTemplateButtons();
    void updateSaveButtons();

private:
    QWidget *templatePane();
    QWidget *editorPane();
    QWidget *encounterPane();
    QWidget *panelsPane();
    void storeGeometry() const;
    void saveAll(QStringList &failed);

    DialogFileChooser m_dialogChooser;
    TemplateListModel *m_templateModel;
    EncounterListModel *m_encounterModel;
    std::unique_ptr<TemplateEditor> m_editor;
    bool m_wasShown = false;

    QSplitter *m_splitter = nullptr;
    QLineEdit *m_templateFilterEdit = nullptr;
    MonsterView *m_templateView = nullptr;
    QTabWidget *m_templateTabs = nullptr;
    ImportBrowser *m_importBrowser = nullptr;
    QToolButton *m_newButton = nullptr;
    QToolButton *m_newAndPasteButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QToolButton *m_addButton = nullptr;
    EncounterPanels *m_encounterPanels = nullptr;
    QToolButton *m_revertAllButton = nullptr;
    QToolButton *m_saveAllButton = nullptr;
};
