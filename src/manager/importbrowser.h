#pragma once

#include "widgets/windowsanddialogs.h"

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QWidget>

class Creature;
class FileChooser;
class QComboBox;
class QFileInfo;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TemplateEditor;
class TemplateListModel;

// The manager's "Import" tab: a folder of outside monster files, each listed with a mark that
// tells whether the library holds it and whether it changed since, and brought into the library
// by "Import Selection" or a double click. A new file is copied into the data folder's
// "Monsters" folder and becomes a template at once; a file imported before is read again into
// its template, which stays changed until Save All.
//
// The browser remembers the folders visited (Previous, Next), offers each folder above the current
// one for going up, and keeps the last folder chosen in the settings. Whether a file
// is unchanged is kept by the file's time and size, so the list is shown again without reading
// every file.
class ImportBrowser : public QWidget, public WindowsAndDialogs
{
    Q_OBJECT

public:
    // Each list item carries the image of its mark in this role.
    static constexpr int MarkRole = Qt::UserRole;
    static constexpr int MaxHistory = 100;

    ImportBrowser(TemplateListModel *model, TemplateEditor *editor, FileChooser *chooser);

    void setFileChooser(FileChooser *chooser) { m_chooser = chooser; }
    QString importFolder() const { return m_importFolder; }
    QStringList folderHistory() const { return m_folderHistory; }

    // Makes the folder the current one: a new history entry, kept in the settings.
    void setImportFolder(const QString &path);
    // Lists the current folder afresh; until one is chosen, that is the data folder.
    void refreshImportList();

public slots:
    void onSelectImportDir();
    void onImportSelected();
    void onImportDirPopupClicked(int index);
    void onImportNextClicked();
    void onImportPrevDirClicked();
    void onImportRefreshClicked();
    void onImportDirSelectionChanged();
    void onImportDirDoubleClick(QListWidgetItem *item);

private:
    // What a file was last found to be against its template's text.
    struct MatchState
    {
        QDateTime modified;
        qint64 size = 0;
        QString templateText;
        bool matches = false;
    };

    void fillFolderCombo();
    void updateHistoryButtons();
    void goToHistoryEntry(int index);
    QString markOf(const QFileInfo &entry, const QHash<QString, Creature *> &known,
                   QHash<QString, MatchState> &matches) const;
    // Imports or re-imports the file, or enters the folder when enterFolder is set. The reason,
    // as rich text, when a file could not be imported; empty otherwise.
    QString importFile(const QString &name, bool enterFolder);
    QString importNewFile(const QString &path, const QString &name);
    static void reportProblems(const QStringList &problems);

    TemplateListModel *m_model;
    TemplateEditor *m_editor;
    FileChooser *m_chooser;

    QString m_importFolder;
    QStringList m_folderHistory;
    int m_historyIndex = -1;
    QHash<QString, MatchState> m_matchCache;
    QHash<QString, QIcon> m_icons;

    QPushButton *m_selectFolderButton;
    QPushButton *m_importSelectionButton;
    QComboBox *m_folderCombo;
    QListWidget *m_importList;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    QToolButton *m_refreshButton;
};
