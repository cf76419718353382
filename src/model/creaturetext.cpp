/*
 * Turns a creature's stored stats, play state, effects and open previews into the short texts and
 * HTML fragments that describe it. Free helpers sign and colour single numbers, the CreatureText
 * methods join them into lines, and the Creature methods of the same names forward to a temporary
 * CreatureText. Unset markers are tested before a number is formatted, and stat text is escaped
 * where it goes into HTML lines. Whether an encounter is running decides if rolls and spent action
 * points are shown.
 */
#include "model/creaturetext.h"

#include "core/gamelimits.h"
#include "core/globals.h"
#include "core/textutil.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QStringList>

namespace {

// statusText() strips this from the front of its result, so it has to match the "; " that the
// parts there begin with.
const QString Separator = QStringLiteral("; ");

bool encounterIsRunning()
{
    // Having no encounter at all counts as not running; the pointer is tested first for that
    // reason.
    return Globals::encounter && Globals::encounter->isRunning();
}

// The form of arg() that fills several places at once takes strings and not ints, so numbers pass
// through here first.
QString number(int value)
{
    return QString::number(value);
}

// A value that an open dialog previews a change of: bold, and blue or red by the direction of
// the change.
QString previewColored(int value, int preview)
{
    // Only the sign of the preview counts. A value of 12 with a preview of -5 is shown as a red
    // 12, not as 7.
    if (preview > 0)
        return QStringLiteral("<b><font color=blue>%1</font></b>").arg(value);
    if (preview < 0)
        return QStringLiteral("<b><font color=red>%1</font></b>").arg(value);
    return number(value);
}

// A stat-block line that is left out when the creature's file gives no text for it.
QString optionalLine(const QString &lineTemplate, const QString &text)
{
    // The text is escaped here, so callers pass it raw. The empty result lets them test whether a
    // separator is needed.
    return text.isEmpty() ? QString() : lineTemplate.arg(text.toHtmlEscaped());
}

// Expects text that is already HTML, unlike optionalLine(), because the resist and vulnerable
// parts may carry appended effects.
void appendPart(QStringList &parts, const QString &partTemplate, const QString &html)
{
    if (!html.isEmpty())
        parts << partTemplate.arg(html);
}

// A resist or vulnerable effect after the creature's own text: its amount and damage type.
void appendEffectAmount(QString &html, const Effect *effect, const QString &withoutType)
{
    if (!html.isEmpty())
        html += QStringLiteral(", ");
    html += number(effect->value());
    const QString type = effect->customText();
    // withoutType must bring its own leading space. With "5 fire" in html, an effect of 10 and the
    // type "cold" gives "5 fire, 10 cold"; without a type and with " unknown" it gives "5 fire, 10
    // unknown".
    html += type.isEmpty() ? withoutType : QLatin1Char(' ') + type.toHtmlEscaped();
}

QString modifierPart(bool html, int sum)
{
    // With a value of 0, coloredStat() shows the bare modifier: 2 gives a blue "+2" and -2 a red
    // "-2", the same digits as the plain form.
    return html ? coloredStat(0, sum, true) : modifierText(sum);
}

} // namespace

QString modifierText(int value)
{
    // Zero gets no sign here: 3 gives "+3", 0 gives "0" and -1 gives "-1". bonusText() differs in
    // showing "+0".
    return value >= 1 ? QStringLiteral("+%1").arg(value) : number(value);
}

// A stat with its modifier, either added up (combined) or side by side. For 15 and 2 the combined
// form is a blue "17", the other "15" followed by a blue "+2"; for 15 and -2 they are a red "13",
// and "15" followed by a red "-2".
QString coloredStat(int value, int modifier, bool combined)
{
    // Tested before the modifier is looked at, since adding to the marker would show a number for
    // a stat the creature does not have.
    if (value == Unset::Number)
        return QStringLiteral("-");
    if (modifier == 0)
        return number(value);
    if (combined) {
        if (modifier < 0)
            return QStringLiteral("<font color=red>%1</font>").arg(value + modifier);
        // A real stat is shown as a plain total. A value of 0 leaves only the modifier, which
        // needs its plus sign to read as one.
        if (value != 0)
            return QStringLiteral("<font color=blue>%1</font>").arg(value + modifier);
        return QStringLiteral("<font color=blue>+%1</font>").arg(modifier);
    }
    const QString part = modifier < 0 ? QStringLiteral("<font color=red>%1</font>").arg(modifier)
                                      : QStringLiteral("<font color=blue>+%1</font>").arg(modifier);
    // No separator is needed, because the modifier part starts with its own sign.
    return value == 0 ? part : number(value) + part;
}

