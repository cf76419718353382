#include "model/creaturetext.h"

#include "core/gamelimits.h"
#include "core/globals.h"
#include "core/textutil.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QStringList>

namespace {

const QString Separator = QStringLiteral("; ");

bool encounterIsRunning()
{
    return Globals::encounter && Globals::encounter->isRunning();
}

QString number(int value)
{
    return QString::number(value);
}

// A value that an open dialog previews a change of: bold, and blue or red by the direction of
// the change.
QString previewColored(int value, int preview)
{
    if (preview > 0)
        return QStringLiteral("<b><font color=blue>%1</font></b>").arg(value);
    if (preview < 0)
        return QStringLiteral("<b><font color=red>%1</font></b>").arg(value);
    return number(value);
}

// A stat-block line that is left out when the creature's file gives no text for it.
QString optionalLine(const QString &lineTemplate, const QString &text)
{
    return text.isEmpty() ? QString() : lineTemplate.arg(text.toHtmlEscaped());
}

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
    html += type.isEmpty() ? withoutType : QLatin1Char(' ') + type.toHtmlEscaped();
}

// Once the encounter runs, the action points spent are shown beside the ones left as soon as
// any were spent or a change of them is previewed.
bool showsSpentActionPoints(const Creature &creature)
{
    return encounterIsRunning()
           && (creature.state().actionPointsSpent != 0 || creature.actionPointPreview() != 0);
}

QString actionPointsLeftHtml(const Creature &creature)
{
    return previewColored(creature.state().actionPointsLeft, creature.actionPointPreview());
}

QString actionPointsTotalText(const Creature &creature)
{
    return number(creature.state().actionPointsSpent + creature.state().actionPointsLeft);
}

QString dyingText(const Creature &creature)
{
    const CreatureState &state = creature.state();
    return (state.stable ? Creature::tr("Stabilized %1/3") : Creature::tr("Dying %1/3"))
        .arg(state.failedDeathSaves);
}

QString modifierPart(bool html, int sum)
{
    return html ? coloredStat(0, sum, true) : modifierText(sum);
}

} // namespace

QString modifierText(int value)
{
    return value >= 1 ? QStringLiteral("+%1").arg(value) : number(value);
}

QString coloredStat(int value, int modifier, bool combined)
{
    if (value == Unset::Number)
        return QStringLiteral("-");
    if (modifier == 0)
        return number(value);
    if (combined) {
        if (modifier < 0)
            return QStringLiteral("<font color=red>%1</font>").arg(value + modifier);
        if (value != 0)
            return QStringLiteral("<font color=blue>%1</font>").arg(value + modifier);
        return QStringLiteral("<font color=blue>+%1</font>").arg(modifier);
    }
    const QString part = modifier < 0 ? QStringLiteral("<font color=red>%1</font>").arg(modifier)
                                      : QStringLiteral("<font color=blue>+%1</font>").arg(modifier);
    return value == 0 ? part : number(value) + part;
}

QString coloredBonus(int value, int modifier)
{
    if (modifier == 0)
        return number(value);
    const int sum = value + modifier;
    const QString colour = modifier < 0 ? QStringLiteral("red") : QStringLiteral("blue");
    const QString sign = sum >= 1 ? QStringLiteral("+") : QString();
    return QStringLiteral("<font color=%1>%2%3</font>").arg(colour, sign, number(sum));
}

QString abilityHtml(const QString &label, int score, int modifier, int level)
{
    if (score < 1 || score == Unset::Number)
        return QStringLiteral("<b>%1 </b>-").arg(label);
    if (modifier == Unset::Modifier)
        modifier = score / 2 + level / 2 - 5;
    return QStringLiteral("<b>%1 </b>%2 (%3)")
        .arg(label, number(score), modifierText(modifier));
}

QString Creature::bonusText(int value)
{
    if (value == Unset::Number)
        return QStringLiteral("-");
    return value < 0 ? number(value) : QStringLiteral("+%1").arg(value);
}

QString Creature::perceptionText() const
{
    return bonusText(m_data.perception);
}

QString Creature::initiativeBonusText() const
{
    return bonusText(m_data.initiativeBonus);
}

QString Creature::strengthHtml() const
{
    return abilityHtml(QStringLiteral("Str"), m_data.strength.score, m_data.strength.modifier,
                       m_data.level);
}

QString Creature::dexterityHtml() const
{
    return abilityHtml(QStringLiteral("Dex"), m_data.dexterity.score, m_data.dexterity.modifier,
                       m_data.level);
}

QString Creature::wisdomHtml() const
{
    return abilityHtml(QStringLiteral("Wis"), m_data.wisdom.score, m_data.wisdom.modifier,
                       m_data.level);
}

