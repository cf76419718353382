/*
 * Sorts the document's values by the ending of their path into the creature record and into the
 * one power being read. Related values arrive one at a time, so statValue, elementName and
 * specificId hold the earlier one until the later one comes. A power's texts gather in specifics
 * and become description lines in finishPower, which runs at the next power's name, at the power's
 * close and at the end of the document. Sums and replacements that need the whole document wait
 * for end().
 */
#include "creaturexml/statblockhandler.h"

#include "datafiles/portraits.h"

#include <QFile>
#include <QUrl>

#include <iterator>
#include <utility>

namespace {

// The code readSpecific gives to both "Opportunity" and "Immediate" actions. The two places must
// change together, or finishPower no longer puts the action's text into a line.
constexpr int TriggeredAction = 9;

// The path of element text ends in a slash and that of an attribute does not, so the last
// character of row decides which of the two is matched.
bool endsWith(const QString &path, const char *row)
{
    return path.endsWith(QLatin1String(row));
}

// After a secondary attack the results that follow are the secondary attack's.
int secondaryPart(int part)
{
    switch (part) {
    case StatBlockHandler::Hit:
        return StatBlockHandler::SecondaryHit;
    case StatBlockHandler::Miss:
        return StatBlockHandler::SecondaryMiss;
    case StatBlockHandler::Effect:
        return StatBlockHandler::SecondaryEffect;
    // Special lands here: readSpecific passes only Hit, Miss, Effect and Special.
    default:
        return StatBlockHandler::SecondarySpecial;
    }
}

} // namespace

// end() adds to this field instead of setting it, so a file without a bonus has to start from
// zero.
void StatBlockHandler::begin()
{
    // The file's "Healing Surge Value" is a bonus on top of a quarter of the hit points.
    data.surgeValue = 0;
}

bool StatBlockHandler::handleValue(const QString &path, const QString &value)
{
    // A path is offered to the character's details first and to the powers only if none of those
    // took it. The answer is true either way, so an unknown path is passed over and does not stop
    // the parse.
    if (!readCharacterValue(path, value))
        readPowerValue(path, value);
    return true;
}

bool StatBlockHandler::readCharacterValue(const QString &path, const QString &value)
{
    // The first ending that fits wins. Numbers are read with toInt, which gives 0 for text that is
    // not a whole number.
    if (endsWith(path, "StatBlock/Stat/value"))
        statValue = value;
    else if (endsWith(path, "CharacterSheet/Brannock/"))
        ownSection = value;
    else if (endsWith(path, "Details/name/"))
        data.name = value.trimmed();
    else if (endsWith(path, "Details/Level/"))
        data.level = value.toInt();
    else if (endsWith(path, "Details/Experience/"))
        data.xp = value.toInt();
    else if (endsWith(path, "Details/Portrait/"))
        readPortrait(value);
    else if (endsWith(path, "RulesElement/name"))
        elementName = value.trimmed();
    else if (endsWith(path, "StatBlock/Stat/alias/name"))
        readStatistic(value);
    else if (endsWith(path, "/RulesElement/type"))
        readRulesElement(value);
    else
        return false;
    return true;
}

// A Stat carries its value ahead of the aliases that name it; every alias known here stores it.
void StatBlockHandler::readStatistic(const QString &alias)
{
    // Speed and Vision below store the text itself and make no use of n.
    const int n = statValue.toInt();
    const std::pair<const char *, int *> numbers[] = {
        {"AC", &data.armourClass},
        {"Fortitude Defense", &data.fortitude},
        {"Reflex Defense", &data.reflex},
        {"Will Defense", &data.will},
        {"Hit Points", &data.maxHitPoints},
        {"Healing Surges", &data.healingSurges},
        {"Initiative", &data.initiativeBonus},
        {"_BaseActionPoints", &data.actionPoints},
        {"Healing Surge Value", &data.surgeValue},
        {"Perception", &data.perception},
        {"Insight", &data.insight},
    };
    // A match does not use up statValue, so a Stat with the value 18 and two aliases, the second
    // being "AC", still puts 18 into armourClass.
    for (const auto &[name, field] : numbers) {
        if (alias == QLatin1String(name))
            *field = n;
    }
    const std::pair<const char *, AbilityScore *> abilities[] = {
        {"Strength", &data.strength},         {"Constitution", &data.constitution},
        {"Dexterity", &data.dexterity},       {"Intelligence", &data.intelligence},
        {"Wisdom", &data.wisdom},             {"Charisma", &data.charisma},
    };
    for (const auto &[name, ability] : abilities) {
        // Only the score is known here, so the modifier is marked as unset and does not keep one
        // that belonged to an earlier score.
        if (alias == QLatin1String(name))
            *ability = {n, Unset::Modifier};
    }
    if (alias == QLatin1String("Speed"))
        data.speed = statValue;
    else if (alias == QLatin1String("Vision"))
        data.vision = statValue;
}

