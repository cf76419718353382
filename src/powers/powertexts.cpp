/*
 * Turns a power's stored codes into the words and rich text shown for it. titleHtml() builds the
 * heading from the attack icon, the escaped name, the power's own text passed through
 * inlineHtml(), and the count from usesText(). targetText() works apart from that: it settles the
 * least and greatest number of targets, picks a count phrase through the helpers at the top, and
 * joins it to the noun for who may be targeted. usageText() and rechargeDiceHtml() share one
 * numbering of usages, so a change to the recharge codes must be made in both.
 */
#include "powers/powertexts.h"

#include "powers/creaturepower.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Both serve as case labels beside 0 to 5 below, so they must be constants that differ from those
// numbers and from each other.
constexpr int Many = TargetRange::Many;
constexpr int Unset = TargetRange::Unset;

// Codes 1 and 4 share one image, and a code without a case gives an empty path. The result points
// to a string literal, so nobody has to free it.
const char *attackTypeIcon(int attackType)
{
    switch (attackType) {
    case 1:
    case 4:
        return ":/images/stats/Z2a.gif";
    case 3:
        return ":/images/stats/S2.gif";
    case 5:
        return ":/images/stats/S3.gif";
    case 6:
        return ":/images/stats/Z3a.gif";
    case 7:
        return ":/images/stats/S4.gif";
    case 8:
        return ":/images/stats/Z4a.gif";
    case 9:
        return ":/images/stats/S1.gif";
    case 10:
        return ":/images/stats/Z1a.gif";
    case 11:
        return ":/images/stats/aura.png";
    case 12:
        return ":/images/stats/M_R.png";
    default:
        return "";
    }
}

// The target descriptions are the target picker's texts and are translated with its others.
class PickerText
{
    // tr() looks texts up under the class named here by their exact source string, so changing
    // one, even its trailing blank, loses its translation.
    Q_DECLARE_TR_FUNCTIONS(TargetPickerWidget)
};

QString countWord(int count)
{
    switch (count) {
    case 1:
        return PickerText::tr("One");
    case 2:
        return PickerText::tr("Two");
    case 3:
        return PickerText::tr("Three");
    case 4:
        return PickerText::tr("Four");
    case 5:
        return PickerText::tr("Five");
    default:
        return QString();
    }
}

// For a least count of none: how many at most, by the stored maximum.
QString atMostPhrase(int storedMax, bool &plural)
{
    // plural is cleared just for the phrase that takes a singular noun; the caller must set it to
    // true beforehand.
    switch (storedMax) {
    case 0:
    case Unset:
    case Many:
        return PickerText::tr("Any number of ");
    case 1:
        plural = false;
        return PickerText::tr("Zero or one ");
    case 2:
        return PickerText::tr("Up to two ");
    case 3:
        return PickerText::tr("Up to three ");
    case 4:
        return PickerText::tr("Up to four ");
    case 5:
        return PickerText::tr("Up to five ");
    default:
        return QString();
    }
}

// For a least count below the greatest: the span, by the stored maximum.
QString spanPhrase(int storedMax, const QString &count, bool &plural)
{
    switch (storedMax) {
    case Unset:
    case 0:
    case Many:
        return PickerText::tr("Any number (at least %1) of ").arg(count.toLower());
    case 1:
        plural = false;
        return PickerText::tr("One ");
    // The count is not needed here: the one positive number below two is one.
    case 2:
        return PickerText::tr("One or two ");
    case 3:
        return PickerText::tr("%1 to three ").arg(count);
    case 4:
        return PickerText::tr("%1 to four ").arg(count);
    case 5:
        return PickerText::tr("%1 to five ").arg(count);
    default:
        return QString();
    }
}

QString orNone(const QString &text, int least)
{
    return least == 0 ? text + PickerText::tr(" (or none)") : text;
}

} // namespace

QString rechargeDiceHtml(int usage)
{
    // Usages 8 to 11 start at faces 3 to 6: usage 9 gives face 4 and so the images 4, 5 and 6. Any
    // other usage starts at face 2 and gives five images.
    int face = 2;
    if (usage >= 8 && usage <= 11)
        face = usage - 5;
    QString html;
    for (; face <= 6; ++face)
        html += QStringLiteral(" <img src=':/images/stats/%1a.gif'>").arg(face);
    return html;
}

QString usageText(int usage)
{
    switch (usage) {
    case 1:
        return QStringLiteral("At-Will");
    case 2:
        return QStringLiteral("Encounter");
    case 3:
        return QStringLiteral("2/Encounter");
    case 4:
        return QStringLiteral("3/Encounter");
    case 5:
        return QStringLiteral("4/Encounter");
    case 12:
        return QStringLiteral("Daily");
    default:
        // Usage 10, for example, gives the word followed by the images of faces 5 and 6.
        if (usage >= 6 && usage <= 11)
            return QStringLiteral("Recharge") + rechargeDiceHtml(usage);
        return QString();
    }
}

