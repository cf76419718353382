#pragma once

#include "powers/powerstep.h"

#include <QString>

// Puts a condition on the targets: a standard condition of the game, a free text, or both, the
// text then serving as a comment.
class ConditionStep : public PowerStep
{
    Q_OBJECT

public:
    ConditionStep();

    // The effect kind of the standard condition; 0 for none.
    int condition() const { return m_condition; }
    void setCondition(int condition) { m_condition = condition; }
    QString customText() const { return m_customText; }
    void setCustomText(const QString &text) { m_customText = text; }
    // The condition is good for its target.
    bool isPositive() const { return m_positive; }
    void setPositive(bool positive) { m_positive = positive; }

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

private:
    int m_condition = 0;
    QString m_customText;
    bool m_positive = false;
};
