/*
 * Picks the editor class for a step by its kind and creates the editor on the heap with the given
 * parent. The kind is the only thing looked at, so a step must report the kind of its actual
 * class. A kind without a case leaves the switch and gets the plain StepEditor.
 */
#include "powereditors/stepeditorfactory.h"

#include "powereditors/bonusstepeditor.h"
#include "powereditors/conditionstepeditor.h"
#include "powereditors/damagestepeditor.h"
#include "powereditors/endconditionstepeditor.h"
#include "powereditors/healingstepeditor.h"
#include "powereditors/ongoingstepeditor.h"
#include "powereditors/resistancestepeditor.h"
#include "powereditors/resourcestepeditor.h"
#include "powereditors/stepeditor.h"
#include "powers/bonusstep.h"
#include "powers/conditionstep.h"
#include "powers/damagestep.h"
#include "powers/endconditionstep.h"
#include "powers/healingstep.h"
#include "powers/ongoingstep.h"
#include "powers/powerstep.h"
#include "powers/resistancestep.h"
#include "powers/resourcestep.h"

// Each step class with an editor of its own adds the case of its kind here.
StepEditor *createStepEditor(PowerStep *step, QObject *parent)
{
    // The step must not be null, since its kind is read at once.
    switch (step->kind()) {
    case PowerStep::Kind::Healing:
        // static_cast checks nothing at run time: a kind paired here with the wrong class would
        // hand the editor an invalid pointer.
        return new HealingStepEditor(static_cast<HealingStep *>(step), parent);
    case PowerStep::Kind::Damage:
        return new DamageStepEditor(static_cast<DamageStep *>(step), parent);
    case PowerStep::Kind::OnGoing:
        return new OnGoingStepEditor(static_cast<OnGoingStep *>(step), parent);
    case PowerStep::Kind::Condition:
        return new ConditionStepEditor(static_cast<ConditionStep *>(step), parent);
    case PowerStep::Kind::Bonus:
        return new BonusStepEditor(static_cast<BonusStep *>(step), parent);
    case PowerStep::Kind::Resistance:
        return new ResistanceStepEditor(static_cast<ResistanceStep *>(step), parent);
    case PowerStep::Kind::Resource:
        return new ResourceStepEditor(static_cast<ResourceStep *>(step), parent);
    case PowerStep::Kind::EndCondition:
        return new EndConditionStepEditor(static_cast<EndConditionStep *>(step), parent);
    }
    return new StepEditor(step, parent);
}
