/*
 * Builds the rows of the effect editors' combo boxes from constant tables that pair an English
 * text with a code or signed amount. The tables hold only source texts marked for translation; the
 * translation happens each time a list is built. End conditions take a path of their own, because
 * their text may include the origin's name and their table order also decides which number key
 * picks which duration.
 */
#include "powers/effectchoices.h"

#include "powers/effectvocabulary.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct Row
{
    const char *text;
    int value;
};

// The context must be the one named in the table's QT_TRANSLATE_NOOP marks, otherwise the lookup
// misses and the English text is shown. N is deduced from the array, so a row added to a table
// needs no change here.
template<size_t N>
QList<Choice> translated(const char *context, const Row (&rows)[N])
{
    QList<Choice> choices;
    for (const Row &row : rows)
        choices.append({QCoreApplication::translate(context, row.text), row.value});
    return choices;
}

// Listed alphabetically by the English text, not by kind code, so a row's position says nothing
// about its code: Concealment is at index 2 but has code 26.
const Row Conditions[] = {
    {"", 0},
    {QT_TRANSLATE_NOOP("EffectCondition", "Blinded"), EffectKind::Blinded},
    {QT_TRANSLATE_NOOP("EffectCondition", "Concealment"), EffectKind::Concealment},
    {QT_TRANSLATE_NOOP("EffectCondition", "Dazed"), EffectKind::Dazed},
    {QT_TRANSLATE_NOOP("EffectCondition", "Deafened"), EffectKind::Deafened},
    {QT_TRANSLATE_NOOP("EffectCondition", "Dominated"), EffectKind::Dominated},
    {QT_TRANSLATE_NOOP("EffectCondition", "Grabbed"), EffectKind::Grabbed},
    {QT_TRANSLATE_NOOP("EffectCondition", "Grants Combat Adv."), EffectKind::GrantsCombatAdvantage},
    {QT_TRANSLATE_NOOP("EffectCondition", "Helpless"), EffectKind::Helpless},
    {QT_TRANSLATE_NOOP("EffectCondition", "Hidden"), EffectKind::Hidden},
    {QT_TRANSLATE_NOOP("EffectCondition", "Immobilized"), EffectKind::Immobilized},
    {QT_TRANSLATE_NOOP("EffectCondition", "Insubstantial"), EffectKind::Insubstantial},
    {QT_TRANSLATE_NOOP("EffectCondition", "Marked"), EffectKind::Marked},
    {QT_TRANSLATE_NOOP("EffectCondition", "Partial Cover"), EffectKind::PartialCover},
    {QT_TRANSLATE_NOOP("EffectCondition", "Petrified"), EffectKind::Petrified},
    {QT_TRANSLATE_NOOP("EffectCondition", "Phasing"), EffectKind::Phasing},
    {QT_TRANSLATE_NOOP("EffectCondition", "Prone"), EffectKind::Prone},
    {QT_TRANSLATE_NOOP("EffectCondition", "Restrained"), EffectKind::Restrained},
    {QT_TRANSLATE_NOOP("EffectCondition", "Slowed"), EffectKind::Slowed},
    {QT_TRANSLATE_NOOP("EffectCondition", "Stunned"), EffectKind::Stunned},
    {QT_TRANSLATE_NOOP("EffectCondition", "Superior Cover"), EffectKind::SuperiorCover},
    {QT_TRANSLATE_NOOP("EffectCondition", "Surprised"), EffectKind::Surprised},
    {QT_TRANSLATE_NOOP("EffectCondition", "Total Concealment"), EffectKind::TotalConcealment},
    {QT_TRANSLATE_NOOP("EffectCondition", "Unconscious"), EffectKind::Unconscious},
    {QT_TRANSLATE_NOOP("EffectCondition", "Weakened"), EffectKind::Weakened},
};

// In the order of the keys that choose them.
const Row EndConditions[] = {
    {QT_TRANSLATE_NOOP("EndCondition", "End special (1)"), EffectDuration::Special},
    {QT_TRANSLATE_NOOP("EndCondition", "End of next turn (2)"), EffectDuration::EndOfOriginsNextTurn},
    {QT_TRANSLATE_NOOP("EndCondition", "Start of next turn (3)"),
     EffectDuration::StartOfOriginsNextTurn},
    {QT_TRANSLATE_NOOP("EndCondition", "Save ends (4)"), EffectDuration::SaveEnds},
    {QT_TRANSLATE_NOOP("EndCondition", "End of encounter (5)"), EffectDuration::EndOfEncounter},
    {QT_TRANSLATE_NOOP("EndCondition", "End of target's next turn (6)"),
     EffectDuration::EndOfTargetsNextTurn},
    {QT_TRANSLATE_NOOP("EndCondition", "Start of target's next turn (7)"),
     EffectDuration::StartOfTargetsNextTurn},
};

