/*
 * Keeps a language file in a folder, compiles it with Qt's lrelease and installs the result as the
 * application's translator. Loading, importing and reverting all begin with restoreCurrent(),
 * which takes a file under a backup name as the sign of an unfinished import and puts it back. An
 * import renames the current file to its backup, writes the new one, compiles and loads it, and
 * removes the backup last. The compiled file carries no mark of its source, so each step that
 * changes the language file also has to remove it. Failures come back as false with a message in
 * the error parameter.
 */
#include "core/translation.h"

#include "core/linksafety.h"
#include "core/paths.h"
#include "core/readlimit.h"
#include "core/textutil.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

const QString CompiledName = QStringLiteral("translation.qm");
const QString SourceSuffix = QStringLiteral(".ts");
const QString BackupSuffix = QStringLiteral("_old.ts");
const QString CompilerName = QStringLiteral("lrelease");
constexpr int TranslationVersion = 2012;
constexpr int KillTimeoutMs = 3000;

struct LanguageEntry
{
    const char *code;
    const char *name;
};

// The names are only marked for translation here; languageName() translates them when asked, since
// this table exists before any translator is installed.
const LanguageEntry Languages[] = {
    {"EN", QT_TRANSLATE_NOOP("Translation", "English (EN)")},
    {"FR", QT_TRANSLATE_NOOP("Translation", "French (FR)")},
    {"DE", QT_TRANSLATE_NOOP("Translation", "German (DE)")},
    {"ES", QT_TRANSLATE_NOOP("Translation", "Spanish (ES)")},
    {"PT", QT_TRANSLATE_NOOP("Translation", "Portuguese (PT)")},
    {"IT", QT_TRANSLATE_NOOP("Translation", "Italian (IT)")},
    {"NL", QT_TRANSLATE_NOOP("Translation", "Dutch (NL)")},
    {"SV", QT_TRANSLATE_NOOP("Translation", "Swedish (SV)")},
    {"PL", QT_TRANSLATE_NOOP("Translation", "Polish (PL)")},
    {"BG", QT_TRANSLATE_NOOP("Translation", "Bulgarian (BG)")},
    {"DA", QT_TRANSLATE_NOOP("Translation", "Danish (DA)")},
    {"RU", QT_TRANSLATE_NOOP("Translation", "Russian (RU)")},
    {"EL", QT_TRANSLATE_NOOP("Translation", "Greek (EL)")},
    {"CS", QT_TRANSLATE_NOOP("Translation", "Czech (CS)")},
    {"ZH", QT_TRANSLATE_NOOP("Translation", "Chinese (ZH)")},
    {"HU", QT_TRANSLATE_NOOP("Translation", "Hungarian (HU)")},
    {"AR", QT_TRANSLATE_NOOP("Translation", "Arabic (AR)")},
    {"KO", QT_TRANSLATE_NOOP("Translation", "Korean (KO)")},
    {"SR", QT_TRANSLATE_NOOP("Translation", "Serbian (SR)")},
};

// The names that restoring and reverting may touch: a language file's, or its backup's.
bool hasLanguageFileForm(const QString &name, const QString &suffix)
{
    // Only the shape counts here; the version and the check value are tested on import. A backup
    // tested with ".ts" still has "_old" at its end after the cut, so it is not taken for a
    // current file.
    static const QRegularExpression form(
        QStringLiteral("^[A-Z]{2}-[0-9]{4}-[0-9]{8}-[0-9]{4}$"));
    return name.endsWith(suffix) && form.match(name.chopped(suffix.size())).hasMatch();
}

} // namespace

QString Translation::defaultFolder()
{
    return defaultFolderOf(installFolder());
}