QString coloredBonus(int value, int modifier)
{
    if (modifier == 0)
        return number(value);
    // The sum is shown as a bonus with its sign, and the colour follows the modifier, not the sum:
    // 2 and 1 give a blue "+3", 5 and -2 a red "+3", and 2 and -3 a red "-1".
    const int sum = value + modifier;
    const QString colour = modifier < 0 ? QStringLiteral("red") : QStringLiteral("blue");
    const QString sign = sum >= 1 ? QStringLiteral("+") : QString();
    return QStringLiteral("<font color=%1>%2%3</font>").arg(colour, sign, number(sum));
}

QString abilityHtml(const QString &label, int score, int modifier, int level)
{
    if (score < 1 || score == Unset::Number)
        return QStringLiteral("<b>%1 </b>-").arg(label);
    // A stored modifier is shown as it is; only an unset one is worked out. Each division drops
    // its remainder separately: a score of 15 at level 3 gives 7 + 1 - 5, so +3, and a score of 8
    // at level 1 gives 4 + 0 - 5, so -1.
    if (modifier == Unset::Modifier)
        modifier = score / 2 + level / 2 - 5;
    return QStringLiteral("<b>%1 </b>%2 (%3)")
        .arg(label, number(score), modifierText(modifier));
}

QString CreatureText::bonusText(int value)
{
    if (value == Unset::Number)
        return QStringLiteral("-");
    // A bonus of zero is written "+0", so that it still reads as a bonus.
    return value < 0 ? number(value) : QStringLiteral("+%1").arg(value);
}

QString CreatureText::perceptionText() const
{
    return bonusText(m_creature.data().perception);
}

QString CreatureText::initiativeBonusText() const
{
    return bonusText(m_creature.data().initiativeBonus);
}

QString CreatureText::strengthHtml() const
{
    return ability(QStringLiteral("Str"), m_creature.data().strength);
}

QString CreatureText::dexterityHtml() const
{
    return ability(QStringLiteral("Dex"), m_creature.data().dexterity);
}

QString CreatureText::wisdomHtml() const
{
    return ability(QStringLiteral("Wis"), m_creature.data().wisdom);
}

QString CreatureText::constitutionHtml() const
{
    return ability(QStringLiteral("Con"), m_creature.data().constitution);
}

QString CreatureText::intelligenceHtml() const
{
    return ability(QStringLiteral("Int"), m_creature.data().intelligence);
}

QString CreatureText::charismaHtml() const
{
    return ability(QStringLiteral("Cha"), m_creature.data().charisma);
}

QString CreatureText::languagesHtml() const
{
    const QString &languages = m_creature.data().languages;
    // Unlike the detect or skills line, this one stays with a dash when the text is empty, and so
    // does the alignment line.
    return tr("<b>Languages </b>%1")
        .arg(languages.isEmpty() ? QStringLiteral("-") : languages.toHtmlEscaped());
}

QString CreatureText::alignmentHtml() const
{
    const QString &alignment = m_creature.data().alignment;
    return tr("<b>Alignment </b>%1")
        .arg(alignment.isEmpty() ? QStringLiteral("-") : alignment.toHtmlEscaped());
}

QString CreatureText::detectHtml() const
{
    return optionalLine(tr("<b>Detect </b>%1"), m_creature.data().detect);
}

QString CreatureText::skillsHtml() const
{
    return optionalLine(tr("<b>Skills </b>%1"), m_creature.data().skills);
}

