#pragma once

// What of an effect the user changed in an editor part.
enum class EffectPart {
    Condition,
    ConditionComment,
    OngoingKind,
    // An amount or any other value.
    Value,
    BonusKind,
    ResistanceKind,
    EndCondition,
};

// The owner of an effect editor part, told after each change the user makes there.
class EffectInterface
{
public:
    virtual void effectChanged(EffectPart part) = 0;

protected:
    ~EffectInterface() = default;
};