QString Creature::constitutionHtml() const
{
    return abilityHtml(QStringLiteral("Con"), m_data.constitution.score,
                       m_data.constitution.modifier, m_data.level);
}

QString Creature::intelligenceHtml() const
{
    return abilityHtml(QStringLiteral("Int"), m_data.intelligence.score,
                       m_data.intelligence.modifier, m_data.level);
}

QString Creature::charismaHtml() const
{
    return abilityHtml(QStringLiteral("Cha"), m_data.charisma.score, m_data.charisma.modifier,
                       m_data.level);
}

QString Creature::languagesHtml() const
{
    const QString &languages = m_data.languages;
    return tr("<b>Languages </b>%1")
        .arg(languages.isEmpty() ? QStringLiteral("-") : languages.toHtmlEscaped());
}

QString Creature::alignmentHtml() const
{
    const QString &alignment = m_data.alignment;
    return tr("<b>Alignment </b>%1")
        .arg(alignment.isEmpty() ? QStringLiteral("-") : alignment.toHtmlEscaped());
}

QString Creature::detectHtml() const
{
    return optionalLine(tr("<b>Detect </b>%1"), m_data.detect);
}

QString Creature::skillsHtml() const
{
    return optionalLine(tr("<b>Skills </b>%1"), m_data.skills);
}

QString Creature::descriptionHtml() const
{
    return optionalLine(tr("<b>Description </b>%1"), m_data.description);
}

QString Creature::equipmentHtml() const
{
    return optionalLine(tr("<b>Equipment </b>%1"), m_data.equipment);
}

QString Creature::sensesHtml() const
{
    QString html = m_data.vision.toHtmlEscaped();
    if (m_data.insight != Unset::Number) {
        const QString insight = bonusText(m_data.insight);
        html += html.isEmpty() ? tr("<b>Insight </b>%1").arg(insight)
                               : tr("; <b>Insight </b>%1").arg(insight);
    }
    return html;
}

QString Creature::perceptionHtml() const
{
    QString html = tr("<b>Perception </b>%1").arg(perceptionText());
    if (!m_data.vision.isEmpty())
        html += Separator + lowerFirst(m_data.vision).toHtmlEscaped();
    if (m_data.insight != Unset::Number)
        html += tr("; <b>Insight </b>%1").arg(bonusText(m_data.insight));
    return html;
}

QString Creature::defensesHtml(bool compact) const
{
    StatModifiers modifiers;
    addDefenseModifiers(modifiers);
    const QString armourClass = coloredStat(m_data.armourClass, modifiers.armourClass, compact);
    const QString fortitude = coloredStat(m_data.fortitude, modifiers.fortitude, compact);
    const QString reflex = coloredStat(m_data.reflex, modifiers.reflex, compact);
    const QString will = coloredStat(m_data.will, modifiers.will, compact);
    if (compact)
        return tr("<b>AC</b>%1 <b>F</b>%2 <b>R</b>%3 <b>W</b>%4")
            .arg(armourClass, fortitude, reflex, will);
    return tr("<b>AC</b> %1; <b>Fort</b> %2; <b>Reflex</b> %3; <b>Will</b> %4")
        .arg(armourClass, fortitude, reflex, will);
}

QString Creature::resistancesHtml(bool withRegeneration, bool withEffects) const
{
    QString resist = m_data.resist.toHtmlEscaped();
    QString vulnerable = m_data.vulnerable.toHtmlEscaped();
    if (withEffects) {
        for (const Effect *effect : m_effects) {
            if (effect->kind() == EffectKind::Resist)
                appendEffectAmount(resist, effect, tr(" unknown"));
            else if (effect->kind() == EffectKind::Vulnerable)
                appendEffectAmount(vulnerable, effect, tr(" all damage"));
        }
    }
    QStringList parts;
    appendPart(parts, tr("<b>Immune </b>%1"), m_data.immune.toHtmlEscaped());
    appendPart(parts, tr("<b>Resist </b>%1"), resist);
    appendPart(parts, tr("<b>Vulnerable </b>%1"), vulnerable);
    if (withRegeneration)
        appendPart(parts, tr("<b>Regeneration </b>%1"), m_data.regeneration.toHtmlEscaped());
    return parts.join(Separator);
}

