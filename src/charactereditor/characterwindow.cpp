#include "charactereditor/characterwindow.h"

#include "charactereditor/characterlistmodel.h"
#include "core/globals.h"
#include "core/readlimit.h"
#include "core/switchboard.h"
#include "core/textutil.h"
#include "creaturefiles/creatureloader.h"
#include "creaturefiles/revertcreatures.h"
#include "datafiles/datapaths.h"
#include "model/characters.h"
#include "model/creature.h"
#include "records/creaturedata.h"
#include "widgets/disablecombobox.h"
#include "widgets/eventsignaler.h"
#include "widgets/messagedialog.h"
#include "widgets/messageline.h"
#include "widgets/resizablescrollarea.h"
#include "widgets/splitterlayout.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const QString LayoutGroup = QStringLiteral("characterWindow");
const QString ReadOnlyKey = QStringLiteral("characterWindow/statBlockReadOnly");
const QString DeleteKey = QStringLiteral("characterWindow/deleteMonster");

// A pending deletion is unsaved work as much as a new or changed character: closing the program
// or switching the data folder must not drop it without the question.
bool isUnsaved(const Creature *creature)
{
    return creature->isNew() || creature->isModified() || creature->isDeleted();
}

// A name is taken by a file or link of the "Characters" folder, and by a character that is to be
// saved under it: two characters added from files of one name must not share a file.
bool isTakenCharacterFileName(const QString &fileName)
{
    const QFileInfo file(creatureFilePath(fileName, false));
    if (file.exists() || file.isSymLink())
        return true;
    const QList<Creature *> characters = Globals::characters->list();
    return std::any_of(characters.cbegin(), characters.cend(), [&fileName](const Creature *c) {
        return QString::compare(c->fileName(), fileName, Qt::CaseInsensitive) == 0;
    });
}

// The file name a character added from an outside file is saved under: the outside file's own
// name, made one that the library loads again.
QString freeFileName(const QString &path)
{
    return creatureCopyFileName(textAfterLast(path, QStringLiteral("/")), false,
                                isTakenCharacterFileName);
}

// Only a character-builder or monster file that gives a usable character is followed.
bool isUsableLinkFile(const QString &path)
{
    CreatureData data;
    return isLinkableFile(path) && loadCreatureFile(false, path, data, QString(), false)
        && validateCreatureData(data, false, QString());
}

void logCurrentValues(Creature *creature)
{
    const CreatureVitality now = creature->vitality();
    creature->setLoggedVitality(now.initiativeBonus, now.maxHitPoints, now.hitPoints,
                                now.healingSurges, now.surgesLeft, now.surgeValue,
                                now.actionPoints, now.actionPointsLeft);
    creature->setLoggedName(creature->name());
}

} // namespace

CharacterWindow::CharacterWindow(QWidget *parent)
    : QWidget(parent),
      m_filterSignaler(std::make_unique<EventSignaler>()),
      m_listModel(new CharacterListModel(this)),
      m_powerHeader(true, nullptr, QString(), QString(), {}, {}, this)
{
    m_splitter = new QSplitter;
    m_splitter->addWidget(listPane());
    QVBoxLayout *blockPane = vBox(m_display.widget());
    blockPane->setContentsMargins(0, 5, 0, 5);
    QWidget *block = layoutWidget(blockPane);
    block->setMinimumWidth(320);
    m_splitter->addWidget(block);
    m_splitter->addWidget(editorPane());
    m_splitter->setStretchFactor(0, 10);
    m_splitter->setStretchFactor(1, 8);
    m_splitter->setStretchFactor(2, 10);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_splitter);
    setWindowTitle(tr("Character Creator"));

    const bool readOnly = QSettings().value(ReadOnlyKey, true).toBool();
    m_statBlockEdit->setReadOnly(readOnly);
    m_writeableBox->setChecked(!readOnly);

    connect(m_filterSignaler.get(), &EventSignaler::doEventReceived, this,
            &CharacterWindow::onFilterChanged);
    connect(m_listModel, &CharacterListModel::doSelectionChanged, this,
            &CharacterWindow::onCharacterSelectionChanged);
    connect(m_statBlockEdit, &QPlainTextEdit::textChanged, this,
            &CharacterWindow::onCharacterStatsChanged);
    connect(m_writeableBox, &QCheckBox::clicked, this, &CharacterWindow::onWriteableClicked);
    connect(&m_display, &CreatureDisplay::doPortraitClicked, this,
            &CharacterWindow::onSelectPortrait);
    connect(&m_display, &CreatureDisplay::doPowerClicked, this, &CharacterWindow::onPowerClicked);
    if (Globals::characters)
        connect(Globals::characters, &Characters::doCharactersUpdated, this,
                &CharacterWindow::onCharacterListChanged);
    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated, this,
            &CharacterWindow::onCreatureChanged);
    showCharacter(nullptr);
    updateButtons();
}

