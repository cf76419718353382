/*
 * Turns the values of a monster XML document into a creature record and its powers. Each value is
 * matched by its element path, first against the rows of the monster, then those of a power, then
 * those of an attack. Pieces that belong together, such as a skill's number and name, wait in
 * members until the completing element arrives. A result's end appends its line, an attack's end
 * inserts the attack line above its results, and a power's end stores the power and clears what
 * was collected for it. Finally end() composes type and role and closes the record.
 */
#include "creaturexml/monsterxmlhandler.h"

#include "core/textutil.h"
#include "datafiles/portraits.h"
#include "powers/powertexts.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

// OtherAction and AuraAttack are both 11 but go into different fields, action and attackType, so
// neither can stand in for the other.
constexpr int TraitAction = 4;
constexpr int TriggeredAction = 9;
constexpr int OtherAction = 11;
constexpr int AuraAttack = 11;
// A recharge power whose number is not known; rechargeText gives the numbers 2 to 6 the codes 7 to
// 11.
constexpr int RechargeUsage = 6;

// Both the label of a line without a name and the attack name finishResult compares with, so a
// change here affects both.
const QString Attack = QStringLiteral("Attack");

// Rows that begin with "/" name the whole path; the others match its ending, which leaves the
// outer elements free.
bool matches(const QString &path, QLatin1String row)
{
    return row.startsWith(QLatin1Char('/')) ? path == row : path.endsWith(row);
}

// The path ends with these names, one right after the other.
bool endsWithParts(QStringView path, std::initializer_list<QLatin1String> parts)
{
    // Works from the last part back and cuts each matched part off the view, so the parts have to
    // touch. A path ending in "MonsterAttack/Hit/Name/" does not match the parts "MonsterAttack/"
    // and "Name/", since "Hit/" is left at the end.
    for (auto part = std::rbegin(parts); part != std::rend(parts); ++part) {
        if (!path.endsWith(*part))
            return false;
        path.chop(part->size());
    }
    return true;
}

// Lets the hit, effect and miss elements of an attack share one set of rows.
bool endsWithResult(const QString &path, QLatin1String head, QLatin1String tail)
{
    for (const char *result : {"Hit/", "Effect/", "Miss/"}) {
        if (endsWithParts(path, {head, QLatin1String(result), tail}))
            return true;
    }
    return false;
}

// Only positive numbers get a sign added: 3 gives "+3", 0 gives "0" and -2 gives "-2".
QString signedNumber(int n)
{
    return n >= 1 ? QStringLiteral("+%1").arg(n) : QString::number(n);
}

QString skillText(const QString &name, int n)
{
    return name + QLatin1Char(' ') + signedNumber(n);
}

// An empty value or "0" gives an empty text, "2" becomes "+2", and a value that is no number is
// kept as written.
QString savingThrowText(const QString &value)
{
    if (value.isEmpty() || value == QLatin1String("0"))
        return QString();
    bool isNumber = false;
    const int n = value.toInt(&isNumber);
    return isNumber ? signedNumber(n) : value;
}

// Keeps these two words out of the role text; the comparison is exact, including case.
bool isRoleWord(const QString &value)
{
    return value != QLatin1String("Standard") && value != QLatin1String("No Role");
}

// Copies only what the old range has set: a who of 0 or an Unset min keeps the new value. The test
// of min also covers max, so the two are copied as a pair.
void takeOverRange(TargetRange &range, const TargetRange &old)
{
    if (old.who != 0)
        range.who = old.who;
    if (old.min != TargetRange::Unset) {
        range.min = old.min;
        range.max = old.max;
    }
}

} // namespace

// Leaves data alone, because it already holds the record the caller seeded, whose powers
// finishPower looks up by name.
void MonsterXmlHandler::begin()
{
    isLeader = false;
    number = 0;
    resetPower();
    quantity = 0;
}

// Power rows are tried only when no monster row matched. Trimming here spares the exact
// comparisons further down from surrounding white space. The result is true even for a path that
// no row knows.
bool MonsterXmlHandler::handleValue(const QString &path, const QString &rawValue)
{
    const QString value = rawValue.trimmed();
    if (!readMonsterValue(path, value))
        readPowerValue(path, value);
    return true;
}

