#pragma once

#include <QMainWindow>

// The monster and encounter manager.
class ManagerWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ManagerWindow(QWidget *parent = nullptr);
};