CharacterWindow *CharacterWindow::instance()
{
    if (!Globals::characterWindow)
        Globals::characterWindow = new CharacterWindow;
    return Globals::characterWindow;
}

// The filter box and the text box must not report events to a window half torn down, nor the
// name field that it lost the focus, nor the power editor reach the header it was made with.
CharacterWindow::~CharacterWindow()
{
    m_powerCheckTimer.stop();
    m_statBlockEdit->removeEventFilter(this);
    disconnect(m_nameEdit, &QLineEdit::editingFinished, this, &CharacterWindow::onNameFinished);
    delete m_powerArea->takeWidget();
    m_filterEdit->removeEventFilter(m_filterSignaler.get());
    m_filterSignaler.reset();
    if (isVisible())
        storeGeometry();
}

QWidget *CharacterWindow::listPane()
{
    m_filterEdit = new QLineEdit;
    m_filterEdit->setObjectName(QStringLiteral("filterEdit"));
    m_filterEdit->setPlaceholderText(tr("Enter filter text"));
    m_filterEdit->installEventFilter(m_filterSignaler.get());
    m_listView = new CharacterView;
    m_listView->setModel(m_listModel);
    m_listModel->setView(m_listView);
    QVBoxLayout *pane = vBox(m_filterEdit, m_listView);
    pane->setContentsMargins(5, 5, 0, 5);
    return layoutWidget(pane);
}

QWidget *CharacterWindow::editorPane()
{
    m_tabs = new QTabWidget;
    m_tabs->addTab(textTab(), tr("Stat Block Text"));
    m_tabs->addTab(detailsTab(), tr("Edit Details"));
    m_tabs->addTab(powersTab(), tr("Program Powers"));
    m_tabs->addTab(importTab(), tr("Import Changes"));

    m_newButton = toolButton(tr("New"), 48, 24);
    m_newButton->setToolTip(tr("Create a new character"));
    m_addFromFileButton = toolButton(tr("Add From File..."), 120, 24);
    m_addFromFileButton->setToolTip(tr("Create a character from a .dnd4e or .monster file"));
    m_deleteButton = toolButton(tr("Delete"), 48, 24);
    m_deleteButton->setToolTip(tr("Remove the selected character"));
    m_revertAllButton = toolButton(tr("Revert All"), 80, 28);
    m_revertAllButton->setToolTip(tr("Discard all changes"));
    m_saveAllButton = toolButton(tr("Save All"), 80, 28);
    m_saveAllButton->setToolTip(tr("Save all changes"));
    connect(m_newButton, &QToolButton::clicked, this, &CharacterWindow::onNewCharacter);
    connect(m_addFromFileButton, &QToolButton::clicked, this, &CharacterWindow::onAddFromFile);
    connect(m_deleteButton, &QToolButton::clicked, this, &CharacterWindow::onDeleteCharacter);
    connect(m_revertAllButton, &QToolButton::clicked, this, &CharacterWindow::onRevertAll);
    connect(m_saveAllButton, &QToolButton::clicked, this, &CharacterWindow::onSaveAllClicked);

    QVBoxLayout *pane = vBox(m_tabs);
    pane->addLayout(hBoxStretched(true, true, m_newButton, m_addFromFileButton, m_deleteButton));
    pane->addLayout(hBoxStretched(true, true, m_revertAllButton, m_saveAllButton));
    pane->setContentsMargins(0, 5, 5, 5);
    QWidget *widget = layoutWidget(pane);
    widget->setMinimumWidth(320);
    return widget;
}

