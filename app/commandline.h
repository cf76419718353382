#pragma once

#include <QString>

class QCommandLineParser;

// The program's own options are --help and --version; Qt takes its own (-platform, -style, ...).
// The texts here are English: no translation is in force this early.
void describeCommandLine(QCommandLineParser &parser);

// Answers --help and --version on standard output before anything needs a display. True when it
// answered; the program then ends with exitCode.
bool answerCommandLine(int argc, char **argv, int &exitCode);

// Why no window can be opened, or empty when one can. On X11 and Wayland a display must be named;
// without one Qt would end the program with no more than "Aborted".
QString missingDisplayReason(int argc, char **argv);