bool MonsterXmlHandler::readMonsterValue(const QString &path, const QString &value)
{
    const auto row = [&path](const char *literal) { return matches(path, QLatin1String(literal)); };
    // A value that is not a whole number gives 0, and the number rows then store that 0.
    const int n = value.toInt();

    if (row("Monster/Name/")) {
        data.group = value;
    } else if (row("Monster/PortraitFile/")) {
        data.portraitFile = value;
        data.portrait = loadPortrait(value, dataFolder);
    } else if (row("Monster/Brannock/")) {
        // Only kept for now: finishRecord applies it after the last element, so it also overrides
        // values that stand later in the document.
        ownSection = value;
    } else if (row("Monster/Level/")) {
        data.level = n;
    } else if (row("Monster/Experience/FinalValue")) {
        data.xp = n;
    } else if (row("Monster/GroupRole/") || row("Monster/GroupRole/ReferencedObject/Name/")) {
        // The group role goes straight into the record while the role waits in roleText, so end()
        // can put the role behind it whichever was read first.
        if (isRoleWord(value))
            data.role = joinText(data.role, value, QStringLiteral(" "));
    } else if (row("Monster/Role/ReferencedObject/Name/")) {
        if (isRoleWord(value))
            roleText = joinText(roleText, value, QStringLiteral(" "));
    } else if (row("Monster/IsLeader/")) {
        isLeader = value == QLatin1String("true");
    } else if (row("Monster/Size/ReferencedObject/Name/")) {
        // Size, origin and type wait for end(), which joins them in a fixed order whatever their
        // order in the document.
        sizeName = value;
    } else if (row("Monster/Origin/ReferencedObject/Name/")) {
        originName = value;
    } else if (row("Monster/Type/ReferencedObject/Name/")) {
        typeName = value;
    } else if (row("Monster/Keywords/ObjectReference/ReferencedObject/Name/")) {
        keywords = joinText(keywords, value, QStringLiteral(", "));
    } else if (row("Monster/Resistances/CreatureSusceptibility/ReferencedObject/Name/")
               || row("Monster/Weaknesses/CreatureSusceptibility/ReferencedObject/Name/")) {
        susceptibility = joinText(susceptibility, value, QStringLiteral(" "));
    } else if (row("Monster/Resistances/CreatureSusceptibility/Amount/FinalValue")
               || row("Monster/Weaknesses/CreatureSusceptibility/Amount/FinalValue")) {
        // The amount goes in front of the name whichever came first: 5 and "fire" give "5 fire".
        susceptibility = joinText(value, susceptibility, QStringLiteral(" "));
    } else if (row("/Monster/Resistances/CreatureSusceptibility/#end")) {
        // The entry is complete only at its element's end. Clearing it afterwards keeps it out of
        // the next one, so "5 fire" and "10 cold" become "5 fire, 10 cold".
        data.resist = joinText(data.resist, susceptibility, QStringLiteral(", "));
        susceptibility.clear();
    } else if (row("/Monster/Weaknesses/CreatureSusceptibility/#end")) {
        data.vulnerable = joinText(data.vulnerable, susceptibility, QStringLiteral(", "));
        susceptibility.clear();
    } else if (row("/Monster/Immunities/ObjectReference/ReferencedObject/Name/")) {
        data.immune = joinText(data.immune, value, QStringLiteral(", "));
    } else if (row("Monster/Initiative/FinalValue")) {
        data.initiativeBonus = n;
    } else if (row("Monster/Skills/Values/SkillNumber/FinalValue")
               || row("Monster/Defenses/Values/SimpleAdjustableNumber/FinalValue")
               || row("Monster/AbilityScores/Values/AbilityScoreNumber/FinalValue")) {
        number = n;
    } else if (row("Monster/Skills/Values/SkillNumber/Name/")) {
        readSkill(value);
    } else if (row("Monster/Senses/ObjectReference/ReferencedObject/Name/")) {
        // Replaces the vision read so far, while the SenseReference row further down adds to it.
        data.vision = value;
    } else if (row("Monster/HitPoints/FinalValue")) {
        data.maxHitPoints = n;
    } else if (row("Monster/ActionPoints/FinalValue")) {
        data.actionPoints = n;
    } else if (row("Monster/Defenses/Values/SimpleAdjustableNumber/Name/")) {
        readDefence(value);
    } else if (row("Monster/Senses/SenseReference/ReferencedObject/Name/")) {
        data.vision = joinText(data.vision, value, QStringLiteral(", "));
    } else if (row("Monster/AbilityScores/Values/AbilityScoreNumber/Name/")) {
        readAbilityScore(value);
    } else if (row("Monster/Alignment/ReferencedObject/Name/")) {
        data.alignment = value;
    } else if (row("Monster/Languages/ObjectReference/ReferencedObject/Name/")) {
        data.languages = joinText(data.languages, value, QStringLiteral(", "));
    } else if (row("Monster/Items/ItemAndQuantity/Quantity/")) {
        quantity = n;
    } else if (row("Monster/Items/ItemAndQuantity/Item/ReferencedObject/Name/")) {
        addItem(value);
    } else if (row("Monster/LandSpeed/FinalValue") || row("Monster/LandSpeed/Speed/FinalValue")) {
        // The land speed leads, whenever the other speeds were read.
        data.speed = joinText(value, data.speed, QStringLiteral(", "));
    } else if (row("Monster/LandSpeed/Details/")
               || row("Monster/Speeds/CreatureSpeed/Speed/FinalValue")
               || row("Monster/Speeds/CreatureSpeed/Details/")) {
        // Joined with a space because it belongs to the speed named last; a name starts a new
        // entry after a comma. Land speed 6, then "fly", then 8 give "6, fly 8".
        data.speed = joinText(data.speed, value, QStringLiteral(" "));
    } else if (row("Monster/Speeds/CreatureSpeed/ReferencedObject/Name/")) {
        data.speed = joinText(data.speed, value, QStringLiteral(", "));
    } else if (row("Monster/SavingThrows/MonsterSavingThrow/FinalValue")) {
        data.savingThrows = savingThrowText(value);
    } else {
        // Tells handleValue to try the power rows.
        return false;
    }
    return true;
}