// The folders of an installed program belong to the installation, which a package or the next
// `cmake --install` replaces and which may serve several users: the language there is the user's.
QString Translation::defaultFolderOf(const QString &install)
{
    const QFileInfo info(install);
    // A build tree or a portable folder keeps its language beside the program, as long as it can
    // be written to.
    if (!install.isEmpty() && !hasInstalledLayout(install) && info.isDir() && info.isWritable())
        return install;
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString Translation::shippedFolder()
{
    const QString shipped = shippedFilesFolder();
    // Without this test an empty folder would turn into "/translations" at the root of the drive.
    return shipped.isEmpty() ? QString()
                             : shipped + QDir::separator() + QStringLiteral("translations");
}

QString Translation::findCompiler()
{
    // A compiler beside the program comes before the one in Qt's own folder, and the search path
    // is tried last. The result is empty when none is found, which checkCompiler() reports.
    const QStringList folders = {applicationFolder(),
                                 QLibraryInfo::path(QLibraryInfo::BinariesPath)};
    for (const QString &folder : folders) {
        const QString found = QStandardPaths::findExecutable(CompilerName, {folder});
        if (!found.isEmpty())
            return found;
    }
    return QStandardPaths::findExecutable(CompilerName);
}

Translation::Translation(const QString &folder, const QString &compiler, int compileSeconds)
    : m_folder(folder)
    , m_compiler(compiler)
    , m_compileSeconds(compileSeconds)
{
}

QString Translation::folder() const
{
    return m_folder;
}

QString Translation::installPath(const QString &name) const
{
    return m_folder + QDir::separator() + name;
}

QString Translation::lastFolder() const
{
    return m_lastFolder;
}

void Translation::setLastFolder(const QString &folder)
{
    m_lastFolder = folder;
}

QString Translation::compiledPath() const
{
    return installPath(CompiledName);
}

void Translation::load()
{
    // The message is dropped: when loading fails, the program goes on without this translation.
    QString error;
    installTranslator(error);
}

bool Translation::restoreCurrent(QString &current, QString &error)
{
    current.clear();
    QString backup;
    const QStringList names =
        QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // With several files of one kind the last by name wins: of a DE and an FR file, the FR one
    // becomes current.
    for (const QString &name : names) {
        if (hasLanguageFileForm(name, BackupSuffix))
            backup = name;
        else if (hasLanguageFileForm(name, SourceSuffix))
            current = name;
    }
    // Without a backup no import was cut short, and the file found, if there is one, stands as it
    // is.
    if (backup.isEmpty())
        return true;

    // The leftovers of the unfinished import go before the backup is renamed. When one cannot be
    // removed, the backup still has its name, and the next call tries again.
    if (!current.isEmpty() && !QFile::remove(installPath(current))) {
        error = tr("Unable to remove file: %1").arg(htmlPath(installPath(current)));
        return false;
    }
    // It may come from the file just removed. Once it is gone, installCurrent() compiles the
    // restored file afresh.
    if (QFileInfo::exists(compiledPath()) && !QFile::remove(compiledPath())) {
        error = tr("Unable to remove file: %1").arg(htmlPath(compiledPath()));
        return false;
    }
    current = backup.chopped(BackupSuffix.size()) + SourceSuffix;
    // Another file of the restored name would make the rename fail at every start.
    QFile::remove(installPath(current));
    if (!QFile::rename(installPath(backup), installPath(current))) {
        error = tr("Unable to rename file: %1").arg(htmlPath(installPath(backup)));
        // Neither name can be relied on as the current file now, so none is reported.
        current.clear();
        return false;
    }
    return true;
}

bool Translation::checkCompiler(QString &error) const
{
    if (!m_compiler.isEmpty() && QFileInfo(m_compiler).isExecutable())
        return true;
    error = tr("Executable is missing: %1")
                .arg(m_compiler.isEmpty() ? CompilerName : htmlPath(m_compiler));
    return false;
}

bool Translation::compile(const QString &sourcePath, QString &error)
{
    // importFile() has asked this already, but loading at the start comes here without it.
    if (!checkCompiler(error))
        return false;
    // The compiler reads the file by its path, to its end: a pipe or a device has none.
    const QFileInfo source(sourcePath);
    if (source.exists() && !source.isFile()) {
        error = notPlainFileText(sourcePath);
        return false;
    }
    // The compiler writes its output by the path: a link standing there, even one pointing
    // nowhere, would have it written wherever the link points.
    const QString link = linkOnPath(compiledPath(), m_folder);
    if (!link.isEmpty()) {
        error = linkRefusalText(compiledPath(), link).toHtmlEscaped();
        return false;
    }

    QProcess process;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    // Every change of state ends the loop, the one to "running" included, so the condition below
    // asks for the state again after each wake-up. A compiler that cannot be started falls back to
    // NotRunning and ends the wait in the same way.
    connect(&process, &QProcess::stateChanged, &loop, &QEventLoop::quit);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(m_compiler, {QStringLiteral("-silent"), sourcePath, QStringLiteral("-qm"),
                               compiledPath()});
    // Started once, outside the loop, so the limit covers the whole run and not each wait.
    timeout.start(m_compileSeconds * 1000);
    // The window keeps painting while the compiler runs, but takes no commands meanwhile.
    while (process.state() != QProcess::NotRunning && timeout.isActive()) {
        // The application is quitting: every loop would end at once, so stop waiting.
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) < 0)
            break;
    }

    // Taken before the kill: afterwards the process is no longer running either, and a stopped
    // compiler would pass for one that finished.
    const bool finished = process.state() == QProcess::NotRunning;
    if (!finished) {
        process.kill();
        // Waiting lets the process end before its output is removed below, though for no longer
        // than KillTimeoutMs.
        process.waitForFinished(KillTimeoutMs);
    }
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && QFileInfo::exists(compiledPath())) {
        return true;
    }
    // A half-written file must not stay, since installCurrent() takes a compiled file that exists
    // as ready to load.
    QFile::remove(compiledPath());
    // A wait ended by the application's quitting leaves the timer active, and so gets the general
    // message instead of the one about the time limit.
    const bool timedOut = !finished && !timeout.isActive();
    error = !timedOut ? tr("Unable to create file: %1").arg(htmlPath(compiledPath()))
                      : tr("The language file <b>%1</b> could not be compiled: the compiler "
                           "was still at work after %2 seconds, so it was stopped.")
                            .arg(htmlPath(sourcePath), QString::number(m_compileSeconds));
    return false;
}

