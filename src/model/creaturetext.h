#pragma once

#include <QCoreApplication>
#include <QFlags>
#include <QString>

class Creature;
struct AbilityScore;

// How the initiative reads: the roll alone, the roll with the bonus, or the creature panel's
// line.
enum class InitiativeForm { Roll, RollAndBonus, PanelLine };

// What the status line shows besides the creature's state: rich text, the modifiers to hit,
// damage and saving throws, nothing for a missing creature, and the state before any preview.
enum class StatusOption { Html = 0x1, Modifiers = 0x2, HideMissing = 0x4, IgnorePreview = 0x8 };
Q_DECLARE_FLAGS(StatusOptions, StatusOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(StatusOptions)

// What the windows show of a creature: the fragments of its stat block, its health and its
// status. The ...Html fragments are rich text in which every value from the creature's file is
// escaped; the ...Text ones are plain. A CreatureText reads the creature it is made on and
// lives no longer than one rendering.
class CreatureText
{
    // The texts keep the creature's translation context, which language files name.
    Q_DECLARE_TR_FUNCTIONS(Creature)

public:
    explicit CreatureText(const Creature &creature)
        : m_creature(creature)
    {
    }

    // "+2", "-1", "+0"; the unset number as "-".
    static QString bonusText(int value);
    QString perceptionText() const;
    QString initiativeBonusText() const;
    QString strengthHtml() const;
    QString dexterityHtml() const;
    QString wisdomHtml() const;
    QString constitutionHtml() const;
    QString intelligenceHtml() const;
    QString charismaHtml() const;
    QString languagesHtml() const;
    QString alignmentHtml() const;
    QString detectHtml() const;
    QString skillsHtml() const;
    QString descriptionHtml() const;
    QString equipmentHtml() const;
    QString sensesHtml() const;
    QString perceptionHtml() const;
    QString defensesHtml(bool compact) const;
    QString resistancesHtml(bool withRegeneration, bool withEffects) const;
    QString hitPointsHtml(bool templateView) const;
    // The outputs, when given, receive the bonus of a saving throw and whether the creature's
    // text is more than a number.
    QString savingThrowsHtml(bool templateView, int *bonus, bool *isText) const;
    QString actionsHtml(bool templateView) const;
    QString speedHtml(bool templateView) const;
    QString initiativeText(bool templateView, InitiativeForm form) const;
    QString levelText() const;
    QString typeText() const;
    QString levelRaceClassText() const;
    QString healthStateText() const;
    QString statusText(StatusOptions options = {}) const;
    QString hitPointsText() const;
    QString playerHealthHtml(bool showDamageAndHeals) const;

private:
    QString ability(const QString &label, const AbilityScore &ability) const;
    bool showsSpentActionPoints() const;
    QString actionPointsLeftHtml() const;
    QString actionPointsTotalText() const;
    QString dyingText() const;

    const Creature &m_creature;
};

// Number formats of the fragments. Blue marks a value that effects raise, red one they lower;
// the unset number shows as "-".

// "+3", "-1", and "0" without a sign.
QString modifierText(int value);
// A stat with the modifier of effects: combined, the modified value in colour; otherwise the
// stored value followed by the coloured modifier.
QString coloredStat(int value, int modifier, bool combined);
// A bonus with the modifier of effects: the sum, signed when positive, coloured by the modifier.
QString coloredBonus(int value, int modifier);
// "<b>Str </b>16 (+5)"; an unset modifier is derived from the score and the level.
QString abilityHtml(const QString &label, int score, int modifier, int level);
