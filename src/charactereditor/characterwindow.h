#pragma once

#include <QMainWindow>

// The character editor.
class CharacterWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CharacterWindow(QWidget *parent = nullptr);
};
