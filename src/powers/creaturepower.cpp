/*
 * Works out what a power's header and usage state mean: uses spent, target counts, and whether the
 * user has changed anything. Edits go to the current header, while the baseline stays as the
 * reference that isChanged() and mergeChanges() compare with. The usage state packs two facts into
 * one number: the count of uses spent, and whether the last one has just been made (odd) or lies
 * further back (even). usageStateAfter() moves through these states, and isExpended() and
 * usesSpent() read them.
 */
#include "powers/creaturepower.h"

namespace {

constexpr int LastUsage = 12;
// State 8 stands for four uses spent, the last of them no longer fresh.
constexpr int LastCountedState = 8;

QString joinedLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

// Takes a field over from other's current header where other changed it against its own
// baseline, so that edits made here survive a fresh import of the power.
template<typename T>
void mergeField(T &mine, const T &theirs, const T &theirBaseline)
{
    // If their text went from "a" to "b", mine becomes "b" whatever it was; if theirs still equals
    // their baseline, mine stays.
    if (theirs != theirBaseline)
        mine = theirs;
}

void mergeRange(TargetRange &mine, const TargetRange &theirs, const TargetRange &theirBaseline)
{
    mergeField(mine.who, theirs.who, theirBaseline.who);
    mergeField(mine.min, theirs.min, theirBaseline.min);
    mergeField(mine.max, theirs.max, theirBaseline.max);
}

} // namespace

bool TargetRange::operator==(const TargetRange &other) const
{
    return who == other.who && min == other.min && max == other.max;
}

bool PowerHeader::operator==(const PowerHeader &other) const
{
    return text == other.text && flavor == other.flavor && description == other.description
        && attackType == other.attackType && action == other.action && usage == other.usage
        && hit == other.hit && miss == other.miss && effect == other.effect;
}

const TargetRange &PowerHeader::range(PowerProgram::List list) const
{
    // Hit leaves the switch for the shared return at the end, so that a value outside the enum
    // also yields a valid reference.
    switch (list) {
    case PowerProgram::List::Hit:
        break;
    case PowerProgram::List::Miss:
        return miss;
    case PowerProgram::List::Effect:
        return effect;
    }
    return hit;
}

void CreaturePower::setHeader(QString &text)
{
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    current.text = text;
}

void CreaturePower::setHeaderLine(const QString &prefix, const QString &title)
{
    QString line;
    if (!prefix.isEmpty())
        line = QStringLiteral("(%1) ").arg(prefix);
    if (!title.isEmpty())
        line += QStringLiteral("&bull; <b>%1</b>").arg(title);
    current.text = line;
}

bool CreaturePower::isLimitedUse() const
{
    // The whole span from 2 to 12 counts as limited, including the codes that have no enumerator.
    return current.usage >= OncePerEncounter && current.usage <= LastUsage;
}

bool CreaturePower::hasSeveralUses() const
{
    return current.usage >= TwoPerEncounter && current.usage <= FourPerEncounter;
}

int CreaturePower::usesPerEncounter() const
{
    // The codes for several uses lie one above their count: TwoPerEncounter is 3 and gives 2.
    // Other powers count as having one use.
    return hasSeveralUses() ? current.usage - 1 : 1;
}

// Odd states from 1 to 7 mean the last use has just been made.
bool CreaturePower::isExpended() const
{
    return isLimitedUse() && usageState >= 1 && usageState <= 7 && usageState % 2 == 1;
}

int CreaturePower::usesSpent() const
{
    return usesSpentForState(usageState);
}

int CreaturePower::usesSpentForState(int state)
{
    if (state < 0 || state > LastCountedState)
        return 5;
    // An odd state and the even one after it give the same count: 1 and 2 give 1, 3 and 4 give 2,
    // 7 and 8 give 4. State 0 gives 0.
    return (state + 1) / 2;
}