// Runs from the largest bonus down to the largest penalty, with 0 between them. The rows without a
// number stand for 1 and -1.
const Row Bonuses[] = {
    {QT_TRANSLATE_NOOP("EffectBonus", "+10 Bonus"), 10},
    {QT_TRANSLATE_NOOP("EffectBonus", "+5 Bonus"), 5},
    {QT_TRANSLATE_NOOP("EffectBonus", "+2 Bonus"), 2},
    {QT_TRANSLATE_NOOP("EffectBonus", "Bonus"), 1},
    {"", 0},
    {QT_TRANSLATE_NOOP("EffectBonus", "Penalty"), -1},
    {QT_TRANSLATE_NOOP("EffectBonus", "-2 Penalty"), -2},
    {QT_TRANSLATE_NOOP("EffectBonus", "-5 Penalty"), -5},
    {QT_TRANSLATE_NOOP("EffectBonus", "-10 Penalty"), -10},
};

const Row Resistances[] = {
    {QT_TRANSLATE_NOOP("EffectResistance", "Resistance 15"), 15},
    {QT_TRANSLATE_NOOP("EffectResistance", "Resistance 10"), 10},
    {QT_TRANSLATE_NOOP("EffectResistance", "Resistance 5"), 5},
    {QT_TRANSLATE_NOOP("EffectResistance", "Resistance 2"), 2},
    {QT_TRANSLATE_NOOP("EffectResistance", "Resistance"), 1},
    {"", 0},
    {QT_TRANSLATE_NOOP("EffectResistance", "Vulnerability"), -1},
    {QT_TRANSLATE_NOOP("EffectResistance", "Vulnerability 2"), -2},
    {QT_TRANSLATE_NOOP("EffectResistance", "Vulnerability 5"), -5},
    {QT_TRANSLATE_NOOP("EffectResistance", "Vulnerability 10"), -10},
    {QT_TRANSLATE_NOOP("EffectResistance", "Vulnerability 15"), -15},
};

} // namespace

QList<Choice> conditionChoices()
{
    return translated("EffectCondition", Conditions);
}

QList<Choice> endConditionChoices(bool optional, const QString &originName)
{
    QList<Choice> choices;
    if (optional)
        choices.append({QString(), -1});
    // Uses endConditionText() and not translated(), so that the two origin rows can show the name.
    // The row index is not the code: code 5 is in the third row, or in the fourth when the
    // optional row is present.
    for (const Row &row : EndConditions)
        choices.append({endConditionText(row.value, originName), row.value});
    return choices;
}

QString endConditionText(int code, const QString &originName)
{
    // The variants with a name are whole phrases with a placeholder, so a translation can put the
    // name where its grammar needs it. The number in brackets is the key, not the code: code 5
    // shows (3).
    if (!originName.isEmpty() && code == EffectDuration::EndOfOriginsNextTurn)
        return QCoreApplication::translate("EndCondition", "End of %1's next turn (2)")
            .arg(originName);
    if (!originName.isEmpty() && code == EffectDuration::StartOfOriginsNextTurn)
        return QCoreApplication::translate("EndCondition", "Start of %1's next turn (3)")
            .arg(originName);
    // Searched by value because the table is in key order: code 2 is found at index 5.
    for (const Row &row : EndConditions) {
        if (row.value == code)
            return QCoreApplication::translate("EndCondition", row.text);
    }
    // Reached for a code outside the table, such as the -1 of the optional empty row.
    return QString();
}

int endConditionCodeOfKey(int key)
{
    // '3' gives index 2 and so code 5. A key below '1' gives a negative index and one above '7' an
    // index of 7 or more; both end as -1, the value the optional empty row also carries.
    const int index = key - '1';
    return index >= 0 && index < int(std::size(EndConditions)) ? EndConditions[index].value : -1;
}

QList<Choice> bonusChoices()
{
    return translated("EffectBonus", Bonuses);
}

QList<Choice> resistanceChoices()
{
    return translated("EffectResistance", Resistances);
}
