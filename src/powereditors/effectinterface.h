#pragma once

// The owner of an effect editor part, told after each change the user makes there. part names
// what changed: 0 condition, 1 condition comment, 2 ongoing kind, 3 amount or other value,
// 4 bonus kind, 5 resistance kind, 6 end condition.
class EffectInterface
{
public:
    virtual void effectChanged(int part) = 0;

protected:
    ~EffectInterface() = default;
};
