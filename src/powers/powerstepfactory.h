#pragma once

#include "powers/powerprogram.h"
#include "powers/powerstep.h"

#include <QString>

#include <memory>
#include <optional>

// The kind word of the power text ("healing" ... "end-condition").
const char *stepKindWord(PowerStep::Kind kind);
// The kind of a word of the power text; none for any other word.
std::optional<PowerStep::Kind> stepKindFromWord(const QString &word);
// A new step of that kind with its initial values. The damage step needs the program and the
// list it goes into.
std::unique_ptr<PowerStep> createPowerStep(PowerStep::Kind kind, PowerProgram *program,
                                           PowerProgram::List list);
