#pragma once

#include <QByteArray>
#include <QString>

class PowerList;

// The "power" records of the list's powers in list order; with onlyChanged, of those that
// differ from their baseline or have steps.
QByteArray powerListText(const PowerList &list, const char *separator, bool onlyChanged);
// The changed powers' records as text: the power part of a creature file's own section.
QString changedPowersText(const PowerList &list, const char *separator);
