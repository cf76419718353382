#include "charactereditor/characterwindow.h"

CharacterWindow::CharacterWindow(QWidget *parent)
    : QMainWindow(parent)
{
}
