/*
 * Lists a folder of outside files with a mark for each and brings chosen files into the template
 * library. Folder changes go through setImportFolder(), which keeps the history and the setting;
 * its callers then refill the combo and the list. Stepping through the history goes through
 * goToHistoryEntry() instead. An import runs through importFile(), which enters a folder,
 * re-imports into the template of the same file name, or leaves a new file to importNewFile().
 * Failures travel back as rich text, and the list is refreshed before they are shown.
 */
#include "manager/importbrowser.h"

#include "core/globals.h"
#include "core/linksafety.h"
#include "core/readlimit.h"
#include "core/textutil.h"
#include "creaturefiles/creatureloader.h"
#include "datafiles/datapaths.h"
#include "manager/templateeditor.h"
#include "manager/templatelistmodel.h"
#include "model/creature.h"
#include "model/monsters.h"
#include "records/creaturedata.h"
#include "widgets/filechooser.h"
#include "widgets/messagedialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString FolderKey = QStringLiteral("importMonsterDir/path");

// The image paths serve twice: as keys into m_icons and as the value stored under MarkRole, so
// markOf() can return a plain string.
const QString FolderMark = QStringLiteral(":/images/folder.png");
const QString BlankDocMark = QStringLiteral(":/images/blank-doc.png");
const QString BlankImportDocMark = QStringLiteral(":/images/blank-import-doc.png");
const QString BlankImportModDocMark = QStringLiteral(":/images/blank-import-mod-doc.png");
const QString MonsterDocMark = QStringLiteral(":/images/monster-doc.png");
const QString ImportedDocMark = QStringLiteral(":/images/imported-doc.png");
const QString ImportedDocModMark = QStringLiteral(":/images/imported-doc-mod.png");