// A rules element's name attribute comes ahead of its type.
void StatBlockHandler::readRulesElement(const QString &type)
{
    // Paragon Path and Epic Destiny are kept aside because they replace the class name and could
    // be overwritten by a Class element that comes later; end() settles which name is shown.
    if (type == QLatin1String("Class"))
        data.className = elementName;
    else if (type == QLatin1String("Role"))
        data.role = elementName;
    else if (type == QLatin1String("Race"))
        data.race = elementName;
    else if (type == QLatin1String("Paragon Path"))
        paragonPath = elementName;
    else if (type == QLatin1String("Epic Destiny"))
        epicDestiny = elementName;
    else if (type == QLatin1String("Language") && !data.languages.contains(elementName))
        data.languages = joinText(data.languages, elementName, QStringLiteral(", "));
    else if (type == QLatin1String("Alignment"))
        data.alignment = elementName;
}

// The builder stores the image as a path or a "file:" URL on the machine it ran on.
void StatBlockHandler::readPortrait(const QString &value)
{
    QString path = value.trimmed();
    if (path.startsWith(QLatin1String("file://")))
        path = QUrl(path).toLocalFile();
    if (!QFile::exists(path))
        return;
    const QString portrait = importPortraitFile(path, dataFolder);
    if (portrait.isEmpty())
        return;
    data.portraitFile = portrait;
    data.portrait = loadPortrait(portrait, dataFolder);
}

void StatBlockHandler::end()
{
    // The later assignment wins: an epic destiny replaces a paragon path, which replaces the
    // class.
    if (!paragonPath.isEmpty())
        data.className = paragonPath;
    if (!epicDestiny.isEmpty())
        data.className = epicDestiny;
    // The division drops the remainder: 47 hit points and a bonus of 2 give 11 + 2 = 13. It waits
    // until here because the bonus and the hit points can come in either order.
    data.surgeValue += data.maxHitPoints / 4;
    // Does nothing if the last power was closed, since finishPower clears the name. It precedes
    // finishRecord so that the last power is already stored by then.
    finishPower();
    finishRecord();
}

void StatBlockHandler::readPowerValue(const QString &path, const QString &value)
{
    if (endsWith(path, "/PowerStats/Power/name")) {
        finishPower();
        startPower(value.trimmed());
    } else if (endsWith(path, "/PowerStats/Power/#end")) {
        finishPower();
    } else if (endsWith(path, "/PowerStats/Power/specific/name")) {
        // Outside a named power there is nothing to collect for, and NoSpecific makes readSpecific
        // drop the text.
        specificId = power.name.isEmpty() ? NoSpecific : specificNumber(value);
    } else if (endsWith(path, "/PowerStats/Power/specific/")) {
        readSpecific(value);
    }
}

// A power the record already holds is read onto a copy of it.
void StatBlockHandler::startPower(const QString &name)
{
    // Starting from a copy lets a known usage and target range survive, because readSpecific and
    // readTarget fill those in only where they are unset.
    if (const CreaturePower *old = findPower(data.powers, name)) {
        power = *old;
        power.status = CreaturePower::StatPower;
    } else {
        power = CreaturePower();
        power.name = name;
    }
    isBasic = false;
    specificId = NoSpecific;
    // Leftovers would count as this power's own: an old SecondaryAttack, for instance, would turn
    // its first Hit into a secondary one.
    specifics.clear();
}

