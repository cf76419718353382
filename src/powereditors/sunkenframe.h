#pragma once

#include <QList>

class QFrame;
class QWidget;

// The sunken panel that groups a step editor's inputs in a row: contents margins of 5 on all
// sides; spacing -1 keeps the style's default.
QFrame *sunkenFrame(const QList<QWidget *> &widgets, int spacing = -1);
