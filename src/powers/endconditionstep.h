#pragma once

#include "powers/powerstep.h"

// Applies nothing itself: it tells the effect steps before it in the same list how their
// effects end, and whether the origin may sustain them.
class EndConditionStep : public PowerStep
{
    Q_OBJECT

public:
    EndConditionStep();

    // The effect duration code, 0 to 6; -1 stands for none chosen and counts as 0.
    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    // The flag as the user set it; isSustainable() tells whether it counts.
    bool sustainableFlag() const { return m_sustainable; }
    void setSustainable(bool sustainable) { m_sustainable = sustainable; }
    // Only effects that end at the start or end of a turn can be sustained.
    static bool canBeSustained(int code);

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

    bool isEndCondition() const override { return true; }
    int endCondition() const override;
    bool isSustainable() const override;

private:
    int m_code = 0;
    bool m_sustainable = false;
};
