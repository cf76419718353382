#pragma once

#include <QMainWindow>

// The character editor.
class CharacterWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CharacterWindow(QWidget *parent = nullptr);

    // The number of characters with unsaved changes, and their names joined by ", ".
    int unsavedNames(QString &names) const;

public slots:
    // Removes the files of deleted characters and writes the changed ones; false when one of
    // them failed, which then keeps its flags.
    bool onSaveAll();
};
