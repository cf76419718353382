/*
 * Builds the style sheet of a row's frame from the kind of row, its flags and the kind of
 * creature. initColourSchemes fills three schemes shared by all panels, and it has to run before
 * panelStyleSheet is called, because the sheets are plain strings that do not follow a later
 * change. panelStyleSheet picks the scheme, takes the opened rule from it, then adds the padding
 * and closes the rule.
 */
#include "creaturepanel/panelstyles.h"

#include "model/creature.h"

namespace {

ColourScheme monsterScheme;
ColourScheme characterScheme;
ColourScheme trapScheme;

// The block stays open and ends without a semicolon, so whatever is appended has to start with ";
// ".
QString band(const QString &background, const QString &text)
{
    return QStringLiteral(" { background-color: %1; color: %2").arg(background, text);
}

// A scheme from its five colours: the dark title, the mid band, the light band, the ink of the
// texts on the light band and the ink of a used-up power's lines.
ColourScheme makeScheme(const QString &title, const QString &mid, const QString &light,
                        const QString &ink, const QString &expendedInk)
{
    const QString white = QStringLiteral("#ffffff");
    const QString black = QStringLiteral("#000000");
    ColourScheme scheme;
    scheme.titleBar = band(title, white);
    scheme.statBand = band(mid, black);
    scheme.conditionsBand = band(light, black);
    scheme.headerBand =
        band(title, white) + QStringLiteral("; font-variant: small-caps; font-size: 13px");
    scheme.powerBand = band(mid, black);
    // Both title bands are equal, so the choice between them in colourPart does not show.
    scheme.powerHoverBand = scheme.powerBand;
    scheme.powerTextBand = band(light, ink);
    scheme.expendedTextBand = band(light, expendedInk);
    scheme.abilityBand = band(mid, black);
    scheme.trailerBand = band(light, ink);
    return scheme;
}

// The trap mark counts only on a creature that is also marked as a monster; no creature at all
// gets the character colours.
const ColourScheme &schemeOf(const Creature *creature)
{
    if (!creature || !creature->data().isMonster)
        return characterScheme;
    return creature->data().isTrap ? trapScheme : monsterScheme;
}

QString colourPart(const ColourScheme &scheme, PanelElement kind, PanelFlags flags)
{
    const bool expended = flags.testFlag(PanelFlag::Expended);
    switch (kind) {
    case PanelElement::TitleRow:
    case PanelElement::TitleGridRow:
        return scheme.titleBar;
    case PanelElement::StatRow:
        return scheme.statBand;
    case PanelElement::ConditionsRow:
        return scheme.conditionsBand;
    case PanelElement::SectionHeader:
        return scheme.headerBand;
    case PanelElement::PowerTitle:
        // The hover band is taken when exactly one of the two flags is set: a used-up power under
        // the mouse gives true != true, so the plain band.
        return expended != flags.testFlag(PanelFlag::Hover) ? scheme.powerHoverBand
                                                            : scheme.powerBand;
    case PanelElement::PowerText:
    case PanelElement::PowerBullet:
        return expended ? scheme.expendedTextBand : scheme.powerTextBand;
    case PanelElement::AbilityRow:
        return scheme.abilityBand;
    case PanelElement::TrailerRow:
        return scheme.trailerBand;
    case PanelElement::ExtraRow:
        break;
    }
    // Grey text without a background, for ExtraRow and for any kind that has no case above.
    return QStringLiteral(" { color: #a8a8a8");
}

} // namespace

void initColourSchemes()
{
    monsterScheme = makeScheme(QStringLiteral("#333333"), QStringLiteral("#cccccc"),
                               QStringLiteral("#e6e6e6"), QStringLiteral("#002e76"),
                               QStringLiteral("#626262"));
    // The last two inks are equal, so a character's used-up powers keep the text colour of the
    // others.
    characterScheme = makeScheme(QStringLiteral("#00157f"), QStringLiteral("#cccccc"),
                                 QStringLiteral("#e6e6e6"), QStringLiteral("#002e76"),
                                 QStringLiteral("#002e76"));
    trapScheme = makeScheme(QStringLiteral("#39291b"), QStringLiteral("#c8ad9d"),
                            QStringLiteral("#eedccd"), QStringLiteral("#052f09"),
                            QStringLiteral("#626262"));
}

QString panelStyleSheet(PanelElement kind, PanelFlags flags, const Creature *creature)
{
    // The selector matches the labels inside the frame too, as QLabel is a QFrame, so they take
    // the same colours.
    QString sheet = QStringLiteral("QFrame") + colourPart(schemeOf(creature), kind, flags);
    const int sides = kind == PanelElement::PowerText ? 25 : 10;
    // The single argument fills both places: 25 px on each side for power text, 10 px for every
    // other kind.
    sheet += QStringLiteral("; padding-left: %1px; padding-right: %1px").arg(sides);
    sheet += flags.testFlag(PanelFlag::PadTop) ? QStringLiteral("; padding-top: 3px")
                                               : QStringLiteral("; padding-top: 0px");
    sheet += flags.testFlag(PanelFlag::PadBottom) ? QStringLiteral("; padding-bottom: 3px")
                                                  : QStringLiteral("; padding-bottom: 0px");
    return sheet + QStringLiteral(" }");
}