int StatBlockHandler::specificNumber(const QString &name)
{
    // The index is the result, so the order has to follow the enum from Flavor = 0 to Hit = 8:
    // "Attack" stands at index 7, which is AttackSpecific.
    static const char *const names[] = {
        "Flavor", "Power Usage", "Display", "Keywords", "Action Type", "Attack Type", "Target",
        "Attack", "Hit",
    };
    for (int i = 0; i < int(std::size(names)); ++i) {
        if (name == QLatin1String(names[i]))
            return i;
    }
    // Matched anywhere in the name, while the other names have to be equal in full, case included.
    if (name.contains(QLatin1String("Level 21")))
        return Level21;
    static const std::pair<const char *, Specific> laterNames[] = {
        {"Miss", Miss},
        {"Effect", Effect},
        {"Special", Special},
        {"Trigger", Trigger},
        {"Requirement", Requirement},
        {"Power Type", PowerType},
        {"Secondary Target", SecondaryTarget},
        {"Secondary Attack", SecondaryAttack},
    };
    for (const auto &[laterName, number] : laterNames) {
        if (name == QLatin1String(laterName))
            return number;
    }
    return NoSpecific;
}

void StatBlockHandler::readSpecific(const QString &text)
{
    PowerHeader &header = power.current;
    switch (specificId) {
    case NoSpecific:
        return;
    case PowerUsage:
        // Once a usage is set, by the record or by an earlier text, it stays.
        if (header.usage == CreaturePower::NoUsage) {
            header.usage = codeOfFirstWord(text, {{"Daily", 12}, {"Encounter", 2}, {"At-Will", 1}},
                                           header.usage, Qt::CaseSensitive);
        }
        break;
    case Display:
        // Only noted here, because the attack type it changes may not have been read yet;
        // finishPower applies it.
        if (text.contains(QLatin1String("Basic"), Qt::CaseInsensitive))
            isBasic = true;
        break;
    case ActionType:
        // Unlike the usage, an action that is read replaces the one a copied power had.
        header.action = codeOfFirstWord(text,
                                        {{"Standard", 5},
                                         {"Minor", 7},
                                         {"Move", 6},
                                         {"Free", 8},
                                         {"Opportunity", 9},
                                         {"Immediate", 9},
                                         {"No Action", 8}},
                                        4);
        break;
    case AttackType:
        header.attackType = codeOfFirstWord(text,
                                            {{"melee or ranged", 12},
                                             {"melee", 4},
                                             {"ranged", 6},
                                             {"personal", 0},
                                             {"close", 10},
                                             {"area", 8},
                                             {"weapon", 1}},
                                            header.attackType);
        break;
    case Target:
        readTarget(text);
        break;
    case Hit:
    case Miss:
    case Effect:
    case Special:
        // Once a secondary target or attack has been read, a "Hit" (8) is stored as SecondaryHit
        // (18). Under its own number it would overwrite the first attack's Hit, since the map
        // holds one text per number. This relies on the document giving the first attack's results
        // before the secondary parts.
        if (specifics.contains(SecondaryTarget) || specifics.contains(SecondaryAttack))
            specificId = secondaryPart(specificId);
        break;
    default:
        break;
    }
    specifics[specificId] = text.trimmed();
}

// A range the power already has is kept.
void StatBlockHandler::readTarget(const QString &text)
{
    // min guards the number of targets and who guards their kind, so a copied power that has only
    // one of the two still gets the other filled in.
    TargetRange &range = power.current.hit;
    if (range.min == TargetRange::Unset) {
        range.min = 1;
        range.max = codeOfFirstWord(text,
                                    {{"five", 5},
                                     {"four", 4},
                                     {"three", 3},
                                     {"two", 2},
                                     {"one", 1},
                                     {"Each", TargetRange::Many},
                                     {"The", 1}},
                                    range.max);
    }
    if (range.who == 0) {
        range.who = codeOfFirstWord(text,
                                    {{"you and one willing ally", 5},
                                     {"you and one ally", 5},
                                     {"ally", 3},
                                     {"allies", 3},
                                     {"creature", 1},
                                     {"enemy", 2}},
                                    range.who);
    }
}

QString StatBlockHandler::specificText(int number) const
{
    // value() gives an empty string for a missing part without adding it to the map, so the
    // contains() tests elsewhere are not disturbed.
    return specifics.value(number);
}

void StatBlockHandler::addSpecificLine(const QString &label, int number)
{
    if (!specifics.contains(number))
        return;
    // Both texts go in with one arg() call, so a "%1" inside the document's own text is not taken
    // for a placeholder.
    power.current.description.append(
        QStringLiteral("<i>%1:</i> %2").arg(label, specifics.value(number)));
}