// Read as any other file, so that what stands under the compiled file's name cannot hold the
// program up; the translator reads the bytes in place, so they are kept as long as it is loaded.
bool Translation::loadCompiled()
{
    QByteArray compiled;
    if (!readPlainFile(compiledPath(), compiled))
        return false;
    if (!m_translator.load(reinterpret_cast<const uchar *>(compiled.constData()),
                           int(compiled.size())))
        return false;
    // The copy shares its buffer with the local array, so the address given to the translator
    // stays valid after the return. The former bytes are let go only here, after load() has
    // stopped using them.
    m_compiled = compiled;
    return true;
}

bool Translation::installCurrent(const QString &current, QString &error)
{
    // An existing compiled file is used without comparing it with the language file. Whoever puts
    // another language file in place must remove the compiled one first, or the former language is
    // loaded again.
    if (!QFileInfo::exists(compiledPath()) && !compile(installPath(current), error))
        return false;
    if (!loadCompiled()) {
        error = tr("Unable to load translation file: %1").arg(htmlPath(compiledPath()));
        return false;
    }
    // Installing twice would list the translator twice.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    return true;
}

bool Translation::installTranslator(QString &error)
{
    QString current;
    if (!restoreCurrent(current, error))
        return false;
    // A folder without a language file is no error: the program keeps its built-in texts.
    if (current.isEmpty())
        return true;
    return installCurrent(current, error);
}

bool Translation::revertToDefault(QString &error)
{
    QString current;
    if (!restoreCurrent(current, error))
        return false;
    // The compiled file goes first. If the language file then cannot be removed, the two do not
    // disagree: the next load compiles it again. The translator installed at the moment is not
    // touched here.
    if (QFileInfo::exists(compiledPath()) && !QFile::remove(compiledPath())) {
        error = tr("Unable to remove file: %1").arg(htmlPath(compiledPath()));
        return false;
    }
    if (!current.isEmpty() && !QFile::remove(installPath(current))) {
        error = tr("Unable to remove file: %1").arg(htmlPath(installPath(current)));
        return false;
    }
    return true;
}

bool Translation::importFile(const QString &sourcePath, QString &error)
{
    QString current;
    if (!restoreCurrent(current, error))
        return false;

    // Everything that can be checked is checked before the folder changes.
    const QString name = textAfterLast(QDir::fromNativeSeparators(sourcePath), QStringLiteral("/"));
    QString language;
    QDate date;
    if (!checkFileName(name, language, date, error))
        return false;
    if (!checkCompiler(error))
        return false;
    // A missing file has size 0 and passes this test; opening it below refuses it.
    if (exceedsReadLimit(QFileInfo(sourcePath))) {
        error = tooLargeFileText(sourcePath);
        return false;
    }
    PlainFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        error = tr("Unable to copy file: %1").arg(htmlPath(sourcePath));
        return false;
    }
    // Read first: the source may be the current file itself, which is renamed below.
    const QByteArray content = source.readAll();
    source.close();

    QString backup;
    if (!current.isEmpty()) {
        // The former file is kept under the backup name until the new one has been loaded, which
        // also frees its name when the same file is imported again.
        backup = current.chopped(SourceSuffix.size()) + BackupSuffix;
        if (!QFile::rename(installPath(current), installPath(backup))) {
            error = tr("Unable to rename file: %1").arg(htmlPath(installPath(current)));
            return false;
        }
    }

    // The user's data folder may not exist before the first import.
    QDir().mkpath(m_folder);
    LinkFreeSaveFile target(installPath(name), m_folder);
    if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size()
        || !target.commit()) {
        error = tr("Unable to copy file: %1").arg(htmlPath(sourcePath));
        // No imported name is passed, so the rollback removes no language file. The compiled file
        // has not been touched yet and still fits the former language.
        rollBackImport(QString(), current, backup);
        return false;
    }
    // It belongs to the former language, and installCurrent() would load it in place of the new
    // one.
    if (QFileInfo::exists(compiledPath()) && !QFile::remove(compiledPath())) {
        error = tr("Unable to remove file: %1").arg(htmlPath(compiledPath()));
        rollBackImport(name, current, backup);
        return false;
    }
    if (!installCurrent(name, error)) {
        // It may have been made from the refused file. With it gone, the rollback compiles the
        // former language again.
        QFile::remove(compiledPath());
        rollBackImport(name, current, backup);
        return false;
    }
    // Only now is the backup no longer needed; while it exists, the next start puts it back.
    if (!backup.isEmpty() && !QFile::remove(installPath(backup))) {
        error = tr("Unable to remove file: %1").arg(htmlPath(installPath(backup)));
        return false;
    }
    return true;
}