QWidget *CharacterWindow::textTab()
{
    m_statBlockEdit = new QPlainTextEdit;
    m_statBlockEdit->setObjectName(QStringLiteral("statBlockEdit"));
    m_statBlockEdit->setEnabled(false);
    m_statBlockEdit->installEventFilter(this);
    m_writeableBox = new QCheckBox(tr("Stat block writeable"));
    m_textMessage = new MessageLine;
    m_textMessage->setObjectName(QStringLiteral("textMessage"));
    auto *textBox = new QGroupBox(tr("Stat Block Text"));
    auto *textLayout = new QVBoxLayout(textBox);
    textLayout->setContentsMargins(5, 5, 5, 5);
    textLayout->addWidget(m_statBlockEdit);
    textLayout->addWidget(m_textMessage);
    textLayout->addWidget(m_writeableBox, 0, Qt::AlignLeft);

    QGridLayout *summary = m_display.layout();
    summary->setContentsMargins(5, 5, 5, 5);
    const int textRow = summary->rowCount();
    summary->addWidget(textBox, textRow, 0, 1, summary->columnCount());
    summary->setRowStretch(textRow, 1);
    summary->setColumnStretch(1, 2);
    return layoutWidget(summary);
}

QWidget *CharacterWindow::importTab()
{
    QLabel *explanation = label(
        tr("When your Character changes, for example due to level up, you can import the "
           "changes by selecting the file here. Once a file has been  selected, press the "
           "'Refresh' button below to load changes at any time."));
    explanation->setWordWrap(true);
    explanation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_importFileLabel = label(QString());
    m_importFileLabel->setObjectName(QStringLiteral("importFileLabel"));
    m_importPathLabel = label(QString());
    m_importPathLabel->setObjectName(QStringLiteral("importPathLabel"));
    m_importSelectButton = new QPushButton(tr("Select..."));
    m_importSelectButton->setObjectName(QStringLiteral("importSelectButton"));
    m_importSelectButton->setToolTip(tr("Import changes by selecting a .dnd4e or .monster file"));
    m_autoImportBox = new QCheckBox(tr("Automatically import changes during an extended rest"));
    m_autoImportBox->setToolTip(
        tr("Check to automatically import changes from the selected file during an extended "
           "rest"));
    m_refreshButton = new QPushButton(tr("Refresh"));
    m_refreshButton->setToolTip(tr("Import changes from the selected file"));
    connect(m_importSelectButton, &QPushButton::clicked, this, &CharacterWindow::onSelectImport);
    connect(m_refreshButton, &QPushButton::clicked, this, &CharacterWindow::onRefreshImport);
    // Ticking the box confirms the shown file as the character's link.
    connect(m_autoImportBox, &QCheckBox::clicked, this, [this](bool linked) {
        fieldChanged([linked](Creature *c) {
            c->setLinked(linked, false);
            if (linked && isLinkableFile(c->data().importPath))
                confirmLinkedFile(c->data().importPath);
        });
    });

    auto *group = new QGroupBox(tr("Import changes from a .dnd4e or .monster File"));
    auto *rows = new QVBoxLayout(group);
    rows->setContentsMargins(5, 5, 5, 5);
    rows->addWidget(explanation);
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>File:</b>")), m_importFileLabel,
                                  m_importSelectButton));
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>Path:</b>")), m_importPathLabel));
    rows->addLayout(hBoxStretched(false, true, m_autoImportBox));
    rows->addLayout(hBoxStretched(true, false, m_refreshButton));
    QVBoxLayout *page = vBox(group);
    page->setContentsMargins(5, 5, 5, 5);
    page->addStretch(2);
    return layoutWidget(page);
}

