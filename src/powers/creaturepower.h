#pragma once

#include <QString>
#include <QStringList>

// Who the result of one step list may be applied to, and how many. The counts use Unset and
// Many as special values.
struct TargetRange
{
    static constexpr int Unset = -1;
    static constexpr int Many = 1000000;

    int who = 0;
    int min = Unset;
    int max = Unset;

    bool operator==(const TargetRange &other) const;
    bool operator!=(const TargetRange &other) const { return !(*this == other); }
};

// A power's header: what the creature panel shows above the power's steps.
struct PowerHeader
{
    QString text;
    QString flavor;
    QStringList description;
    int attackType = 0;
    int action = 0;
    int usage = 0;
    TargetRange hit;
    TargetRange miss;
    TargetRange effect;

    // The range of a result list: 0 hit, 1 miss, 2 effect.
    const TargetRange &range(int list) const;
};

// One power or action of a creature, or a saved action. The baseline header is the power as it
// came from its stat block or outside file; the current header is what the user sees and edits.
// Only a power whose current header differs from its baseline needs to be written to the
// creature's own section.
class CreaturePower
{
public:
    enum Status { StatPower = 1, UserPower = 2 };

    enum AttackType {
        MeleeBasic = 3,
        Melee = 4,
        RangedBasic = 5,
        Ranged = 6,
        AreaBasic = 7,
        Area = 8,
        CloseBasic = 9,
        Close = 10,
    };

    enum Usage {
        NoUsage = 0,
        AtWill = 1,
        OncePerEncounter = 2,
        TwoPerEncounter = 3,
        ThreePerEncounter = 4,
        FourPerEncounter = 5,
        Daily = 12,
    };

    CreaturePower() = default;
    virtual ~CreaturePower() = default;
    CreaturePower(const CreaturePower &) = default;
    CreaturePower &operator=(const CreaturePower &) = default;

    QString header() const { return current.text; }
    // A single leading blank is dropped, from the caller's text as well.
    void setHeader(QString &text);
    void setHeaderLine(const QString &prefix, const QString &title);

    bool isLimitedUse() const;
    int usesPerEncounter() const;
    bool isExpended() const;
    int usesSpent() const;
    static int usesSpentForState(int state);
    void markUsed(bool used);
    void resetUsage() { usageState = 0; }
    void toggleBasicAttack();

    int targetKind(int list) const;
    int minTargets(int list) const;
    int requiredTargets(int list) const;
    int maxTargets(int list) const;

    bool isChanged() const;
    void setBaseline() { baseline = current; }
    void copyHeaders(const CreaturePower &other);
    void mergeChanges(const CreaturePower &other);
    void clear();

    int status = StatPower;
    QString name;
    int usageState = 0;
    PowerHeader baseline;
    PowerHeader current;

private:
    bool hasSeveralUses() const;
};
