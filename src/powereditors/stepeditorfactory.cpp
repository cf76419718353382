#include "powereditors/stepeditorfactory.h"

#include "powereditors/stepeditor.h"
#include "powers/powerstep.h"

// Each step class with an editor of its own adds the case of its kind here.
StepEditor *createStepEditor(PowerStep *step, QObject *parent)
{
    switch (step->kind()) {
    default:
        return new StepEditor(step, parent);
    }
}