void CharacterWindow::setFileChooser(FileChooser *chooser)
{
    m_chooser = chooser ? chooser : &m_dialogChooser;
}

Creature *CharacterWindow::selectedCharacter() const
{
    return m_listModel->selectedCharacter();
}

void CharacterWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_wasShown = true;
    showChangesWhileHidden();
    restoreSplitterLayout(this, m_splitter, LayoutGroup);
}

void CharacterWindow::showChangesWhileHidden()
{
    if (!m_changedWhileHidden || m_updating)
        return;
    m_changedWhileHidden = false;
    const QScopedValueRollback<bool> updating(m_updating, true);
    if (Creature *selected = selectedCharacter())
        showChangedCharacter(selected);
    updateButtons();
    m_listModel->refreshNames();
}

void CharacterWindow::hideEvent(QHideEvent *event)
{
    storeGeometry();
    QWidget::hideEvent(event);
}

// A window never opened in this run keeps what an earlier run stored.
void CharacterWindow::storeGeometry() const
{
    if (m_wasShown)
        storeSplitterLayout(this, m_splitter, LayoutGroup);
}

// Leaving the text box is the end of typing there. A context menu of the box is no leaving.
bool CharacterWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_statBlockEdit && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && !m_updating)
        settleTypedText();
    return QWidget::eventFilter(watched, event);
}

void CharacterWindow::onFilterChanged(QObject *watched)
{
    if (watched == m_filterEdit)
        m_listModel->setFilter(m_filterEdit->text());
}

void CharacterWindow::onCharacterListChanged()
{
    m_listModel->refreshList();
    onCharacterSelectionChanged();
}

void CharacterWindow::refreshAll()
{
    m_listModel->refreshNames();
    onCharacterSelectionChanged();
    updateButtons();
}

void CharacterWindow::putText(const QString &text)
{
    const QSignalBlocker quiet(m_statBlockEdit);
    m_statBlockEdit->setPlainText(text);
    m_shownText = text;
}

// What the user typed for the character shown until now is settled first.
void CharacterWindow::onCharacterSelectionChanged()
{
    if (m_updating)
        return;
    settleTypedEdits();
    const QScopedValueRollback<bool> updating(m_updating, true);
    m_nameMessage->say(QString());
    m_textMessage->say(QString());
    Creature *selected = selectedCharacter();
    showCharacter(selected);
    setPowerOwner(selected);
    // Shown at once: a choice of the user is one rebuild, unlike the burst of changes in a
    // fight, which waits for the display's refresh tick.
    m_display.setCreature(selected);
    m_display.onRefreshTimer();
    putText(selected ? selected->text() : QString());
    m_statBlockEdit->setEnabled(selected != nullptr);
    updateButtons();
}

// Every change of a creature anywhere comes here, each hit point lost in the fight included. The
// widgets are brought up to date only while the window shows (a replay at start-up changes the
// characters tens of thousands of times with the window hidden), and all at once when it is
// shown again; the list's order is the library's own, which it keeps through renames.
void CharacterWindow::onCreatureChanged(Creature *creature)
{
    if (!creature || creature->data().isMonster || m_updating || !Globals::characters
        || Globals::characters->indexOf(creature) < 0)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    if (!isVisible()) {
        m_changedWhileHidden = true;
        return;
    }
    if (creature == selectedCharacter())
        showChangedCharacter(creature);
    updateButtons();
    m_listModel->refreshNames();
}

// The text box is left alone while it holds text the user typed that does not read yet, and the
// name field while it holds a name the character cannot have.
void CharacterWindow::showChangedCharacter(Creature *creature)
{
    const bool typing = m_statBlockEdit->toPlainText() != m_shownText;
    if (!typing && creature->text() != m_shownText)
        putText(creature->text());
    const QString typedName = m_nameEdit->text();
    showCharacter(creature);
    if (m_nameOwner == creature)
        m_nameEdit->setText(typedName);
    setPowerOwner(creature);
    m_display.setCreature(creature);
}