QString CreatureText::descriptionHtml() const
{
    return optionalLine(tr("<b>Description </b>%1"), m_creature.data().description);
}

QString CreatureText::equipmentHtml() const
{
    return optionalLine(tr("<b>Equipment </b>%1"), m_creature.data().equipment);
}

QString CreatureText::sensesHtml() const
{
    const CreatureStats &data = m_creature.data();
    QString html = data.vision.toHtmlEscaped();
    // The separator depends on the vision text being there: "Darkvision" and an insight of 4 read
    // as "Darkvision; Insight +4", and without vision the result starts at "Insight". An unset
    // insight adds nothing.
    if (data.insight != Unset::Number) {
        const QString insight = bonusText(data.insight);
        html += html.isEmpty() ? tr("<b>Insight </b>%1").arg(insight)
                               : tr("; <b>Insight </b>%1").arg(insight);
    }
    return html;
}

QString CreatureText::perceptionHtml() const
{
    const CreatureStats &data = m_creature.data();
    QString html = tr("<b>Perception </b>%1").arg(perceptionText());
    // The vision text continues the line here, hence its small first letter. It is lowered before
    // escaping, so that lowerFirst() sees the text's own first character and not the start of an
    // HTML entity.
    if (!data.vision.isEmpty())
        html += Separator + lowerFirst(data.vision).toHtmlEscaped();
    if (data.insight != Unset::Number)
        html += tr("; <b>Insight </b>%1").arg(bonusText(data.insight));
    return html;
}

QString CreatureText::defensesHtml(bool compact) const
{
    const CreatureStats &data = m_creature.data();
    // The struct starts from its defaults and is filled by the creature, so the stored defenses
    // themselves stay unchanged.
    StatModifiers modifiers;
    m_creature.addDefenseModifiers(modifiers);
    // compact picks the number form as well as the labels: a defense of 18 with -2 reads as a red
    // "16" in the short line, and as "18" with a red "-2" in the long one.
    const QString armourClass = coloredStat(data.armourClass, modifiers.armourClass, compact);
    const QString fortitude = coloredStat(data.fortitude, modifiers.fortitude, compact);
    const QString reflex = coloredStat(data.reflex, modifiers.reflex, compact);
    const QString will = coloredStat(data.will, modifiers.will, compact);
    if (compact)
        return tr("<b>AC</b>%1 <b>F</b>%2 <b>R</b>%3 <b>W</b>%4")
            .arg(armourClass, fortitude, reflex, will);
    return tr("<b>AC</b> %1; <b>Fort</b> %2; <b>Reflex</b> %3; <b>Will</b> %4")
        .arg(armourClass, fortitude, reflex, will);
}

QString CreatureText::resistancesHtml(bool withRegeneration, bool withEffects) const
{
    const CreatureStats &data = m_creature.data();
    // Escaped before the effects are added, because appendEffectAmount() appends text that is
    // already HTML; escaping at the end would treat that text twice.
    QString resist = data.resist.toHtmlEscaped();
    QString vulnerable = data.vulnerable.toHtmlEscaped();
    if (withEffects) {
        for (const Effect *effect : m_creature.effects()) {
            // An effect without a damage type still needs words behind its amount, and they differ
            // between the two kinds.
            if (effect->kind() == EffectKind::Resist)
                appendEffectAmount(resist, effect, tr(" unknown"));
            else if (effect->kind() == EffectKind::Vulnerable)
                appendEffectAmount(vulnerable, effect, tr(" all damage"));
        }
    }
    // Empty parts are not added to the list, so join() leaves no stray separator, and a creature
    // with none of these gives an empty string.
    QStringList parts;
    appendPart(parts, tr("<b>Immune </b>%1"), data.immune.toHtmlEscaped());
    appendPart(parts, tr("<b>Resist </b>%1"), resist);
    appendPart(parts, tr("<b>Vulnerable </b>%1"), vulnerable);
    if (withRegeneration)
        appendPart(parts, tr("<b>Regeneration </b>%1"), data.regeneration.toHtmlEscaped());
    return parts.join(Separator);
}