QString Creature::hitPointsHtml(bool templateView) const
{
    const bool monsterTemplate = templateView && m_data.isMonster;
    const int hitPoints = m_state.hitPoints;
    const int temporary = m_state.temporaryHitPoints;
    QString html = tr("<b>HP </b>");
    if (monsterTemplate
        || (hitPoints >= m_data.maxHitPoints && m_hitPointPreview == 0 && temporary == 0
            && m_temporaryHitPointPreview == 0)) {
        html += number(m_data.maxHitPoints);
    } else {
        if (m_hitPointPreview != 0)
            html += previewColored(hitPoints, m_hitPointPreview);
        else if (isBloodied())
            html += QStringLiteral("<font color=red>%1</font>").arg(hitPoints);
        else
            html += number(hitPoints);
        if (temporary != 0 || m_temporaryHitPointPreview != 0)
            html += QLatin1Char('+') + previewColored(temporary, m_temporaryHitPointPreview);
        html += QLatin1Char('/') + number(m_data.maxHitPoints);
    }
    if (!m_data.isTrap && m_data.maxHitPoints > 1)
        html += tr("; <b>Bloodied </b>%1").arg(m_data.maxHitPoints / 2);
    if (m_data.healingSurges == 0)
        return html;
    const QString surgesLeft = previewColored(m_state.surgesLeft, m_surgePreview);
    if (monsterTemplate)
        html += tr("; <b>HS </b>%1").arg(m_data.healingSurges);
    else if (m_state.surgesLeft < m_data.healingSurges || m_surgePreview != 0)
        html += tr("; <b>HS </b>%1/%2").arg(surgesLeft, number(m_data.healingSurges));
    else
        html += tr("; <b>HS </b>%1").arg(surgesLeft);
    if (m_data.surgeValue != 0)
        html += QStringLiteral(" (%1)").arg(m_data.surgeValue);
    return html;
}

QString Creature::savingThrowsHtml(bool templateView, int *bonus, bool *isText) const
{
    const QString &text = m_data.savingThrows;
    if (templateView)
        return optionalLine(tr("<b>Saving Throws </b>%1"), text);

    StatModifiers modifiers;
    addDefenseModifiers(modifiers);
    const int modifier = modifiers.savingThrows;
    const bool numeric = isNumberText(text);
    const int base =
        qBound(-GameLimit::Rating, numeric ? text.toInt() : leadingInt(text), GameLimit::Rating);
    QString html;
    if (modifier == 0)
        html = optionalLine(tr("<b>Saving Throws </b>%1"), text);
    else if (!numeric)
        html = tr("<b>Saving Throws </b>%1; %2")
                   .arg(coloredBonus(0, modifier), text.toHtmlEscaped());
    else
        html = tr("<b>Saving Throws </b>%1").arg(coloredBonus(base, modifier));
    if (bonus)
        *bonus = base + modifier;
    if (isText)
        *isText = !numeric;
    return html;
}

QString Creature::actionsHtml(bool templateView) const
{
    QString html = savingThrowsHtml(templateView, nullptr, nullptr);
    if (m_data.actionPoints != 0) {
        if (!html.isEmpty())
            html += Separator;
        if (templateView)
            html += tr("<b>Action Points </b>%1").arg(m_data.actionPoints);
        else if (showsSpentActionPoints(*this))
            html += tr("<b>Action Points </b>%1/%2")
                        .arg(actionPointsLeftHtml(*this), actionPointsTotalText(*this));
        else
            html += tr("<b>Action Points </b>%1").arg(actionPointsLeftHtml(*this));
    }
    if (!m_data.isMonster) {
        if (!html.isEmpty())
            html += Separator;
        html += m_state.secondWindUsed ? tr("<s>SW</s>") : tr("<b>SW</b>");
    }
    return html;
}

QString Creature::speedHtml(bool templateView) const
{
    const QString &speed = m_data.speed;
    QString html = speed.isEmpty() ? tr("<b>Speed </b>-; ")
                                   : tr("<b>Speed </b>%1; ").arg(speed.toHtmlEscaped());
    html += initiativeText(templateView, 2);
    if (m_data.actionPoints == 0)
        return html;
    if (templateView)
        html += tr("; <b>AP </b>%1").arg(m_data.actionPoints);
    else if (showsSpentActionPoints(*this))
        html += tr("; <b>AP </b>%1/%2")
                    .arg(actionPointsLeftHtml(*this), actionPointsTotalText(*this));
    else
        html += tr("; <b>AP </b>%1").arg(actionPointsLeftHtml(*this));
    return html;
}

QString Creature::initiativeText(bool templateView, int form) const
{
    const bool panelLine = form >= 2;
    if (templateView || m_initiativeRoll == 0 || !encounterIsRunning()) {
        return panelLine ? tr("<b>Initiative </b>%1").arg(initiativeBonusText())
                         : initiativeBonusText();
    }
    if (m_initiativeRoll == Unset::Number)
        return panelLine ? tr("<b>Initiative </b>-") : QStringLiteral("-");
    if (panelLine)
        return tr("<b>Initiative </b>%1 (%2)").arg(initiativeBonusText(), number(m_initiativeRoll));
    if (form == 1)
        return QStringLiteral("%1 (%2)").arg(number(m_initiativeRoll), initiativeBonusText());
    return number(m_initiativeRoll);
}