void CharacterWindow::updateButtons()
{
    m_newButton->setEnabled(true);
    m_addFromFileButton->setEnabled(true);
    m_deleteButton->setEnabled(selectedCharacter() != nullptr);
    updateSaveButtons();
}

void CharacterWindow::updateSaveButtons()
{
    int changes = 0;
    if (Globals::characters) {
        const ChangeCounts counts = Globals::characters->changeCounts();
        changes = counts.newCount + counts.modifiedCount + counts.deletedCount;
    }
    m_saveAllButton->setEnabled(changes != 0);
    m_revertAllButton->setEnabled(changes != 0);
}

// A new character starts at full strength, as its own logged values say, so that nothing of its
// making is recorded as a change in the fight.
void CharacterWindow::onNewCharacter()
{
    if (!Globals::characters)
        return;
    const QString name = Globals::characters->newCharacterName();
    auto character = std::make_unique<Creature>();
    character->initNewCharacter(name);
    character->reset();
    logCurrentValues(character.get());
    Creature *created = m_listModel->insertCharacter(std::move(character), true);
    if (!created)
        return;
    created->setNew(true);
    created->setModified(true);
    m_listModel->refreshNames();
    m_statBlockEdit->selectAll();
    m_statBlockEdit->setFocus(Qt::OtherFocusReason);
    m_tabs->setCurrentIndex(DetailsTab);
    m_nameEdit->selectAll();
    m_nameEdit->setFocus(Qt::OtherFocusReason);
    updateButtons();
}

// A file that cannot be taken leaves no half-made character behind, and the user learns why.
void CharacterWindow::onAddFromFile()
{
    if (!Globals::characters)
        return;
    const QString path = chooseImportFile(*m_chooser);
    if (path.isEmpty())
        return;
    auto character = std::make_unique<Creature>();
    character->initNewCharacter(Globals::characters->newCharacterName());
    Creature *created = m_listModel->insertCharacter(std::move(character), true);
    if (!created)
        return;
    created->setNew(true);
    created->setModified(true);
    if (!importChosenFile(created, path, false)) {
        created->setNew(false);
        created->setModified(false);
        m_listModel->removeCharacter(created, false, true);
        updateButtons();
        return;
    }
    created->reset();
    logCurrentValues(created);
    created->setFileName(freeFileName(path));
    onCharacterSelectionChanged();
}

void CharacterWindow::onDeleteCharacter()
{
    settleTypedEdits();
    Creature *selected = selectedCharacter();
    if (!selected)
        return;
    if (selected->isNew()) {
        // Never saved: nothing to undo it to.
        selected->setNew(false);
        selected->setModified(false);
        m_listModel->removeCharacter(selected, false, true);
        updateButtons();
        return;
    }
    const QString name = selected->displayName();
    MessageDialog dialog;
    if (!dialog.confirmAlertOnce(
            DeleteKey, tr("Delete %1").arg(name),
            tr("Do you really want to delete <b>%1</b>?<p>This action can be undone by clicking "
               "'Revert All'. The file, '%2', will only be deleted when you click 'Save All'.")
                .arg(name.toHtmlEscaped(), htmlPath(selected->fileName())),
            tr("Delete")))
        return;
    selected->setDeleted(true);
    m_listModel->removeCharacter(selected, true, false);
    updateButtons();
}