QString CreatureText::hitPointsHtml(bool templateView) const
{
    const CreatureStats &data = m_creature.data();
    const CreatureState &state = m_creature.state();
    // Only a monster is reduced to its maximum values in the template view; a character shows its
    // current ones there too.
    const bool monsterTemplate = templateView && data.isMonster;
    const int hitPoints = state.hitPoints;
    const int temporary = state.temporaryHitPoints;
    const int hitPointPreview = m_creature.hitPointPreview();
    const int temporaryPreview = m_creature.temporaryHitPointPreview();
    const int surgePreview = m_creature.surgePreview();
    QString html = tr("<b>HP </b>");
    // The maximum stands alone only when there is nothing else to tell. Full at 30 reads "HP 30";
    // with 5 temporary points it becomes "HP 30+5/30".
    if (monsterTemplate
        || (hitPoints >= data.maxHitPoints && hitPointPreview == 0 && temporary == 0
            && temporaryPreview == 0)) {
        html += number(data.maxHitPoints);
    } else {
        // A preview takes precedence over the bloodied colour, because its blue or red tells the
        // direction of the change.
        if (hitPointPreview != 0)
            html += previewColored(hitPoints, hitPointPreview);
        else if (m_creature.isBloodied())
            html += QStringLiteral("<font color=red>%1</font>").arg(hitPoints);
        else
            html += number(hitPoints);
        // A preview alone is enough to show the temporary points, even while they are still 0.
        if (temporary != 0 || temporaryPreview != 0)
            html += QLatin1Char('+') + previewColored(temporary, temporaryPreview);
        html += QLatin1Char('/') + number(data.maxHitPoints);
    }
    // Half the maximum, rounded down: 27 gives 13. Traps, and creatures with a maximum of 1, get
    // no such value.
    if (!data.isTrap && data.maxHitPoints > 1)
        html += tr("; <b>Bloodied </b>%1").arg(data.maxHitPoints / 2);
    // A creature without healing surges ends here, so its surge value is not shown either.
    if (data.healingSurges == 0)
        return html;
    const QString surgesLeft = previewColored(state.surgesLeft, surgePreview);
    // The total alone is shown for a monster template, and left/total once a surge is gone or a
    // change is previewed: "HS 3/6" after three of six, but "HS 6" while none is used.
    if (monsterTemplate)
        html += tr("; <b>HS </b>%1").arg(data.healingSurges);
    else if (state.surgesLeft < data.healingSurges || surgePreview != 0)
        html += tr("; <b>HS </b>%1/%2").arg(surgesLeft, number(data.healingSurges));
    else
        html += tr("; <b>HS </b>%1").arg(surgesLeft);
    if (data.surgeValue != 0)
        html += QStringLiteral(" (%1)").arg(data.surgeValue);
    return html;
}

QString CreatureText::savingThrowsHtml(bool templateView, int *bonus, bool *isText) const
{
    const CreatureStats &data = m_creature.data();
    const QString &text = data.savingThrows;
    // Returns before bonus and isText are written, so in the template view both keep what the
    // caller put in them.
    if (templateView)
        return optionalLine(tr("<b>Saving Throws </b>%1"), text);

    StatModifiers modifiers;
    m_creature.addDefenseModifiers(modifiers);
    const int modifier = modifiers.savingThrows;
    const bool numeric = isNumberText(text);
    // A text that is not a plain number still gives a base through leadingInt(). The result is
    // clamped before the modifier is added to it.
    const int base =
        qBound(-GameLimit::Rating, numeric ? text.toInt() : leadingInt(text), GameLimit::Rating);
    QString html;
    // Without a modifier the text stays as written. With one, a number is merged, so that "2" and
    // 1 become a blue "+3", while other text is kept behind the modifier, as in "+2; " and then
    // the text.
    if (modifier == 0)
        html = optionalLine(tr("<b>Saving Throws </b>%1"), text);
    else if (!numeric)
        html = tr("<b>Saving Throws </b>%1; %2")
                   .arg(coloredBonus(0, modifier), text.toHtmlEscaped());
    else
        html = tr("<b>Saving Throws </b>%1").arg(coloredBonus(base, modifier));
    // Either pointer may be null, as actionsHtml() passes them. The bonus includes the base taken
    // from the text even when isText comes out true.
    if (bonus)
        *bonus = base + modifier;
    if (isText)
        *isText = !numeric;
    return html;
}