// A skill's, defence's or ability's number arrives with its element's start, ahead of the Name
// child that says what it belongs to.
void MonsterXmlHandler::readSkill(const QString &name)
{
    // Perception and Insight have fields of their own; other skills join the list, as in "Stealth
    // +9; Athletics +5".
    if (name == QLatin1String("Perception"))
        data.perception = number;
    else if (name == QLatin1String("Insight"))
        data.insight = number;
    else
        data.skills = joinText(data.skills, skillText(name, number), QStringLiteral("; "));
}

void MonsterXmlHandler::readDefence(const QString &name)
{
    // A name other than these four changes nothing.
    if (name == QLatin1String("AC"))
        data.armourClass = number;
    else if (name == QLatin1String("Fortitude"))
        data.fortitude = number;
    else if (name == QLatin1String("Reflex"))
        data.reflex = number;
    else if (name == QLatin1String("Will"))
        data.will = number;
}

void MonsterXmlHandler::readAbilityScore(const QString &name)
{
    // The pointers lead into data, so the loop below writes the score straight into the record.
    const std::pair<const char *, AbilityScore *> abilities[] = {
        {"Strength", &data.strength},         {"Dexterity", &data.dexterity},
        {"Wisdom", &data.wisdom},             {"Constitution", &data.constitution},
        {"Intelligence", &data.intelligence}, {"Charisma", &data.charisma},
    };
    for (const auto &[abilityName, ability] : abilities) {
        if (name == QLatin1String(abilityName))
            ability->score = number;
    }
}

void MonsterXmlHandler::addItem(const QString &name)
{
    // The quantity must have been read before the item's name: 3 gives "Arrow x3", while 1 or none
    // adds no count.
    data.equipment = joinText(data.equipment, name, QStringLiteral(", "));
    if (quantity > 1)
        data.equipment += QStringLiteral(" x%1").arg(quantity);
    // Without this, an item that has no quantity would take over the count of the item before it.
    quantity = 0;
}

// Composes the texts whose parts could come in any order, such as "Medium natural humanoid
// (undead)" and "Elite Brute (Leader)". A named power still being collected is stored by
// finishPower, which has to run before finishRecord fixes the unchanged state of the powers and
// applies the own section.
void MonsterXmlHandler::end()
{
    data.type = joinText(data.type, sizeName, QStringLiteral(" "));
    data.type = joinText(data.type, originName.toLower(), QStringLiteral(" "));
    data.type = joinText(data.type, typeName.toLower(), QStringLiteral(" "));
    if (!keywords.isEmpty())
        data.type += QStringLiteral(" (%1)").arg(keywords);
    if (isLeader)
        roleText = joinText(roleText, QStringLiteral("(Leader)"), QStringLiteral(" "));
    data.role = joinText(data.role, roleText, QStringLiteral(" "));
    finishPower();
    finishRecord();
}

