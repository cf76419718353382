/*
 * Lays out the manager's four panes, connects them, and carries out Save All and Revert All on the
 * two libraries in Globals. A template edit goes from TemplateEditor through its
 * doTemplatesChanged signal to updateTemplateButtons, which ends in updateSaveButtons; encounter
 * edits go straight to the latter. The change flags on the library items are the shared state:
 * they switch the buttons, fill unsavedNames and steer saving and reverting. Both of these deal
 * with text still waiting in the editor first, then with the templates, then with the encounters,
 * and last reload the editor and panels.
 */
#include "manager/managerwindow.h"

#include "core/globals.h"
#include "creaturefiles/revertcreatures.h"
#include "creaturepanel/creaturedisplay.h"
#include "manager/encounterlistmodel.h"
#include "manager/encounterpanels.h"
#include "manager/importbrowser.h"
#include "manager/storedencounters.h"
#include "manager/templateeditor.h"
#include "manager/templatelistmodel.h"
#include "model/creature.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "widgets/messagedialog.h"
#include "widgets/messageline.h"
#include "widgets/splitterlayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Storing and restoring the layout must name the same group, or a stored layout is not found
// again.
const QString LayoutGroup = QStringLiteral("managerWindow");

// New, changed and deleted items are all unsaved work: closing the program or switching the
// data folder must not drop a pending deletion without the question.
bool isUnsaved(const Creature *creature)
{
    return creature->isNew() || creature->isModified() || creature->isDeleted();
}

bool isUnsaved(const EncounterEntry *entry)
{
    return entry->isNew || entry->isModified || entry->isDeleted;
}

// updateSaveButtons only compares the sum with zero, so an item counted under two headings would
// do no harm.
int changeCount(const ChangeCounts &counts)
{
    return counts.newCount + counts.modifiedCount + counts.deletedCount;
}

// The field is made without a parent; the layout in listPane hands it to the group box, which then
// owns it.
QLineEdit *filterEdit(const QString &objectName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setPlaceholderText(ManagerWindow::tr("Enter filter text"));
    edit->setAlignment(Qt::AlignJustify);
    return edit;
}

// A group box with the given contents as one pane of the splitter.
QWidget *listPane(WindowsAndDialogs &builder, const QString &title,
                  std::initializer_list<QWidget *> contents)
{
    auto *box = new QGroupBox(title);
    auto *rows = new QVBoxLayout(box);
    rows->setContentsMargins(5, 5, 5, 5);
    for (QWidget *widget : contents)
        rows->addWidget(widget);
    QVBoxLayout *pane = builder.vBox(box);
    pane->setContentsMargins(1, 0, 1, 0);
    return builder.layoutWidget(pane);
}

} // namespace

// The member order in the class matters here: the dialog chooser and both models are declared
// before m_editor, so they are ready when the editor receives their pointers, and the chooser
// outlives the editor on destruction.
ManagerWindow::ManagerWindow(QWidget *parent)
    : QWidget(parent),
      m_templateModel(new TemplateListModel(this)),
      m_encounterModel(new EncounterListModel(this)),
      m_editor(std::make_unique<TemplateEditor>(m_templateModel, m_encounterModel,
                                                &m_dialogChooser))
{
    // This must come before the panes are built: encounterPane and panelsPane both take their
    // widgets from it.
    m_encounterPanels = new EncounterPanels(m_encounterModel);
    m_splitter = new QSplitter;
    // The order of these calls is the order of the panes from left to right.
    m_splitter->addWidget(templatePane());
    m_splitter->addWidget(editorPane());
    m_splitter->addWidget(encounterPane());
    m_splitter->addWidget(panelsPane());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 10);
    layout->addWidget(m_splitter);
    setWindowTitle(tr("Monster Manager"));

    connect(m_editor.get(), &TemplateEditor::doTemplatesChanged, this,
            &ManagerWindow::updateTemplateButtons);
    connect(m_editor.get(), &TemplateEditor::doTemplateDeleted, this,
            &ManagerWindow::refreshImportList);
    connect(m_encounterPanels, &EncounterPanels::doEncountersChanged, this,
            &ManagerWindow::updateSaveButtons);
    // The editor sends this only when a template's XP, level or name changed, so other edits leave
    // the encounter panels alone.
    connect(m_editor.get(), &TemplateEditor::doTemplateStatsChanged, m_encounterPanels,
            &EncounterPanels::onEncounterSelectionChanged);
    // Only a library that exists by now is connected here, so the libraries should be set up
    // before the window is made.
    if (Globals::monsters)
        connect(Globals::monsters, &Monsters::doTemplatesUpdated, m_editor.get(),
                &TemplateEditor::onTemplateListChanged);
    if (Globals::encounters)
        connect(Globals::encounters, &Encounters::doEncountersUpdated, m_encounterPanels,
                &EncounterPanels::onEncounterListUpdated);
    // This sets the first state of the buttons and uses them without a check, so it has to follow
    // the building of all panes.
    updateTemplateButtons();
    m_templateView->setFocus();
}