QString CreatureText::actionsHtml(bool templateView) const
{
    const CreatureStats &data = m_creature.data();
    const CreatureState &state = m_creature.state();
    // May be empty, which is why the parts after it add a separator only when there is something
    // to separate.
    QString html = savingThrowsHtml(templateView, nullptr, nullptr);
    if (data.actionPoints != 0) {
        if (!html.isEmpty())
            html += Separator;
        // The template shows the stored total; a creature in play shows what it has left, with a
        // total behind it once showsSpentActionPoints() says so.
        if (templateView)
            html += tr("<b>Action Points </b>%1").arg(data.actionPoints);
        else if (showsSpentActionPoints())
            html += tr("<b>Action Points </b>%1/%2")
                        .arg(actionPointsLeftHtml(), actionPointsTotalText());
        else
            html += tr("<b>Action Points </b>%1").arg(actionPointsLeftHtml());
    }
    // Second wind is listed for characters only, and struck through once it is used.
    if (!data.isMonster) {
        if (!html.isEmpty())
            html += Separator;
        html += state.secondWindUsed ? tr("<s>SW</s>") : tr("<b>SW</b>");
    }
    return html;
}

QString CreatureText::speedHtml(bool templateView) const
{
    const CreatureStats &data = m_creature.data();
    const QString &speed = data.speed;
    // The speed part ends in its own separator, because the panel form of the initiative text that
    // follows is never empty.
    QString html = speed.isEmpty() ? tr("<b>Speed </b>-; ")
                                   : tr("<b>Speed </b>%1; ").arg(speed.toHtmlEscaped());
    html += initiativeText(templateView, InitiativeForm::PanelLine);
    if (data.actionPoints == 0)
        return html;
    if (templateView)
        html += tr("; <b>AP </b>%1").arg(data.actionPoints);
    else if (showsSpentActionPoints())
        html += tr("; <b>AP </b>%1/%2").arg(actionPointsLeftHtml(), actionPointsTotalText());
    else
        html += tr("; <b>AP </b>%1").arg(actionPointsLeftHtml());
    return html;
}

QString CreatureText::initiativeText(bool templateView, InitiativeForm form) const
{
    const bool panelLine = form == InitiativeForm::PanelLine;
    const int roll = m_creature.initiativeRoll();
    // A roll of 0 stands for no roll yet. The bonus alone is shown then, and also in the template
    // view or while no encounter runs.
    if (templateView || roll == 0 || !encounterIsRunning()) {
        return panelLine ? tr("<b>Initiative </b>%1").arg(initiativeBonusText())
                         : initiativeBonusText();
    }
    // The marker for an unset roll has to be caught before the lines below, which would print it
    // as a number.
    if (roll == Unset::Number)
        return panelLine ? tr("<b>Initiative </b>-") : QStringLiteral("-");
    // With a roll of 18 and a bonus of +5 the panel line reads "Initiative +5 (18)", RollAndBonus
    // gives "18 (+5)", and a remaining form gives just "18".
    if (panelLine)
        return tr("<b>Initiative </b>%1 (%2)").arg(initiativeBonusText(), number(roll));
    if (form == InitiativeForm::RollAndBonus)
        return QStringLiteral("%1 (%2)").arg(number(roll), initiativeBonusText());
    return number(roll);
}

// A character read from a file without a level shows its class, as a monster without a level
// shows its role.
QString CreatureText::levelText() const
{
    const CreatureStats &data = m_creature.data();
    const QString &kind = data.isMonster ? data.role : data.className;
    QString text = kind;
    // A level of 0 means none is given. A monster of level 5 with the role "Brute" and 200 XP
    // gives "Level 5 Brute XP 200"; without level and role only "XP 200" is left.
    if (data.level != 0) {
        text = kind.isEmpty() ? tr("Level %1").arg(data.level)
                              : tr("Level %1 %2").arg(number(data.level), kind);
    }
    if (data.isMonster && data.xp != 0) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += tr("XP %1").arg(data.xp);
    }
    return text;
}