// Collects one power or trait at a time; nothing reaches the record until finishPower runs at the
// element's end. Paths that match no row here are handed on to the attack rows.
void MonsterXmlHandler::readPowerValue(const QString &path, const QString &value)
{
    const auto row = [&path](const char *literal) { return matches(path, QLatin1String(literal)); };
    PowerHeader &header = power.current;

    if (row("Monster/Powers/MonsterPower/Name/")) {
        power.name = value;
    } else if (row("Monster/Powers/MonsterTrait/Name/")) {
        power.name = value;
        header.action = TraitAction;
    } else if (row("Monster/Powers/MonsterTrait/Details/")) {
        header.description.append(value);
    } else if (row("Monster/Powers/MonsterTrait/Range/FinalValue")) {
        // Only a positive range makes the trait an aura; 5 puts "Aura 5" where other powers show
        // their usage.
        if (value.toInt() > 0) {
            header.attackType = AuraAttack;
            usageText = QStringLiteral("<b>Aura %1</b>").arg(value);
        }
    } else if (row("/Monster/Powers/MonsterTrait/#end")
               || row("/Monster/Powers/MonsterPower/#end")) {
        finishPower();
    } else if (row("Monster/Powers/MonsterPower/Type/")) {
        const std::pair<const char *, int> types[] = {
            {"Melee", 4}, {"Weapon", 1}, {"Ranged", 6}, {"Area", 8}, {"Close", 10}, {"Aura", 11},
        };
        // The type has to match exactly; an unknown one leaves the attack type as it was.
        for (const auto &[type, code] : types) {
            if (value == QLatin1String(type))
                header.attackType = code;
        }
    } else if (row("Monster/Powers/MonsterTrait/Keywords/ObjectReference/ReferencedObject/Name/")
               || row("Monster/Powers/MonsterPower/Keywords/ObjectReference/ReferencedObject/"
                      "Name/")) {
        powerKeywords = joinText(powerKeywords, value, QStringLiteral(", "));
    } else if (row("Monster/Powers/MonsterPower/IsBasic/")) {
        isBasic = value == QLatin1String("true");
    } else if (row("Monster/Powers/MonsterPower/Action/")) {
        readAction(value);
    } else if (row("Monster/Powers/MonsterPower/Usage/")) {
        readUsage(value);
    } else if (row("Monster/Powers/MonsterPower/UsageDetails/")) {
        readUsageDetails(value);
    } else if (row("Monster/Powers/MonsterPower/Trigger/")) {
        // linesAhead is the index at which the next attack line is inserted. Without this step the
        // attack line would land above the trigger.
        ++linesAhead;
        // Overrides an action code read earlier; an Action element that follows sets it again.
        header.action = TriggeredAction;
        header.description.append(QStringLiteral("<i>Trigger:</i> %1").arg(value));
    } else if (row("Monster/Powers/MonsterPower/Requirements/")) {
        ++linesAhead;
        // Goes to the front, so the requirement stands above the trigger even when it is read
        // later.
        header.description.prepend(QStringLiteral("<i>Requirement:</i> %1").arg(value));
    } else {
        readAttackValue(path, value);
    }
}

// Joins the pieces of the attack line in reading order: "Melee 1", "one creature", 8 and "AC" give
// "Melee 1 (one creature); +8 vs. AC". Results are collected separately, because they end before
// the attack that holds them.
void MonsterXmlHandler::readAttackValue(const QString &path, const QString &value)
{
    const QLatin1String attack("Monster/Powers/MonsterPower/Attacks/MonsterAttack/");
    const auto row = [&](const char *tail) {
        return endsWithParts(path, {attack, QLatin1String(tail)});
    };
    const auto resultRow = [&](const char *tail) {
        return endsWithResult(path, attack, QLatin1String(tail));
    };

    if (row("Name/")) {
        attackName = value;
    } else if (row("Range/") || row("Description/")) {
        attackText = joinText(attackText, value, QStringLiteral("; "));
    } else if (row("Targets/")) {
        attackText = joinText(attackText, QStringLiteral("(%1)").arg(value), QStringLiteral(" "));
    } else if (row("AttackBonuses/MonsterPowerAttackNumber/FinalValue")) {
        attackText = joinText(attackText, QStringLiteral("+%1").arg(value), QStringLiteral("; "));
    } else if (row("AttackBonuses/MonsterPowerAttackNumber/Defense/ReferencedObject/"
                   "DefenseName/")) {
        attackText = joinText(attackText, QStringLiteral("vs. %1").arg(value), QStringLiteral(" "));
    } else if (resultRow("Name/")) {
        resultName = value;
    } else if (resultRow("Damage/Expression/") || resultRow("Description/")) {
        resultText = joinText(resultText, value, QStringLiteral(" "));
    } else if (resultRow("#end")) {
        finishResult();
    } else if (row("Effect/FailedSavingThrows/MonsterAttackEntry/Description/")) {
        addFailedSave(value);
    } else if (row("#end")) {
        finishAttack();
    }
}