QString inlineHtml(const QString &text)
{
    // A tag passes just in its bare form: with an attribute it does not match and is escaped. The
    // image pattern demands the exact form rechargeDiceHtml() writes, single quotes included, so
    // the two must change together.
    static const QRegularExpression allowed(
        QStringLiteral("<(/?(b|i|u|s|em|strong|small|big|sub|sup)|br\\s*/?)>"
                       "|<img src=':/images/stats/[A-Za-z0-9_]{1,16}\\.(gif|png)'>"
                       "|&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z][a-zA-Z0-9]{1,31});"),
        QRegularExpression::CaseInsensitiveOption);
    QString html;
    qsizetype done = 0;
    // Each match is copied as it stands and the stretch before it is escaped; done marks the end
    // of what has been handled, so nothing is dropped or escaped twice.
    for (auto match = allowed.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch kept = match.next();
        html += text.mid(done, kept.capturedStart() - done).toHtmlEscaped();
        html += kept.captured();
        done = kept.capturedEnd();
    }
    html += text.mid(done).toHtmlEscaped();
    return html;
}

QString CreaturePower::titleHtml(bool highlighted) const
{
    QString html;
    if (current.attackType != 0)
        html += QStringLiteral("<img src='%1'> ").arg(QLatin1String(attackTypeIcon(current.attackType)));
    // Highlighting wins over striking out, so an expended power that is highlighted is underlined
    // instead. The same two flags close the element below.
    const bool struck = !highlighted && isExpended();
    if (highlighted)
        html += QStringLiteral("<u>");
    else if (struck)
        html += QStringLiteral("<s>");
    html += QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped());
    if (!current.text.isEmpty())
        html += QLatin1Char(' ') + inlineHtml(current.text);
    if (highlighted)
        html += QStringLiteral("</u>");
    else if (struck)
        html += QStringLiteral("</s>");
    // The count is added after the closing tag and so is neither underlined nor struck out.
    return html + usesText();
}

QString CreaturePower::usesText() const
{
    if (!hasSeveralUses())
        return QString();
    // A state outside 0 to 8 counts as nothing spent and is not handed to usesSpentForState().
    const int count = usageState >= 0 && usageState <= 8 ? usesSpentForState(usageState) : 0;
    return QStringLiteral(" <small>(%2/%3)</small>").arg(count).arg(usesPerEncounter());
}

// The miss list goes to the creatures the hit list names, so its own range is not shown.
QString CreaturePower::targetText(PowerProgram::List list) const
{
    const bool hitOrMiss = list != PowerProgram::List::Effect;
    const TargetRange &range =
        current.range(hitOrMiss ? PowerProgram::List::Hit : PowerProgram::List::Effect);
    // An unset least count means one target for a hit or miss but none for an effect; an unset
    // greatest count means no upper limit.
    const int least = range.min == Unset ? (hitOrMiss ? 1 : 0) : range.min;
    const int most = range.max == Unset ? Many : range.max;

    const QString count = countWord(least);
    QString phrase;
    bool plural = true;
    if (least == 0 || least == Many)
        phrase = atMostPhrase(range.max, plural);
    if (phrase.isEmpty()) {
        // A least count of 1 with a maximum of 3 gives "One to three " and a plural noun; 2 with 2
        // skips the span and gives "Two "; 1 with 1 gives "One " and the singular.
        if (least < most) {
            phrase = spanPhrase(range.max, count, plural);
        } else {
            phrase = count + QLatin1Char(' ');
            if (least == 1)
                plural = false;
        }
    }

    switch (range.who) {
    case 0:
    case 1:
        return phrase + (plural ? PickerText::tr("Creatures") : PickerText::tr("Creature"));
    case 2:
        return phrase + (plural ? PickerText::tr("Enemies") : PickerText::tr("Enemy"));
    case 3:
        return phrase + (plural ? PickerText::tr("Allies") : PickerText::tr("Ally"));
    case 4:
        return phrase + (plural ? PickerText::tr("Allies (not Self)") : PickerText::tr("Ally (not Self)"));
    case 5:
        // The phrase goes inside the text here and brings its own trailing blank: "Self and Up to
        // two Allies".
        return (plural ? PickerText::tr("Self and %1Allies") : PickerText::tr("Self and %1Ally")).arg(phrase);
    case 6:
        // For an effect whose least count is unset, least is 0 and this reads "Self (or none)";
        // for a hit it is 1 and reads "Self".
        return orNone(PickerText::tr("Self"), least);
    case 7:
        return orNone(PickerText::tr("Current Creature"), least);
    case 8:
        return PickerText::tr("Targets");
    case 9:
        return hitOrMiss ? PickerText::tr("No Attack") : PickerText::tr("No Effect");
    case 10:
        return PickerText::tr("Non-trackable Power");
    default:
        return QString();
    }
}