QString CreatureText::typeText() const
{
    const CreatureStats &data = m_creature.data();
    // The type "humanoid" and the race "goblin" give "humanoid (goblin)". With only one of them
    // that one stands alone, and with neither the result is empty.
    if (!data.type.isEmpty() && !data.race.isEmpty())
        return QStringLiteral("%1 (%2)").arg(data.type, data.race);
    return data.type.isEmpty() ? data.race : data.type;
}

QString CreatureText::levelRaceClassText() const
{
    const CreatureStats &data = m_creature.data();
    if (data.isMonster)
        return QString();
    QString text;
    if (data.level != 0)
        text += tr("Level %1 ").arg(data.level);
    for (const QString &part : {data.race, data.className}) {
        if (!part.isEmpty())
            text += part + QLatin1Char(' ');
    }
    // Each piece above ends with a space, so one is cut off here; an empty text stays empty.
    text.chop(1);
    return text;
}

QString CreatureText::healthStateText() const
{
    const CreatureStats &data = m_creature.data();
    // The order decides which state wins: missing before dead, dead before dying. A creature in
    // none of them gives an empty text.
    if (data.missing)
        return tr("Missing");
    if (m_creature.isDead(false))
        return data.isTrap ? tr("Disabled") : tr("Dead");
    if (m_creature.isDying())
        return dyingText();
    return QString();
}

QString CreatureText::statusText(StatusOptions options) const
{
    const bool html = options.testFlag(StatusOption::Html);
    const bool withModifiers = options.testFlag(StatusOption::Modifiers);
    const bool ignorePreview = options.testFlag(StatusOption::IgnorePreview);
    const CreatureStats &data = m_creature.data();
    const CreatureState &state = m_creature.state();
    // Missing, dead and dying each end the method, so the smaller states below are listed only for
    // a creature in none of these.
    if (data.missing) {
        if (options.testFlag(StatusOption::HideMissing))
            return QString();
        return html ? tr("<b>Missing</b>") : tr("Missing");
    }
    // ignorePreview is handed on to isDead(); healthStateText() passes false in its place.
    if (m_creature.isDead(ignorePreview)) {
        if (data.isTrap)
            return html ? tr("<b>Disabled</b>") : tr("Disabled");
        return html ? tr("<b>Dead</b>") : tr("Dead");
    }
    if (m_creature.isDying())
        return dyingText();

    // Each part brings its own leading separator, and the first one is cut off at the end. Delayed
    // and bloodied thus build "; Delayed; Bloodied", which becomes "Delayed; Bloodied", without a
    // check at each step.
    QString text;
    if (state.delayed)
        text += tr("; Delayed");
    if (state.readied)
        text += tr("; Readied");
    if (m_creature.hidden())
        text += tr("; Hidden");
    if (m_creature.isBloodied())
        text += html ? tr("; <font color=red>Bloodied</font>") : tr("; Bloodied");
    // Modifiers of 0 are left out. In the plain form they carry a sign but no colour.
    if (withModifiers) {
        StatModifiers modifiers;
        m_creature.addDefenseModifiers(modifiers);
        if (modifiers.toHit != 0) {
            text += (html ? tr("; <b>To Hit </b>%1") : tr("; To Hit %1"))
                        .arg(modifierPart(html, modifiers.toHit));
        }
        if (modifiers.damage != 0) {
            text += (html ? tr("; <b>Damage </b>%1") : tr("; Damage %1"))
                        .arg(modifierPart(html, modifiers.damage));
        }
        if (modifiers.savingThrows != 0) {
            text += (html ? tr("; <b>Saving Throws </b>%1") : tr("; Saving Throws %1"))
                        .arg(modifierPart(html, modifiers.savingThrows));
        }
    }
    // The check keeps an empty text as it is, and also one whose first translated part does not
    // begin with the separator.
    if (text.startsWith(Separator))
        text.remove(0, Separator.size());
    return text;
}