// Keeps the text for the line labels and looks for the code's word anywhere in it, ignoring case.
// "Immediate Interrupt" gives 9, "Move or Standard" gives 5 because standard is listed first, and
// a text with none of the words gives OtherAction.
void MonsterXmlHandler::readAction(const QString &value)
{
    actionText = value;
    power.current.action = codeOfFirstWord(value,
                                           {{"standard", 5},
                                            {"move", 6},
                                            {"minor", 7},
                                            {"free", 8},
                                            {"opportunity", 9},
                                            {"interrupt", 9},
                                            {"reaction", 9},
                                            {"trait", 4},
                                            {"aura", 4}},
                                           OtherAction);
}

void MonsterXmlHandler::readUsage(const QString &value)
{
    int &usage = power.current.usage;
    const std::pair<const char *, int> usages[] = {
        {"Encounter", 2}, {"2/Encounter", 3}, {"3/Encounter", 4}, {"4/Encounter", 5},
    };
    // Compares whole values, so "Encounter" does not catch "2/Encounter". A usage that is not
    // known leaves the code as it was but is still shown as text.
    const auto known = std::find_if(std::begin(usages), std::end(usages), [&value](const auto &entry) {
        return value == QLatin1String(entry.first);
    });
    if (known != std::end(usages))
        usage = known->second;
    else if (value.compare(QLatin1String("at-will"), Qt::CaseInsensitive) == 0)
        usage = CreaturePower::AtWill;

    const QString recharge = QStringLiteral("Recharge");
    if (value.startsWith(recharge)) {
        // Set ahead of rechargeText, which changes the code only for a number above 1. If the code
        // stays at 6, readUsageDetails knows that the number may still come.
        usage = RechargeUsage;
        usageText = rechargeText(textAfterFirst(value, recharge));
    } else {
        usageText = QStringLiteral("<b>%1</b>").arg(value);
    }
}

// The details can supply the number a bare "Recharge" lacked: 5 turns code 6 into 10 and rebuilds
// the text. Once the number is known, details are only added behind the usage text.
void MonsterXmlHandler::readUsageDetails(const QString &value)
{
    int &usage = power.current.usage;
    if (value == QLatin1String("2/Encounter")) {
        usage = CreaturePower::TwoPerEncounter;
        usageText = joinText(usageText, value, QStringLiteral(" "));
    } else if (usage == RechargeUsage) {
        usageText = rechargeText(value);
    } else {
        usageText = joinText(usageText, value, QStringLiteral(" "));
    }
}

// A recharge number beyond the die has no usage code of its own; it stays a recharge power
// whose number is not known.
QString MonsterXmlHandler::rechargeText(const QString &text)
{
    bool isNumber = false;
    const int n = text.trimmed().toInt(&isNumber);
    if (!isNumber)
        return QStringLiteral("<b>Recharge</b> %1").arg(text);
    // The numbers 2 to 6 give the codes 7 to 11, so 5 gives 10; a number below 2 leaves the code
    // alone. This has to come first, because the dice are made from the code.
    if (n > 1)
        power.current.usage = n <= 6 ? n + 5 : RechargeUsage;
    return QStringLiteral("<b>Recharge</b>") + rechargeDiceHtml(power.current.usage);
}