void StatBlockHandler::appendPart(QString &text, const QString &part, const QString &separator,
                                  bool inParentheses)
{
    // An empty part adds neither itself nor its separator, which lets callers chain optional
    // parts: "Melee weapon" followed by "One creature" in parentheses gives "Melee weapon (One
    // creature)".
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += separator;
    text += inParentheses ? QStringLiteral("(%1)").arg(part) : part;
}

// The power-card lines: requirement, trigger, attack, hit, miss, effect, special, then the
// secondary attack and its results. A triggered power's action goes into the first labelled
// line that can take it.
void StatBlockHandler::finishPower()
{
    // No name means no power is open: none has started, or the last one is already finished.
    if (power.name.isEmpty())
        return;
    PowerHeader &header = power.current;
    power.setHeaderLine(specificText(Keywords), specificText(PowerUsage));
    if (isBasic)
        header.attackType = basicAttackType(header.attackType);
    QString actionText;
    // For other actions the text stays empty, and appendPart then adds no parentheses.
    if (header.action == TriggeredAction && specifics.contains(ActionType))
        actionText = specificText(ActionType);
    header.flavor = specificText(Flavor);
    // A copied power brings its old lines along, which would otherwise stand ahead of the new
    // ones.
    header.description.clear();

    addSpecificLine(QStringLiteral("Requirement"), Requirement);
    addSpecificLine(QStringLiteral("Trigger"), Trigger);
    QString details;
    appendPart(details, specificText(AttackType), QStringLiteral(" "), false);
    appendPart(details, specificText(Target), QStringLiteral(" "), true);
    appendPart(details, specificText(AttackSpecific), QStringLiteral("; "), false);
    // A full line reads "Attack (Immediate Interrupt): Melee weapon (One creature); Strength vs.
    // AC". The separator passed with details also closes the italics, which is why no line is
    // begun without details.
    if (!details.isEmpty()) {
        QString line = QStringLiteral("<i>Attack");
        appendPart(line, actionText, QStringLiteral(" "), true);
        appendPart(line, details, QStringLiteral(":</i> "), false);
        header.description.append(line);
        // The action is now shown, so the Effect line below must not repeat it.
        actionText.clear();
    }
    // The test comes first because specifics[Hit] would add an empty Hit, and a bare Hit line
    // would follow. With both parts present, "2[W] damage" becomes "2[W] damage Level 21: 4[W]
    // damage".
    if (specifics.contains(Hit))
        appendPart(specifics[Hit], specificText(Level21), QStringLiteral(" Level 21: "), false);
    else
        addSpecificLine(QStringLiteral("Level 21"), Level21);
    addSpecificLine(QStringLiteral("Hit"), Hit);
    addSpecificLine(QStringLiteral("Miss"), Miss);
    if (specifics.contains(Effect)) {
        QString line = QStringLiteral("<i>Effect");
        appendPart(line, actionText, QStringLiteral(" "), true);
        appendPart(line, specificText(Effect), QStringLiteral(":</i> "), false);
        header.description.append(line);
    }
    addSpecificLine(QStringLiteral("Special"), Special);
    // A secondary target shares the line of its attack, as in "(One creature); Dexterity vs.
    // Reflex", and gets a line of its own only when there is no such attack.
    if (specifics.contains(SecondaryAttack)) {
        QString text;
        appendPart(text, specificText(SecondaryTarget), QStringLiteral(" "), true);
        appendPart(text, specificText(SecondaryAttack), QStringLiteral("; "), false);
        header.description.append(QStringLiteral("<i>Secondary Attack:</i> %1").arg(text));
    } else {
        addSpecificLine(QStringLiteral("Secondary Target"), SecondaryTarget);
    }
    // These carry the same labels as the first attack's results; their place after the secondary
    // attack is what tells them apart.
    addSpecificLine(QStringLiteral("Hit"), SecondaryHit);
    addSpecificLine(QStringLiteral("Miss"), SecondaryMiss);
    addSpecificLine(QStringLiteral("Effect"), SecondaryEffect);
    addSpecificLine(QStringLiteral("Special"), SecondarySpecial);

    storePower(power);
    // The empty name marks the power as finished, so that a later call from the next name or from
    // end() does not store it again.
    power.name.clear();
}