// A widget destroyed while visible no longer reaches this class's hideEvent, because the derived
// part is gone by then. The layout is therefore stored here, while the splitter still exists.
ManagerWindow::~ManagerWindow()
{
    storeGeometry();
}

ManagerWindow *ManagerWindow::instance()
{
    if (!Globals::managerWindow)
        Globals::managerWindow = new ManagerWindow;
    return Globals::managerWindow;
}

QWidget *ManagerWindow::templatePane()
{
    m_templateFilterEdit = filterEdit(QStringLiteral("templateFilterEdit"));
    m_templateView = new MonsterView;
    // The model is given its view because the rest of the window asks the model, not the view, for
    // the selected template.
    m_templateModel->setView(m_templateView);
    connect(m_templateFilterEdit, &QLineEdit::textChanged, m_templateModel,
            &TemplateListModel::setFilter);
    return listPane(*this, tr("Monster"), {m_templateFilterEdit, m_templateView});
}

// The widgets come from m_editor; this method only places them. The stat block box is added to the
// grid that the creature display already filled, so the summary and the text share the Edit tab.
QWidget *ManagerWindow::editorPane()
{
    CreatureDisplay &display = m_editor->display();
    QGridLayout *summary = display.layout();
    summary->setContentsMargins(5, 0, 5, 5);
    auto *textBox = new QGroupBox(tr("Stat Block Text"));
    auto *textLayout = new QVBoxLayout(textBox);
    textLayout->setContentsMargins(5, 5, 5, 5);
    textLayout->addWidget(m_editor->statBlockEdit());
    textLayout->addWidget(m_editor->messageLine());
    // Rows count from 0, so a grid with 4 rows gives 4 here, the first free row. It is kept in a
    // variable because rowCount() would be 5 after the box is added, and the stretch must go to
    // the same row.
    const int textRow = summary->rowCount();
    summary->addWidget(textBox, textRow, 0, 1, summary->columnCount());
    summary->setRowStretch(textRow, 1);
    summary->setColumnStretch(1, 2);

    QVBoxLayout *view = vBox(display.widget());
    view->setContentsMargins(5, 0, 5, 5);
    m_importBrowser = new ImportBrowser(m_templateModel, m_editor.get(), &m_dialogChooser);

    m_templateTabs = new QTabWidget;
    // The tabs must be added in the order of EditTab 0, ViewTab 1 and ImportTab 2, since
    // onTemplateTabChanged recognises the import tab by its index.
    m_templateTabs->addTab(layoutWidget(summary), tr("Edit"));
    m_templateTabs->addTab(layoutWidget(view), tr("View"));
    m_templateTabs->addTab(m_importBrowser, tr("Import"));
    connect(m_templateTabs, &QTabWidget::currentChanged, this,
            &ManagerWindow::onTemplateTabChanged);

    m_newButton = toolButton(tr("New"), 48, 24);
    m_newButton->setToolTip(tr("Create a new monster"));
    // The doubled ampersand shows as a single one; one alone would mark a keyboard shortcut.
    m_newAndPasteButton = toolButton(tr("New && Paste"), 84, 24);
    m_newAndPasteButton->setToolTip(tr("Use already copied data to create a monster"));
    m_deleteButton = toolButton(tr("Delete"), 48, 24);
    m_deleteButton->setToolTip(tr("Delete this monster"));
    // Adds the template to the encounter selected in the tree; without one it does nothing.
    m_addButton = toolButton(tr("Add"), 48, 24, Qt::RightArrow);
    m_addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_addButton->setToolTip(tr("Add this monster to the encounter"));
    connect(m_newButton, &QToolButton::clicked, m_editor.get(), &TemplateEditor::onNewTemplate);
    connect(m_newAndPasteButton, &QToolButton::clicked, m_editor.get(),
            &TemplateEditor::onNewAndPasteTemplate);
    connect(m_deleteButton, &QToolButton::clicked, m_editor.get(),
            &TemplateEditor::onDeleteTemplate);
    // Unlike the other three buttons this one goes to the window, because adding needs both the
    // template model and the encounter panels.
    connect(m_addButton, &QToolButton::clicked, this, &ManagerWindow::onAddTemplate);

    QVBoxLayout *pane = vBox(m_templateTabs, hBoxStretchedWidget(true, true, m_newButton,
                                                                  m_newAndPasteButton,
                                                                  m_deleteButton, m_addButton));
    pane->setContentsMargins(2, 32, 2, 0);
    return layoutWidget(pane);
}