QString CreatureText::hitPointsText() const
{
    const CreatureStats &data = m_creature.data();
    const CreatureState &state = m_creature.state();
    const int maximum = data.maxHitPoints;
    // A monster below zero is shown at 0, while a character keeps the negative number, as in
    // "-4/30".
    const int hitPoints = data.isMonster ? qMax(state.hitPoints, 0) : state.hitPoints;
    // Temporary points force the long form even at full health, as in "30+5/30".
    if (state.temporaryHitPoints != 0) {
        return QStringLiteral("%1+%2/%3")
            .arg(number(hitPoints), number(state.temporaryHitPoints), number(maximum));
    }
    if (hitPoints != maximum)
        return QStringLiteral("%1/%2").arg(hitPoints).arg(maximum);
    // From here on the hit points equal the maximum. The trap test has to come before the minion
    // test, or a trap with 1 of 1 would be called a minion.
    if (data.isTrap && hitPoints < 2)
        return tr("Trap");
    if (maximum == 1)
        return tr("Minion");
    return number(maximum);
}

QString CreatureText::playerHealthHtml(bool showDamageAndHeals) const
{
    const CreatureStats &data = m_creature.data();
    const CreatureState &state = m_creature.state();
    // A monster's hit points are not given in this text: it shows the damage and heal tallies when
    // asked for them, and otherwise nothing.
    if (data.isMonster) {
        if (!showDamageAndHeals)
            return QString();
        return tr("Damage %1").arg(state.damageTally) + tr("; Heals %1").arg(state.healTally);
    }

    const QString hitPoints = previewColored(state.hitPoints, m_creature.hitPointPreview());
    const QString maximum = number(data.maxHitPoints);
    QString html = tr("<b>HP </b>");
    // A character shows current and maximum even at full health, as "30/30", where hitPointsHtml()
    // would show the maximum alone.
    if (state.temporaryHitPoints == 0 && m_creature.temporaryHitPointPreview() == 0) {
        html += QStringLiteral("%1/%2").arg(hitPoints, maximum);
    } else {
        const QString temporary =
            previewColored(state.temporaryHitPoints, m_creature.temporaryHitPointPreview());
        html += QStringLiteral("%1+%2/%3").arg(hitPoints, temporary, maximum);
    }
    if (data.healingSurges != 0) {
        if (state.surgesLeft < data.healingSurges || m_creature.surgePreview() != 0) {
            html += tr("; <b>HS </b>%1/%2")
                        .arg(previewColored(state.surgesLeft, m_creature.surgePreview()),
                             number(data.healingSurges));
        } else {
            html += tr("; <b>HS </b>%1").arg(state.surgesLeft);
        }
    }
    // Unlike in speedHtml(), action points are listed here even when the creature's stored total
    // is 0.
    if (showsSpentActionPoints())
        html += tr("; <b>AP </b>%1/%2").arg(actionPointsLeftHtml(), actionPointsTotalText());
    else
        html += tr("; <b>AP </b>%1").arg(actionPointsLeftHtml());
    return html;
}

// Once the encounter runs, the action points spent are shown beside the ones left as soon as
// any were spent or a change of them is previewed.
bool CreatureText::showsSpentActionPoints() const
{
    return encounterIsRunning()
           && (m_creature.state().actionPointsSpent != 0 || m_creature.actionPointPreview() != 0);
}

QString CreatureText::actionPointsLeftHtml() const
{
    return previewColored(m_creature.state().actionPointsLeft, m_creature.actionPointPreview());
}

QString CreatureText::actionPointsTotalText() const
{
    const CreatureState &state = m_creature.state();
    // The total is counted from the play state, not taken from the stored stat: 1 spent and 2 left
    // are shown as "2/3".
    return number(state.actionPointsSpent + state.actionPointsLeft);
}