int CreaturePower::usageStateAfter(bool used) const
{
    // Powers without several uses know just 1 for spent and 0 for ready, so clearing the mark
    // gives the use back.
    if (!hasSeveralUses())
        return used && isLimitedUse() ? 1 : 0;
    if (used) {
        if (usageState == 0)
            return 1;
        // Moves to the next odd state: 1 and 2 both go to 3, 3 and 4 to 5. From 7 or 8 the formula
        // gives 9, which is cut to 7.
        if (usageState >= 1 && usageState <= LastCountedState)
            return qMin((usageState + 1) / 2 * 2 + 1, 7); // one more use; four at most
        return usageState;
    }
    // Clearing the mark on a power with several uses does not give a use back: 3 becomes 4, still
    // two uses spent, but isExpended() turns false.
    if (usageState >= 1 && usageState <= 7 && usageState % 2 == 1)
        return usageState + 1;
    return usageState;
}

void CreaturePower::toggleBasicAttack()
{
    const int type = current.attackType;
    if (type < MeleeBasic || type > Close)
        return;
    // Each basic type is odd and its plain partner the even number after it, so 3 and 4 swap, as
    // do 9 and 10.
    current.attackType = type % 2 == 1 ? type + 1 : type - 1;
}

int CreaturePower::targetKind(PowerProgram::List list) const
{
    const int who = current.range(list).who;
    return who == 0 ? 1 : who;
}

int CreaturePower::minTargets(PowerProgram::List list) const
{
    const int min = current.range(list).min;
    // Unless the range says otherwise, a hit needs one target, while miss and effect lists need
    // none.
    if (min == TargetRange::Unset)
        return list == PowerProgram::List::Hit ? 1 : 0;
    return min;
}

int CreaturePower::requiredTargets(PowerProgram::List list) const
{
    const int min = minTargets(list);
    // Many is a marker and not a count to be reached, so it demands no targets.
    return min == TargetRange::Many ? 0 : min;
}

int CreaturePower::maxTargets(PowerProgram::List list) const
{
    const int max = current.range(list).max;
    return max == TargetRange::Unset ? TargetRange::Many : max;
}

bool CreaturePower::isChanged() const
{
    if (status == UserPower)
        return true;
    if (current.attackType != baseline.attackType || current.action != baseline.action
        || current.usage != baseline.usage || current.hit != baseline.hit
        || current.miss != baseline.miss || current.effect != baseline.effect)
        return true;
    if (program.hasSteps())
        return true;
    // Descriptions are compared as joined text, so the same lines split differently over the list
    // do not count as a change.
    return current.text != baseline.text || current.flavor != baseline.flavor
        || joinedLines(current.description) != joinedLines(baseline.description);
}

void CreaturePower::copyHeaders(const CreaturePower &other)
{
    status = other.status;
    name = other.name;
    usageState = other.usageState;
    baseline = other.baseline;
    current = other.current;
}

void CreaturePower::mergeChanges(const CreaturePower &other)
{
    const PowerHeader &theirs = other.current;
    const PowerHeader &theirBaseline = other.baseline;
    mergeField(current.text, theirs.text, theirBaseline.text);
    mergeField(current.flavor, theirs.flavor, theirBaseline.flavor);
    if (joinedLines(theirs.description) != joinedLines(theirBaseline.description))
        current.description = theirs.description;
    mergeField(current.attackType, theirs.attackType, theirBaseline.attackType);
    mergeField(current.action, theirs.action, theirBaseline.action);
    mergeField(current.usage, theirs.usage, theirBaseline.usage);
    mergeRange(current.hit, theirs.hit, theirBaseline.hit);
    mergeRange(current.miss, theirs.miss, theirBaseline.miss);
    mergeRange(current.effect, theirs.effect, theirBaseline.effect);
    // The program is taken whole, even when other has no steps; name, status, usage state and
    // baseline stay as they are.
    program = other.program;
}

void CreaturePower::clear()
{
    *this = CreaturePower();
}
