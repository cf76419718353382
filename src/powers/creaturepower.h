#pragma once

#include "powers/powerprogram.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class KeyValueReader;
class KeyValueWriter;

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

    const TargetRange &range(PowerProgram::List list) const;
    bool operator==(const PowerHeader &other) const;
};

// One power or action of a creature, or a saved action. The baseline header is the power as it
// came from its stat block or outside file; the current header is what the user sees and edits.
// Only a power whose current header differs from its baseline, or that has steps, needs to be
// written to the creature's own section. Copying a power clones its program's steps.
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
    void markUsed(bool used) { usageState = usageStateAfter(used); }
    // The usage state markUsed(used) leaves, the power left as it is.
    int usageStateAfter(bool used) const;
    void resetUsage() { usageState = 0; }
    void toggleBasicAttack();

    int targetKind(PowerProgram::List list) const;
    int minTargets(PowerProgram::List list) const;
    int requiredTargets(PowerProgram::List list) const;
    int maxTargets(PowerProgram::List list) const;
    void refreshSteps(bool roll) { program.refreshSteps(roll); }

    bool isChanged() const;
    void setBaseline() { baseline = current; }
    // Everything but the program.
    void copyHeaders(const CreaturePower &other);
    // Takes the header fields that other changed against its own baseline, and other's program.
    void mergeChanges(const CreaturePower &other);
    void clear();

    // The power's record of key=value text: its name, the header fields that differ from the
    // baseline, and its steps. The name key is "action" when asAction is set, else "power".
    void write(KeyValueWriter &writer, bool asAction) const;
    QByteArray toText(const char *separator, bool asAction) const;
    // Reads a record after its name line onto this power: the header fields it names change,
    // its steps replace the program's. Stops, rewound, at the first key of no power record.
    void read(KeyValueReader &reader);

    // The one-line rich-text title of the displays; highlighted underlines it, a spent power is
    // struck out.
    QString titleHtml(bool highlighted) const;
    // The uses made of a power with several uses per encounter, empty for the others.
    QString usesText() const;
    // Who the result list may be applied to.
    QString targetText(PowerProgram::List list) const;

    int status = StatPower;
    int usageState = 0;
    QString name;
    PowerHeader baseline;
    PowerHeader current;
    PowerProgram program;

private:
    bool hasSeveralUses() const;
};