QString withSlash(const QString &folder)
{
    // The root folder "/" already ends in a slash and must not become "//".
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The library's templates by file name, ignoring case, the first one for a name; templates
// marked deleted are not found.
QHash<QString, Creature *> templatesByFileName()
{
    QHash<QString, Creature *> templates;
    const Monsters *monsters = Globals::monsters;
    // Without a library the hash stays empty, and each file then counts as new.
    for (int i = 0; monsters && i < monsters->count(); ++i) {
        Creature *creature = monsters->at(i);
        const QString key = creature->fileName().toCaseFolded();
        // QHash::insert() would replace an earlier entry, so the contains() test is what lets the
        // first template keep the name.
        if (!creature->isDeleted() && !key.isEmpty() && !templates.contains(key))
            templates.insert(key, creature);
    }
    return templates;
}

// A file of the "Monsters" folder, or a template's file even while it is marked deleted, whose
// file stays until Save All.
bool isLibraryFileName(const QString &fileName)
{
    // exists() follows a link and is false when its target is gone; isSymLink() still counts such
    // a name as taken.
    const QFileInfo file(creatureFilePath(fileName, true));
    if (file.exists() || file.isSymLink())
        return true;
    const Monsters *monsters = Globals::monsters;
    for (int i = 0; monsters && i < monsters->count(); ++i) {
        if (QString::compare(monsters->at(i)->fileName(), fileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Holds the whole file in memory, so importFile() checks the size limit before a copy is started.
// The commit is reached only when the target opened and the full byte count was written.
bool copyFile(const QString &source, const QString &target)
{
    PlainFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    LinkFreeSaveFile out(target, dataPath());
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

ImportBrowser::ImportBrowser(TemplateListModel *model, TemplateEditor *editor,
                             FileChooser *chooser)
    : m_model(model), m_editor(editor), m_chooser(chooser)
{
    for (const QString &mark : {FolderMark, BlankDocMark, BlankImportDocMark, BlankImportModDocMark,
                                MonsterDocMark, ImportedDocMark, ImportedDocModMark})
        m_icons.insert(mark, QIcon(mark));

    m_selectFolderButton = new QPushButton(tr("Select Directory..."));
    m_selectFolderButton->setToolTip(tr("Select a directory with files to import"));
    m_importSelectionButton = new QPushButton(tr("Import Selection"));
    m_importSelectionButton->setToolTip(tr("Import or re-import selected monster files"));
    m_importSelectionButton->setEnabled(false);
    m_folderCombo = new QComboBox;
    m_importList = new QListWidget;
    m_importList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_importList->setUniformItemSizes(true);
    m_previousButton = toolButton(tr("Previous"), 20, 20, Qt::LeftArrow);
    m_previousButton->setToolTip(tr("Previous directory"));
    m_nextButton = toolButton(tr("Next"), 20, 20, Qt::RightArrow);
    m_nextButton->setToolTip(tr("Next directory"));
    m_refreshButton = toolButton(tr("Refresh"), 20, 20);
    m_refreshButton->setToolTip(tr("Refresh directory list"));
    m_refreshButton->setIcon(QIcon(QStringLiteral(":/images/refresh.png")));
    m_refreshButton->setIconSize(QSize(16, 16));
    m_refreshButton->setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 5);
    layout->addLayout(hBox(m_selectFolderButton, m_importSelectionButton));
    QHBoxLayout *folderRow = hBox(m_folderCombo, m_previousButton, m_nextButton, m_refreshButton);
    folderRow->setStretchFactor(m_folderCombo, 1);
    layout->addLayout(folderRow);
    layout->addWidget(m_importList);

    connect(m_selectFolderButton, &QPushButton::clicked, this, &ImportBrowser::onSelectImportDir);
    connect(m_importSelectionButton, &QPushButton::clicked, this,
            &ImportBrowser::onImportSelected);
    // activated is sent only for a choice by the user, so the setCurrentIndex() in
    // fillFolderCombo() does not come back here as a folder change.
    connect(m_folderCombo, &QComboBox::activated, this, &ImportBrowser::onImportDirPopupClicked);
    connect(m_nextButton, &QToolButton::clicked, this, &ImportBrowser::onImportNextClicked);
    connect(m_previousButton, &QToolButton::clicked, this, &ImportBrowser::onImportPrevDirClicked);
    connect(m_refreshButton, &QToolButton::clicked, this, &ImportBrowser::onImportRefreshClicked);
    connect(m_importList, &QListWidget::itemSelectionChanged, this,
            &ImportBrowser::onImportDirSelectionChanged);
    connect(m_importList, &QListWidget::itemDoubleClicked, this,
            &ImportBrowser::onImportDirDoubleClick);

    // This comes last because setImportFolder() and the two fill methods use the buttons, the
    // combo and the list made above. If both the setting and the data folder are empty, the
    // current folder stays empty until a later refreshImportList() finds a data folder.
    const QString stored = QSettings().value(FolderKey).toString();
    setImportFolder(stored.isEmpty() ? dataPath() : stored);
    fillFolderCombo();
    refreshImportList();
}

// The path is kept clean, so that the folder combo's entries and the history compare by text.
void ImportBrowser::setImportFolder(const QString &path)
{
    const QString folder = path.isEmpty() ? QString() : QDir::cleanPath(path);
    // Choosing the current folder again adds no history entry; "/home/gm/" and "/home/gm" are
    // equal here, since cleanPath() drops the trailing slash.
    if (folder == m_importFolder)
        return;
    m_importFolder = folder;
    // A new folder cuts off what lay ahead of the current position. With A, B, C and the index on
    // B (1), opening D erases from position 2 and leaves A, B, D with the index on 2. With no
    // history the index is -1, so the erased range is empty.
    m_folderHistory.erase(m_folderHistory.begin() + (m_historyIndex + 1), m_folderHistory.end());
    m_folderHistory.append(folder);
    while (m_folderHistory.size() > MaxHistory)
        m_folderHistory.removeFirst();
    // Taken from the size after trimming, so it points at the new folder even when the oldest
    // entries were dropped.
    m_historyIndex = int(m_folderHistory.size()) - 1;
    QSettings().setValue(FolderKey, folder);
    updateHistoryButtons();
}

void ImportBrowser::updateHistoryButtons()
{
    // For one entry the index is 0: 0 >= 1 and 1 < 1 are both false, so both buttons are off. They
    // need a call after each change to the index or the history.
    m_previousButton->setEnabled(m_historyIndex >= 1);
    m_nextButton->setEnabled(m_historyIndex + 1 < m_folderHistory.size());
}

// "/home/gm/Orcs" gives "/", "home", "gm" and "Orcs", each item carrying the path up to it.
void ImportBrowser::fillFolderCombo()
{
    m_folderCombo->clear();
    // "/home/gm/Orcs" splits into "", "home", "gm", "Orcs". The leading empty part stands for the
    // root and stays in upToHere, so joining "" and "home" gives "/home". For "/" alone the split
    // gives two empty parts, and the second is skipped.
    const QStringList parts = m_importFolder.split(QLatin1Char('/'));
    QStringList upToHere;
    for (const QString &part : parts) {
        if (part.isEmpty() && !upToHere.isEmpty())
            continue;
        upToHere << part;
        const bool root = part.isEmpty();
        m_folderCombo->addItem(root ? QStringLiteral("/") : part,
                               root ? QStringLiteral("/") : upToHere.join(QLatin1Char('/')));
    }
    // The last item is the current folder itself; those before it are its parents.
    m_folderCombo->setCurrentIndex(m_folderCombo->count() - 1);
}

void ImportBrowser::refreshImportList()
{
    // The window is made before the data folder is known; it is the browser's first folder.
    if (m_importFolder.isEmpty() && !dataPath().isEmpty()) {
        setImportFolder(dataPath());
        fillFolderCombo();
    }
    m_importList->clear();
    if (m_importFolder.isEmpty())
        return;

    // Hidden entries are not asked for and so are not listed. Folders and files are sorted
    // together by name.
    const QFileInfoList entries = QDir(m_importFolder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Built once for the whole listing, not for each entry.
    const QHash<QString, Creature *> known = templatesByFileName();
    QHash<QString, MatchState> matches;
    for (const QFileInfo &entry : entries) {
        const QString mark = markOf(entry, known, matches);
        auto *item = new QListWidgetItem(m_icons.value(mark), entry.fileName(), m_importList);
        item->setData(MarkRole, mark);
    }
    // Only the files listed now are remembered.
    m_matchCache.swap(matches);
}

// Picks the mark from three questions: is it a folder, does the name end in ".monster", and does a
// template of that file name hold the same content. Results go into matches, not m_matchCache, so
// that refreshImportList() can swap in just the entries it listed.
QString ImportBrowser::markOf(const QFileInfo &entry, const QHash<QString, Creature *> &known,
                              QHash<QString, MatchState> &matches) const
{
    if (entry.isDir())
        return FolderMark;
    // This test minds letter case, while the template lookup below does not.
    const bool monsterFile = entry.fileName().endsWith(QLatin1String(".monster"));
    const Creature *creature = known.value(entry.fileName().toCaseFolded());
    // What is no file (a link to a pipe or a device) is not compared with the template.
    if (!creature || !entry.isFile())
        return monsterFile ? MonsterDocMark : BlankDocMark;

    const QString path = entry.filePath();
    // A path not seen before gives a default state whose invalid time differs from a real file's
    // time, which leads to a comparison.
    MatchState state = m_matchCache.value(path);
    const QString text = creature->text();
    // The template's text is part of the test because the template can change while the file does
    // not: time and size still agree then, but the old answer no longer holds. matchesFile() is
    // called only when one of the three differs.
    if (state.modified != entry.lastModified() || state.size != entry.size()
        || state.templateText != text)
        state = MatchState{entry.lastModified(), entry.size(), text, creature->matchesFile(path)};
    matches.insert(path, state);
    if (state.matches)
        return monsterFile ? ImportedDocMark : BlankImportDocMark;
    return monsterFile ? ImportedDocModMark : BlankImportModDocMark;
}

// Sets the folder directly, because setImportFolder() would cut off the entries ahead and append a
// new one. The stored setting is therefore left alone. The index must lie within the history; both
// callers test that first.
void ImportBrowser::goToHistoryEntry(int index)
{
    m_historyIndex = index;
    m_importFolder = m_folderHistory.at(index);
    fillFolderCombo();
    refreshImportList();
    updateHistoryButtons();
}

void ImportBrowser::onImportPrevDirClicked()
{
    if (m_historyIndex >= 1)
        goToHistoryEntry(m_historyIndex - 1);
}

void ImportBrowser::onImportNextClicked()
{
    if (m_historyIndex + 1 < m_folderHistory.size())
        goToHistoryEntry(m_historyIndex + 1);
}

void ImportBrowser::onImportRefreshClicked()
{
    refreshImportList();
}

void ImportBrowser::onImportDirPopupClicked(int index)
{
    // The path is copied out of the item before fillFolderCombo() clears the combo. Picking the
    // current folder again adds no history but still lists it afresh.
    setImportFolder(m_folderCombo->itemData(index).toString());
    refreshImportList();
    fillFolderCombo();
}

// A cancelled choice leaves the folder as it was.
void ImportBrowser::onSelectImportDir()
{
    // The chooser may be null; it can be set later through setFileChooser().
    if (!m_chooser)
        return;
    const QString chosen = m_chooser->existingFolder(tr("Select Import Directory"),
                                                     QDir::toNativeSeparators(m_importFolder));
    if (chosen.isEmpty())
        return;
    // The dialog works with native separators, but the folder is kept with "/", on which
    // fillFolderCombo() splits it.
    setImportFolder(QDir::fromNativeSeparators(chosen));
    fillFolderCombo();
    refreshImportList();
}

void ImportBrowser::onImportDirSelectionChanged()
{
    m_importSelectionButton->setEnabled(!m_importList->selectedItems().isEmpty());
}

void ImportBrowser::onImportSelected()
{
    // The loop works on names, so it holds no list item that a refresh would delete.
    QStringList names;
    const QList<QListWidgetItem *> selected = m_importList->selectedItems();
    for (const QListWidgetItem *item : selected)
        names << item->text();
    QStringList problems;
    for (const QString &name : std::as_const(names)) {
        // With false, a selected folder is passed over without a message. A file that fails does
        // not stop the ones after it.
        const QString problem = importFile(name, false);
        if (!problem.isEmpty())
            problems << problem;
    }
    refreshImportList();
    reportProblems(problems);
}

void ImportBrowser::onImportDirDoubleClick(QListWidgetItem *item)
{
    // The item must not be used after the refresh, which clears the list and deletes it.
    const QString problem = importFile(item->text(), true);
    refreshImportList();
    if (!problem.isEmpty())
        reportProblems({problem});
}

void ImportBrowser::reportProblems(const QStringList &problems)
{
    // The problems are rich text, so "<p>" starts each further one on a paragraph of its own. An
    // empty list shows nothing, which lets onImportSelected() call this without a test.
    if (!problems.isEmpty())
        showMessage(tr("Import Failed"), problems.join(QLatin1String("<p>")));
}

QString ImportBrowser::importFile(const QString &name, bool enterFolder)
{
    const QString path = withSlash(m_importFolder) + name;
    // Looked up on disk again, since the entry may have changed or gone since it was listed.
    const QFileInfo entry(path);
    if (entry.isDir()) {
        if (enterFolder) {
            setImportFolder(path);
            fillFolderCombo();
        }
        return QString();
    }
    if (!entry.isFile())
        return tr("<b>%1</b> is not a file.").arg(htmlPath(name));
    // Checked before either way of importing, as both read the whole file into memory.
    if (exceedsReadLimit(entry))
        return tooLargeFileText(path);

    // Built anew for each file, so that it reflects what earlier imports of the same selection did
    // to the library. A template marked deleted is not found here, so its file is imported as new,
    // and isLibraryFileName() then makes the copy take another name.
    Creature *known = templatesByFileName().value(name.toCaseFolded());
    if (!known)
        return importNewFile(path, name);
    QByteArray bytes;
    if (!readFileData(path, bytes))
        return tr("<b>%1</b> could not be read.").arg(htmlPath(name));
    m_editor->reimportTemplate(known, known->textWithSection(QString::fromUtf8(bytes), false));
    return QString();
}

// The copy never replaces a file of the library: under a name that is taken it gets a free one.
// A copy that the library cannot read, or whose monster the user gives no free name, is taken
// out again.
QString ImportBrowser::importNewFile(const QString &path, const QString &name)
{
    const QString fileName = creatureCopyFileName(name, true, isLibraryFileName);
    const QString target = creatureFilePath(fileName, true);
    if (target.isEmpty() || !copyFile(path, target))
        return tr("<b>%1</b> could not be copied into the <b>Monsters</b> folder.")
            .arg(htmlPath(name));

    auto monsterTemplate = std::make_unique<Creature>();
    // The template is loaded from the copy, under the name the copy got, not from the outside
    // file.
    if (!monsterTemplate->loadFile(fileName, true, QString(), nullptr, nullptr)) {
        QFile::remove(target);
        return tr("<b>%1</b> could not be read.").arg(htmlPath(name));
    }
    CreatureData data = monsterTemplate->dataCopy();
    QString text = data.text;
    bool nameChanged = false;
    // An invalid template skips the question about its name and is added as it is. A refusal
    // returns an empty string because the user made that choice, so it is not reported as a
    // failure.
    if (!monsterTemplate->isInvalid()
        && !m_editor->resolveDuplicateName(QString(), text, data, true, nameChanged)) {
        QFile::remove(target);
        return QString();
    }
    // The copy carries the new name at once: read back by Revert All or the next start, the old
    // one would clash again.
    if (nameChanged) {
        monsterTemplate->setData(data);
        monsterTemplate->reset();
        // The template is not in the model yet, so on failure removing the copy and letting the
        // unique_ptr delete the template leaves no entry behind.
        if (!monsterTemplate->save()) {
            QFile::remove(target);
            return tr("<b>%1</b> could not be saved under its new name.")
                .arg(htmlPath(name));
        }
    }
    // Ownership passes to the model here, after the last step that can fail. A new step that may
    // fail belongs above this line and has to remove the copy, as the others do.
    m_model->addTemplate(std::move(monsterTemplate), true);
    return QString();
}