// These widgets belong to the work of m_encounterPanels although they stand in a pane of their
// own, next to the one that holds the panels themselves.
QWidget *ManagerWindow::encounterPane()
{
    return listPane(*this, tr("Encounter"),
                    {m_encounterPanels->filterEdit(), m_encounterPanels->adventureFilterCombo(),
                     m_encounterPanels->view()});
}

QWidget *ManagerWindow::panelsPane()
{
    m_revertAllButton = toolButton(tr("Revert All"), 80, 28);
    m_revertAllButton->setToolTip(tr("Discard all changes"));
    m_saveAllButton = toolButton(tr("Save All"), 80, 28);
    m_saveAllButton->setToolTip(tr("Save all changes"));
    connect(m_revertAllButton, &QToolButton::clicked, this, &ManagerWindow::onRevertAll);
    connect(m_saveAllButton, &QToolButton::clicked, this, &ManagerWindow::onSaveAllClicked);

    QVBoxLayout *column = vBox(m_encounterPanels);
    // The stretch takes the spare height, which keeps the two buttons at the bottom of the column.
    column->addStretch(1);
    column->addLayout(hBox(new QWidget, m_revertAllButton, m_saveAllButton, new QWidget));
    QWidget *pane = layoutWidget(column);
    pane->setContentsMargins(1, 20, 0, 0);
    return pane;
}

int ManagerWindow::partySize() const
{
    return m_encounterPanels->partySize();
}

// The editor and the import browser must always be switched together, so that no question goes to
// the former chooser. The chooser is not owned here: it has to live until another one, or null,
// replaces it.
void ManagerWindow::setFileChooser(FileChooser *chooser)
{
    FileChooser *used = chooser ? chooser : &m_dialogChooser;
    m_editor->setFileChooser(used);
    m_importBrowser->setFileChooser(used);
}

// The layout is restored on every show, not just the first. That keeps the user's sizes, because
// hideEvent stored them when the window was last hidden.
void ManagerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_wasShown = true;
    restoreSplitterLayout(this, m_splitter, LayoutGroup);
}

void ManagerWindow::hideEvent(QHideEvent *event)
{
    storeGeometry();
    QWidget::hideEvent(event);
}

// A window never opened in this run keeps what an earlier run stored.
void ManagerWindow::storeGeometry() const
{
    if (m_wasShown)
        storeSplitterLayout(this, m_splitter, LayoutGroup);
}

// The list is read when the tab is opened, so files that arrived in the folder meanwhile appear
// without a further step.
void ManagerWindow::onTemplateTabChanged(int index)
{
    if (index == ImportTab)
        m_importBrowser->refreshImportList();
}

void ManagerWindow::onAddTemplate()
{
    m_encounterPanels->addTemplate(m_templateModel->selectedTemplate());
}

void ManagerWindow::refreshImportList()
{
    m_importBrowser->refreshImportList();
}

// Callers that need all the buttons brought up to date call only this one, as it includes the save
// buttons. Delete and Add need a selected template; the two New buttons do not.
void ManagerWindow::updateTemplateButtons()
{
    const bool selected = m_templateModel->selectedTemplate() != nullptr;
    m_newButton->setEnabled(true);
    m_newAndPasteButton->setEnabled(true);
    m_deleteButton->setEnabled(selected);
    m_addButton->setEnabled(selected);
    updateSaveButtons();
}

// Two changed templates and one deleted encounter give 2 + 1 = 3, so both buttons are on; at 0
// both are off. A library that does not exist adds nothing.
void ManagerWindow::updateSaveButtons()
{
    int changes = 0;
    if (Globals::monsters)
        changes += changeCount(Globals::monsters->changeCounts());
    if (Globals::encounters)
        changes += changeCount(Globals::encounters->changeCounts());
    m_saveAllButton->setEnabled(changes != 0);
    m_revertAllButton->setEnabled(changes != 0);
}

