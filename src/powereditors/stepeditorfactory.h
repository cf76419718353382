#pragma once

class PowerStep;
class QObject;
class StepEditor;

// The editor of the step's class, or the plain header-row editor for a step class that has no
// editor of its own.
StepEditor *createStepEditor(PowerStep *step, QObject *parent = nullptr);
