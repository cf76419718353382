#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <QTranslator>

// Where language files are issued. The message about an invalid file name and the language
// dialog's link name it.
inline constexpr char LanguageFilesDomain[] = "skelmarch.example.org";

// The program's one translation: a language file ("<LL>-<vvvv>-<yyyymmdd>-<cccc>.ts") in the
// translation folder, compiled by Qt's lrelease into "translation.qm" beside it and installed
// into the application. While a file is imported, the former one is kept as a backup whose name
// ends in "_old.ts"; a backup found later means that an import was interrupted, and it is put
// back. Only files whose names have the language file's form are ever renamed or removed.
//
// Error texts are rich text for the message box: the paths and names in them are escaped.
class Translation : public QObject
{
    Q_OBJECT

public:
    // Where the language file and its compiled form go: the installation folder of a build tree
    // or a portable folder when it can be written, the user's application-data folder otherwise
    // and always for an installed program.
    static QString defaultFolder();
    static QString defaultFolderOf(const QString &installFolder);
    // The language files that come with the program: the "translations" folder beside the
    // demonstration data. They are offered for import, never taken as the user's choice, so the
    // program speaks English until the user imports one.
    static QString shippedFolder();
    // lrelease beside the program, else in Qt's binaries folder, else on the search path; empty
    // when there is none.
    static QString findCompiler();

    // How long the compiler may take before it is stopped.
    static constexpr int CompileSeconds = 30;

    explicit Translation(const QString &folder = defaultFolder(),
                         const QString &compiler = findCompiler(),
                         int compileSeconds = CompileSeconds);

    QString folder() const;
    QString installPath(const QString &name) const;
    // The folder the language file chooser opened last, with a trailing separator.
    QString lastFolder() const;
    void setLastFolder(const QString &folder);

    // At start-up: installs the translation if there is one. A failure leaves the program
    // untranslated without a word.
    void load();

    // Puts back a backup left by an interrupted import. current receives the current language
    // file's name, or empty when there is none.
    bool restoreCurrent(QString &current, QString &error);
    // Compiles the current language file when "translation.qm" is missing, then installs it.
    bool installTranslator(QString &error);
    // Removes the language file and its compiled form; the installed translator stays active
    // until the program ends.
    bool revertToDefault(QString &error);
    // Makes the given language file the current one. When it cannot be compiled and installed,
    // the former language file is put back.
    bool importFile(const QString &sourcePath, QString &error);

    // Checks a language file name (a path is allowed) and gives the language's display name
    // and the translation's date.
    static bool checkFileName(const QString &fileName, QString &language, QDate &date,
                              QString &error);
    // The four-digit check value of the name's other three fields: the characters of
    // "<LL>-<vvvv>-<yyyymmdd>", each character's code times its position counted from 1, summed,
    // modulo 10000.
    static QString checkValue(const QString &code, const QString &version, const QString &date);
    // The display name of a language code, or the code itself when it is not known.
    static QString languageName(const QString &code);
    static bool isLetters(const QString &text, int count);
    static bool isDigits(const QString &text, int count);

private:
    QString compiledPath() const;
    bool checkCompiler(QString &error) const;
    bool compile(const QString &sourcePath, QString &error);
    bool loadCompiled();
    bool installCurrent(const QString &current, QString &error);
    void rollBackImport(const QString &imported, const QString &current, const QString &backup);

    QString m_lastFolder;
    // The compiled translation that the translator reads from.
    QByteArray m_compiled;
    QTranslator m_translator;
    QString m_folder;
    QString m_compiler;
    int m_compileSeconds;
};