void CharacterWindow::onRevertAll()
{
    MessageDialog dialog;
    if (!dialog.confirm(tr("Revert All Changes"),
                        tr("Do you really want to discard all changes?<p>This action will "
                           "restore all Characters to the last saved state.")))
        return;
    discardTypedEdits();
    // A reverted name moves its character in the library: the characters are visited as they
    // stood before, so that none is passed over. New characters go before changed ones are read
    // back: one may have taken the name a changed character gets back.
    const QList<Creature *> characters = Globals::characters ? Globals::characters->list()
                                                             : QList<Creature *>();
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        QList<Creature *> changed;
        for (auto it = characters.crbegin(); it != characters.crend(); ++it) {
            Creature *character = *it;
            if (character->isDeleted()) {
                character->setDeleted(false);
                m_listModel->showRow(character);
            }
            if (character->isNew()) {
                character->revert();
                m_listModel->removeCharacter(character, false, true);
            } else if (character->isModified()) {
                changed << character;
            }
        }
        revertCreatures(changed, {});
    }
    onCharacterSelectionChanged();
    updateButtons();
    m_listModel->refreshNames();
}

bool CharacterWindow::onSaveAll()
{
    QStringList failed;
    saveAll(failed);
    return failed.isEmpty();
}

void CharacterWindow::onSaveAllClicked()
{
    QStringList failed;
    saveAll(failed);
    showSaveFailures(failed);
}

// Last to first, so that a character taken out does not move the ones still to be visited. A
// character keeps its flags until its file work succeeded.
void CharacterWindow::saveAll(QStringList &failed)
{
    settleTypedEdits();
    Characters *characters = Globals::characters;
    for (int i = characters ? characters->count() - 1 : -1; i >= 0; --i) {
        Creature *character = characters->at(i);
        if (character->isDeleted()) {
            if (character->deleteFile())
                m_listModel->removeCharacter(character, false, true);
            else
                failed << character->name();
        } else if ((character->isNew() || character->isModified()) && !character->save()) {
            failed << character->name();
        }
    }
    m_listModel->refreshNames();
    onCharacterSelectionChanged();
}

int CharacterWindow::unsavedNames(QString &names)
{
    QStringList unsaved;
    Characters *characters = Globals::characters;
    for (int i = 0; characters && i < characters->count(); ++i) {
        const Creature *creature = characters->at(i);
        if (isUnsaved(creature))
            unsaved << creature->name();
    }
    names = unsaved.join(QLatin1String(", "));
    return int(unsaved.size());
}

// The character follows the file: its import path and name come from it, and the window shows
// the result in every tab.
bool CharacterWindow::importFile(Creature *creature, const QString &path, bool merge)
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    if (!creature->refreshFromLinkedFile(path, merge))
        return false;
    putText(creature->text());
    showCharacter(creature);
    setPowerOwner(creature);
    m_display.setCreature(creature);
    updateButtons();
    m_listModel->refreshNames();
    return true;
}

// The user chose or confirmed the file here, so it becomes a link that an extended rest may
// follow; a file that is gone or gives no character says so and changes nothing.
bool CharacterWindow::importChosenFile(Creature *creature, const QString &path, bool merge)
{
    const QFileInfo file(resolveDataPath(path));
    if (!file.exists()) {
        showMessage(tr("File Not Found"),
                    tr("Import file, <b>%1</b>, not found.").arg(htmlPath(path)));
        return false;
    }
    if (exceedsReadLimit(file)) {
        showMessage(tr("Cannot Import"), tooLargeFileText(path));
        return false;
    }
    if (!isUsableLinkFile(path) || !importFile(creature, path, merge)) {
        showMessage(tr("Cannot Import"),
                    tr("The file <b>%1</b> is no character-builder or monster file that can be "
                       "read, so nothing was imported.")
                        .arg(htmlPath(path)));
        return false;
    }
    confirmLinkedFile(path);
    return true;
}

void CharacterWindow::onSelectImport()
{
    Creature *selected = selectedCharacter();
    if (!selected)
        return;
    const QString path = chooseImportFile(*m_chooser);
    if (!path.isEmpty())
        importChosenFile(selected, path, true);
}

void CharacterWindow::onRefreshImport()
{
    Creature *selected = selectedCharacter();
    if (selected && !selected->data().importPath.isEmpty())
        importChosenFile(selected, selected->data().importPath, true);
}