QString CreatureText::dyingText() const
{
    const CreatureState &state = m_creature.state();
    // The parentheses make arg() fill in whichever template was chosen. Two failed saves read
    // "Dying 2/3", or "Stabilized 2/3" once the creature is stable.
    return (state.stable ? tr("Stabilized %1/3") : tr("Dying %1/3")).arg(state.failedDeathSaves);
}

QString CreatureText::ability(const QString &label, const AbilityScore &ability) const
{
    // The level goes along because abilityHtml() needs it when the modifier is unset.
    return abilityHtml(label, ability.score, ability.modifier, m_creature.data().level);
}

// The creature's own names for its texts hand over to CreatureText.

QString Creature::bonusText(int value) { return CreatureText::bonusText(value); }
// These forwarders wrap the creature for a single call. The result is a QString returned by value,
// so it does not depend on the temporary CreatureText.
QString Creature::perceptionText() const { return CreatureText(*this).perceptionText(); }
QString Creature::initiativeBonusText() const { return CreatureText(*this).initiativeBonusText(); }
QString Creature::strengthHtml() const { return CreatureText(*this).strengthHtml(); }
QString Creature::dexterityHtml() const { return CreatureText(*this).dexterityHtml(); }
QString Creature::wisdomHtml() const { return CreatureText(*this).wisdomHtml(); }
QString Creature::constitutionHtml() const { return CreatureText(*this).constitutionHtml(); }
QString Creature::intelligenceHtml() const { return CreatureText(*this).intelligenceHtml(); }
QString Creature::charismaHtml() const { return CreatureText(*this).charismaHtml(); }
QString Creature::languagesHtml() const { return CreatureText(*this).languagesHtml(); }
QString Creature::alignmentHtml() const { return CreatureText(*this).alignmentHtml(); }
QString Creature::detectHtml() const { return CreatureText(*this).detectHtml(); }
QString Creature::skillsHtml() const { return CreatureText(*this).skillsHtml(); }
QString Creature::descriptionHtml() const { return CreatureText(*this).descriptionHtml(); }
QString Creature::equipmentHtml() const { return CreatureText(*this).equipmentHtml(); }
QString Creature::sensesHtml() const { return CreatureText(*this).sensesHtml(); }
QString Creature::perceptionHtml() const { return CreatureText(*this).perceptionHtml(); }
QString Creature::defensesHtml(bool compact) const
{
    return CreatureText(*this).defensesHtml(compact);
}
QString Creature::resistancesHtml(bool withRegeneration, bool withEffects) const
{
    return CreatureText(*this).resistancesHtml(withRegeneration, withEffects);
}
QString Creature::hitPointsHtml(bool templateView) const
{
    return CreatureText(*this).hitPointsHtml(templateView);
}
QString Creature::savingThrowsHtml(bool templateView, int *bonus, bool *isText) const
{
    // The output pointers pass through unchanged, so the template view leaves them unwritten here
    // too.
    return CreatureText(*this).savingThrowsHtml(templateView, bonus, isText);
}
QString Creature::actionsHtml(bool templateView) const
{
    return CreatureText(*this).actionsHtml(templateView);
}
QString Creature::speedHtml(bool templateView) const
{
    return CreatureText(*this).speedHtml(templateView);
}
QString Creature::initiativeText(bool templateView, InitiativeForm form) const
{
    return CreatureText(*this).initiativeText(templateView, form);
}
QString Creature::levelText() const { return CreatureText(*this).levelText(); }
QString Creature::typeText() const { return CreatureText(*this).typeText(); }
QString Creature::levelRaceClassText() const { return CreatureText(*this).levelRaceClassText(); }
QString Creature::healthStateText() const { return CreatureText(*this).healthStateText(); }
QString Creature::statusText(StatusOptions options) const
{
    return CreatureText(*this).statusText(options);
}
QString Creature::hitPointsText() const { return CreatureText(*this).hitPointsText(); }
QString Creature::playerHealthHtml(bool showDamageAndHeals) const
{
    return CreatureText(*this).playerHealthHtml(showDamageAndHeals);
}