// A character read from a file without a level shows its class, as a monster without a level
// shows its role.
QString Creature::levelText() const
{
    const QString &kind = m_data.isMonster ? m_data.role : m_data.className;
    QString text = kind;
    if (m_data.level != 0) {
        text = kind.isEmpty() ? tr("Level %1").arg(m_data.level)
                              : tr("Level %1 %2").arg(number(m_data.level), kind);
    }
    if (m_data.isMonster && m_data.xp != 0) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += tr("XP %1").arg(m_data.xp);
    }
    return text;
}

QString Creature::typeText() const
{
    if (!m_data.type.isEmpty() && !m_data.race.isEmpty())
        return QStringLiteral("%1 (%2)").arg(m_data.type, m_data.race);
    return m_data.type.isEmpty() ? m_data.race : m_data.type;
}

QString Creature::levelRaceClassText() const
{
    if (m_data.isMonster)
        return QString();
    QString text;
    if (m_data.level != 0)
        text += tr("Level %1 ").arg(m_data.level);
    for (const QString &part : {m_data.race, m_data.className}) {
        if (!part.isEmpty())
            text += part + QLatin1Char(' ');
    }
    text.chop(1);
    return text;
}

QString Creature::healthStateText() const
{
    if (m_data.missing)
        return tr("Missing");
    if (isDead(false))
        return m_data.isTrap ? tr("Disabled") : tr("Dead");
    if (isDying())
        return dyingText(*this);
    return QString();
}

QString Creature::statusText(bool html, bool withModifiers, bool hideMissing,
                             bool ignorePreview) const
{
    if (m_data.missing) {
        if (hideMissing)
            return QString();
        return html ? tr("<b>Missing</b>") : tr("Missing");
    }
    if (isDead(ignorePreview)) {
        if (m_data.isTrap)
            return html ? tr("<b>Disabled</b>") : tr("Disabled");
        return html ? tr("<b>Dead</b>") : tr("Dead");
    }
    if (isDying())
        return dyingText(*this);

    QString text;
    if (m_state.delayed)
        text += tr("; Delayed");
    if (m_state.readied)
        text += tr("; Readied");
    if (m_hidden)
        text += tr("; Hidden");
    if (isBloodied())
        text += html ? tr("; <font color=red>Bloodied</font>") : tr("; Bloodied");
    if (withModifiers) {
        StatModifiers modifiers;
        addDefenseModifiers(modifiers);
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
    if (text.startsWith(Separator))
        text.remove(0, Separator.size());
    return text;
}

QString Creature::hitPointsText() const
{
    const int maximum = m_data.maxHitPoints;
    const int hitPoints = m_data.isMonster ? qMax(m_state.hitPoints, 0) : m_state.hitPoints;
    if (m_state.temporaryHitPoints != 0) {
        return QStringLiteral("%1+%2/%3")
            .arg(number(hitPoints), number(m_state.temporaryHitPoints), number(maximum));
    }
    if (hitPoints != maximum)
        return QStringLiteral("%1/%2").arg(hitPoints).arg(maximum);
    if (m_data.isTrap && hitPoints < 2)
        return tr("Trap");
    if (maximum == 1)
        return tr("Minion");
    return number(maximum);
}

QString Creature::playerHealthHtml(bool showDamageAndHeals) const
{
    if (m_data.isMonster) {
        if (!showDamageAndHeals)
            return QString();
        return tr("Damage %1").arg(m_state.damageTally) + tr("; Heals %1").arg(m_state.healTally);
    }

    const QString hitPoints = previewColored(m_state.hitPoints, m_hitPointPreview);
    const QString maximum = number(m_data.maxHitPoints);
    QString html = tr("<b>HP </b>");
    if (m_state.temporaryHitPoints == 0 && m_temporaryHitPointPreview == 0) {
        html += QStringLiteral("%1/%2").arg(hitPoints, maximum);
    } else {
        const QString temporary =
            previewColored(m_state.temporaryHitPoints, m_temporaryHitPointPreview);
        html += QStringLiteral("%1+%2/%3").arg(hitPoints, temporary, maximum);
    }
    if (m_data.healingSurges != 0) {
        if (m_state.surgesLeft < m_data.healingSurges || m_surgePreview != 0) {
            html += tr("; <b>HS </b>%1/%2")
                        .arg(previewColored(m_state.surgesLeft, m_surgePreview),
                             number(m_data.healingSurges));
        } else {
            html += tr("; <b>HS </b>%1").arg(m_state.surgesLeft);
        }
    }
    if (showsSpentActionPoints(*this))
        html += tr("; <b>AP </b>%1/%2")
                    .arg(actionPointsLeftHtml(*this), actionPointsTotalText(*this));
    else
        html += tr("; <b>AP </b>%1").arg(actionPointsLeftHtml(*this));
    return html;
}
