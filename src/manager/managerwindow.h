#pragma once

#include <QMainWindow>

// The monster and encounter manager.
class ManagerWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ManagerWindow(QWidget *parent = nullptr);

    // The numbers of monster templates and of stored encounters with unsaved changes, and their
    // names joined by ", ".
    void unsavedNames(int &monsterCount, QString &monsterNames, int &encounterCount,
                      QString &encounterNames) const;
    // Lists the import folder afresh.
    void refreshImportList();

public slots:
    // Removes the files of deleted templates and encounters and writes the changed ones; false
    // when one of them failed, which then keeps its flags.
    bool onSaveAll();

private:
    bool saveMonsters();
    bool saveEncounters();
};