// Being static, it works before any window was made. The counts come from the lists and not from
// the joined text, so a name with a comma in it still counts once. With nothing unsaved the counts
// are 0 and the texts empty.
void ManagerWindow::unsavedNames(int &monsterCount, QString &monsterNames, int &encounterCount,
                                 QString &encounterNames)
{
    QStringList monsters;
    for (int i = 0; Globals::monsters && i < Globals::monsters->count(); ++i) {
        const Creature *creature = Globals::monsters->at(i);
        if (isUnsaved(creature))
            monsters << creature->data().group;
    }
    QStringList encounters;
    for (int i = 0; Globals::encounters && i < Globals::encounters->count(); ++i) {
        const EncounterEntry *entry = Globals::encounters->at(i);
        if (isUnsaved(entry))
            encounters << entry->name;
    }
    monsterCount = int(monsters.size());
    monsterNames = monsters.join(QLatin1String(", "));
    encounterCount = int(encounters.size());
    encounterNames = encounters.join(QLatin1String(", "));
}

// Failures are told by the return value alone; onSaveAllClicked is the variant that shows the
// names to the user.
bool ManagerWindow::onSaveAll()
{
    QStringList failed;
    saveAll(failed);
    return failed.isEmpty();
}

void ManagerWindow::onSaveAllClicked()
{
    QStringList failed;
    saveAll(failed);
    showSaveFailures(failed);
}

// Last to first, so that a template taken out does not move the ones still to be visited. A
// template keeps its flags until its file work succeeded.
void ManagerWindow::saveAll(QStringList &failed)
{
    // A text held back because its name clashes is not in the template yet. It has to be settled
    // before the loop, or what the user typed would be missing from the file. This may ask for
    // another name.
    m_editor->settleWaitingText();
    Monsters *monsters = Globals::monsters;
    // With 3 templates the walk is 2, 1, 0: taking out number 1 moves only number 2, which is
    // done. Without a library it starts at -1 and does nothing.
    for (int i = monsters ? monsters->count() - 1 : -1; i >= 0; --i) {
        Creature *creature = monsters->at(i);
        if (creature->isDeleted()) {
            // The template leaves the library only after its file is gone. If that fails it stays
            // marked as deleted, and the next Save All tries again.
            if (creature->deleteFile())
                m_templateModel->removeTemplate(creature, false);
            else
                failed << creature->data().group;
        } else if ((creature->isNew() || creature->isModified()) && !creature->save()) {
            // The save was already tried in the condition above, so this line is reached only when
            // it failed.
            failed << creature->data().group;
        }
    }
    // Failures are appended to the same list, so the names of templates come before those of
    // encounters.
    saveEncounters(*m_encounterModel, failed);
    m_templateModel->updateAll();
    // The selected template may have been taken out above, so the editor and the panels load the
    // present selection again.
    m_editor->onTemplateSelectionChanged();
    m_encounterPanels->onEncounterSelectionChanged();
    updateTemplateButtons();
}

void ManagerWindow::onRevertAll()
{
    MessageDialog dialog;
    if (!dialog.confirm(tr("Revert All Changes"),
                        tr("Do you really want to discard all changes?<p>This action will "
                           "restore the Monster and Encounter lists to the last saved state.")))
        return;
    // This has to come before the reload further down: onTemplateSelectionChanged settles waiting
    // text first, which would bring back the very edit being thrown away.
    m_editor->discardWaitingText();
    QList<Creature *> templates;
    for (int i = 0; Globals::monsters && i < Globals::monsters->count(); ++i)
        templates.prepend(Globals::monsters->at(i));
    // New templates go before changed ones are read back: one may have taken the name a changed
    // template gets back. A reverted name files its template elsewhere, so the walk goes over a
    // copy of the list. The encounters are read back from their files below, whatever names
    // their templates had meanwhile.
    QList<Creature *> changed;
    for (Creature *creature : std::as_const(templates)) {
        // This is no either-or with the checks below: a template that was changed and then deleted
        // is shown again here and then also read back from its file.
        if (creature->isDeleted()) {
            creature->setDeleted(false);
            m_templateModel->showTemplate(creature);
        }
        if (creature->isNew()) {
            creature->revert();
            m_templateModel->removeTemplate(creature, false);
        } else if (creature->isModified()) {
            changed << creature;
        }
    }
    revertCreatures(changed,
                    [this](Creature *creature) { m_templateModel->resort(creature); });
    // The encounters' XP and level follow the templates' stats as read back.
    if (Globals::encounters)
        Globals::encounters->invalidateXp();
    // This follows the templates, so that encounters are read back when the template names and
    // stats are already those of the files.
    revertEncounters(*m_encounterModel);
    m_templateModel->updateAll();
    m_editor->onTemplateSelectionChanged();
    m_encounterPanels->onEncounterSelectionChanged();
    updateTemplateButtons();
    refreshImportList();
}