// One labelled description line; the texts it uses are emptied. The action goes into the label
// only for actions that are not taken on the creature's own turn.
QString MonsterXmlHandler::attackLine(QString &name, QString &details, QString *action)
{
    if (name.isEmpty())
        name = Attack;
    const int code = power.current.action;
    // The codes readAction gives to standard, move and minor actions.
    const bool ownTurn = code == 5 || code == 6 || code == 7;
    // All texts go in through one arg call, so a "%1" inside the details is not taken for a
    // placeholder.
    const QString line = action && !action->isEmpty() && !ownTurn
        ? QStringLiteral("<i>%1 (%2):</i> %3").arg(name, *action, details)
        : QStringLiteral("<i>%1:</i> %2").arg(name, details);
    name.clear();
    details.clear();
    // Emptied even when the label left it out, so that a later line of the power does not repeat
    // it.
    if (action)
        action->clear();
    return line;
}

// The name belongs to this result only: a result without a Name element is labelled "Attack",
// not after the result before it.
void MonsterXmlHandler::finishResult()
{
    QStringList &lines = power.current.description;
    // A result of an attack named plainly "Attack" leaves the action to the attack line.
    if (!resultText.isEmpty()) {
        // Under any other attack name the result takes the action, since it ends before its
        // attack, and the attack line then shows none.
        QString *action = attackName == Attack ? nullptr : &actionText;
        lines.append(attackLine(resultName, resultText, action));
    }
    // Added below the result's line, and also when the result itself had no text.
    lines += failedSaves;
    failedSaves.clear();
    resultName.clear();
}

// The number of entries already waiting picks the ordinal, so counting starts again after each
// result; from the eleventh on the label is "n'th".
void MonsterXmlHandler::addFailedSave(const QString &text)
{
    static const char *const ordinals[] = {"First", "Second",  "Third",  "Fourth", "Fifth",
                                           "Sixth", "Seventh", "Eighth", "Ninth",  "Tenth"};
    const qsizetype count = failedSaves.size();
    const QString ordinal = count < qsizetype(std::size(ordinals)) ? QLatin1String(ordinals[count])
                                                                   : QStringLiteral("n'th");
    QString html = text;
    // The description is HTML, where a plain line break would show only as a space.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    failedSaves.append(QStringLiteral("<i>%1 Failed Saving Throw:</i> %2").arg(ordinal, html));
}

// The attack line goes ahead of the result lines of its attack, after the requirement and
// trigger lines and after the lines of any attack before it.
void MonsterXmlHandler::finishAttack()
{
    QStringList &lines = power.current.description;
    // With a trigger line, linesAhead is 1 and the hit and miss lines already follow it. Inserting
    // at 1 gives trigger, attack, hit, miss, and the next attack's line then goes in at 4.
    if (!attackText.isEmpty())
        lines.insert(linesAhead, attackLine(attackName, attackText, &actionText));
    // Needed for an attack without text, where attackLine was not called to clear the name.
    attackName.clear();
    linesAhead = int(lines.size());
}

// A power without a name is dropped with everything collected for it, so that nothing of it
// reaches the next power.
void MonsterXmlHandler::finishPower()
{
    if (power.name.isEmpty()) {
        resetPower();
        return;
    }
    PowerHeader &header = power.current;
    // Waits until the power is complete, because the type and the IsBasic element may come in
    // either order.
    if (isBasic)
        header.attackType = basicAttackType(header.attackType);
    QString headerText;
    if (!usageText.isEmpty())
        headerText = QChar(0x2022) + QLatin1Char(' ') + usageText;
    // The keywords end up ahead of the bullet and the usage, as in "(Fire) • At-Will".
    if (!powerKeywords.isEmpty())
        headerText.prepend(QStringLiteral("(%1) ").arg(powerKeywords));
    power.setHeader(headerText);

    // A power of this name already in the record hands its set ranges and its program to the new
    // one. This must happen before storePower, which replaces the old power.
    if (const CreaturePower *old = findPower(data.powers, power.name)) {
        takeOverRange(header.hit, old->current.hit);
        takeOverRange(header.miss, old->current.miss);
        takeOverRange(header.effect, old->current.effect);
        power.program = old->program;
        power.status = CreaturePower::StatPower;
    }
    storePower(power);
    resetPower();
}

// Whatever is collected for a single power has to be cleared here, or it would carry over into the
// next one.
void MonsterXmlHandler::resetPower()
{
    linesAhead = 0;
    failedSaves.clear();
    attackName.clear();
    attackText.clear();
    resultName.clear();
    resultText.clear();
    isBasic = false;
    actionText.clear();
    powerKeywords.clear();
    usageText.clear();
    power = CreaturePower();
}
