#pragma once

#include "powers/effectchoices.h"
#include "powers/powerstep.h"

// Changes the targets' action points and second wind.
class ResourceStep : public PowerStep
{
    Q_OBJECT

public:
    // Action point changes: ResetActionPoints sets them back to the creature's number per
    // encounter, LoseAll takes all that are left, n > 0 adds n, n < 0 uses -n.
    // Second wind changes: RegainSecondWind, UseSecondWind, LoseSecondWind (used without
    // its healing).
    enum : int {
        ResetActionPoints = 10000,
        LoseAll = -10000,
        RegainSecondWind = 1,
        UseSecondWind = -1,
        LoseSecondWind = -10000,
    };

    ResourceStep();

    int actionPoints() const { return m_actionPoints; }
    void setActionPoints(int change) { m_actionPoints = change; }
    int secondWind() const { return m_secondWind; }
    void setSecondWind(int change) { m_secondWind = change; }

    // The editor's rows; a current change that no fixed row offers gets a row of its own.
    static QList<Choice> actionPointChoices(int current);
    static QList<Choice> secondWindChoices();

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    std::unique_ptr<PowerStep> clone(PowerProgram *owner) const override;

private:
    int m_actionPoints = 0;
    int m_secondWind = 0;
};