void Translation::rollBackImport(const QString &imported, const QString &current,
                                 const QString &backup)
{
    // This comes before the rename: when the current file itself was imported again, both names
    // are the same, and QFile::rename() does not replace an existing file.
    if (!imported.isEmpty())
        QFile::remove(installPath(imported));
    // When putting the backup back fails, it stays, and the next start puts it back.
    if (!backup.isEmpty() && !QFile::rename(installPath(backup), installPath(current)))
        return;
    if (!current.isEmpty() && !QFileInfo::exists(compiledPath())) {
        // The caller reports why the import failed; a second failure here must not replace that
        // message.
        QString ignored;
        installCurrent(current, ignored);
    }
}

bool Translation::checkFileName(const QString &fileName, QString &language, QDate &date,
                                QString &error)
{
    const QString name = textAfterLast(QDir::fromNativeSeparators(fileName), QStringLiteral("/"));
    const QStringList parts = name.endsWith(SourceSuffix)
                                  ? name.chopped(SourceSuffix.size()).split(QLatin1Char('-'))
                                  : QStringList();
    // The count is tested first, so the parts are only indexed when all four exist. A name without
    // the ".ts" ending gives an empty list and fails here as well.
    if (parts.size() != 4 || !isLetters(parts[0], 2) || !isDigits(parts[1], 4)
        || !isDigits(parts[2], 8) || !isDigits(parts[3], 4)
        || parts[3] != checkValue(parts[0], parts[1], parts[2])) {
        error = tr("Invalid language file name: '%1'. Please only use files downloaded from %2, "
                   "and do not change the file name.")
                    .arg(name.toHtmlEscaped(), QLatin1String(LanguageFilesDomain));
        return false;
    }
    // Tested after the check value, so a genuine name of another version gets its own message
    // instead of being called invalid.
    if (parts[1].toInt() != TranslationVersion) {
        error = tr("Incorrect translation version (%1). Download the latest translation for "
                   "Skelmarch version %2 (%3).")
                    .arg(parts[1], versionNumber())
                    .arg(TranslationVersion);
        return false;
    }
    // The outputs are set only once every test has passed; a refused name leaves both as they
    // were.
    date = QDate(parts[2].left(4).toInt(), parts[2].mid(4, 2).toInt(), parts[2].right(2).toInt());
    language = languageName(parts[0]);
    return true;
}

QString Translation::checkValue(const QString &code, const QString &version, const QString &date)
{
    const QString text = code + QLatin1Char('-') + version + QLatin1Char('-') + date;
    qint64 sum = 0;
    // Each character is weighted by its place, so swapping two unlike neighbours changes the sum.
    // For "AB-1-2" it is 65 + 132 + 135 + 196 + 225 + 300 = 1053.
    for (int i = 0; i < text.size(); ++i)
        sum += (i + 1) * text.at(i).unicode();
    // The last four digits are kept and filled with zeros, as the name has exactly four places for
    // them: a sum of 10042 gives "0042".
    return QStringLiteral("%1").arg(sum % 10000, 4, 10, QLatin1Char('0'));
}

QString Translation::languageName(const QString &code)
{
    for (const LanguageEntry &entry : Languages) {
        if (code == QLatin1String(entry.code))
            return tr(entry.name);
    }
    // An unknown code is shown as it is, so a language missing from the table can still be
    // imported.
    return code;
}

bool Translation::isLetters(const QString &text, int count)
{
    if (text.size() != count)
        return false;
    // Only the plain letters A to Z count; QChar::isUpper() would accept capitals of other
    // alphabets too.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

bool Translation::isDigits(const QString &text, int count)
{
    if (text.size() != count)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
