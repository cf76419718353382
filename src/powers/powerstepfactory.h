#pragma once

#include <QString>

#include <memory>

class PowerProgram;
class PowerStep;

// The kind word of the power text ("healing" ... "end-condition"); null outside 1..8.
const char *stepKindWord(int kind);
// The kind of a word of the power text; 0 for any other word.
int stepKindFromWord(const QString &word);
// A new step of that kind with its initial values; null outside 1..8. The damage step needs the
// program and the index of the list it goes into.
std::unique_ptr<PowerStep> createPowerStep(int kind, PowerProgram *program, int list);
