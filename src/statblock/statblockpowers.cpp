/*
 * Turns the lines of a stat block that describe powers into CreaturePower records. The parser's
 * current line and its type drive the work: a section heading sets a default action, a header
 * gives name, action, usage and attack type, and the detail lines after it give the text. Readers
 * of a whole power leave the parser on the first line they did not use, so the main loop must not
 * advance again after them. Finished powers pass through addParsedPower, which stores them, joins
 * them to the power before or turns them into flavour text.
 */
#include "core/textutil.h"
#include "powers/creaturepower.h"
#include "powers/powerlist.h"
#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

namespace Kw = StatBlockKeyword;

namespace {

// Action codes of a power's header.
enum Action {
    // The values 1 to 3 equal the parser's FlavourSection, TrapSection and DetectionSection, and
    // the others are stored in section as they stand. Renumbering one side breaks actionOfSection.
    NoAction = 0,
    Flavour = 1,
    TrapAction = 2,
    Detection = 3,
    Trait = 4,
    Standard = 5,
    Move = 6,
    Minor = 7,
    Free = 8,
    Triggered = 9,
    // Given to powers under an "Other" heading, and the upper bound in actionOfSection, so a
    // section code above it would count as no action.
    LastAction = 11,
};

// Attack type codes beyond those CreaturePower names.
enum AttackType {
    NoAttackType = 0,
    // This code and RangedWeaponAttack are provisional: they say that a weapon is used but not yet
    // whether the attack is basic. takeRangeWord may still replace them, and readPower settles
    // what is left once the text is read.
    WeaponAttack = 1,
    RangedWeaponAttack = 2,
    AuraAttack = 11,
    MeleeOrRanged = 12,
    SecondaryAttack = 13,
    DetailAttack = 14,
};

// Usage code for a recharge without a die face from 2 to 6, such as one that depends on an event.
constexpr int RechargeUnknown = 6;
// Faces 2 to 6 take the codes 7 to 11 from here on, so "recharge 5" becomes 7 + 5 - 2 = 10.
constexpr int RechargeTwo = 7;

bool isBulletOrStar(int type)
{
    return type == StatBlockToken::Bullet || type == StatBlockToken::Star;
}

// Relies on the order of LineType: the range takes in the skill and DC lines as well as the two
// labelled kinds, 12 to 15.
bool isLabelledTrapLine(int lineType)
{
    return lineType >= StatBlockParser::TRAP_DETAIL_SKILL_DC
        && lineType <= StatBlockParser::POWER_DETAIL_W_TRAP;
}

bool isDetailLine(int lineType)
{
    return lineType >= StatBlockParser::POWER_DETAIL
        && lineType <= StatBlockParser::POWER_DETAIL_W_TRAP;
}

int actionOfSection(int section)
{
    return section >= Flavour && section <= LastAction ? section : NoAction;
}

int iconAttackType(int icon)
{
    switch (icon) {
    case Kw::MeleeBasicIcon:
        return CreaturePower::MeleeBasic;
    case Kw::MeleeIcon:
        return CreaturePower::Melee;
    case Kw::RangedBasicIcon:
        return CreaturePower::RangedBasic;
    case Kw::RangedIcon:
        return CreaturePower::Ranged;
    case Kw::AreaBasicIcon:
        return CreaturePower::AreaBasic;
    case Kw::AreaIcon:
        return CreaturePower::Area;
    case Kw::CloseBasicIcon:
        return CreaturePower::CloseBasic;
    case Kw::CloseIcon:
        return CreaturePower::Close;
    case Kw::AuraBasicIcon:
    case Kw::AuraIcon:
        return AuraAttack;
    case Kw::MeleeOrRangedIcon:
        return MeleeOrRanged;
    default:
        return NoAttackType;
    }
}

// The attack type that a word of an icon's names, basic or not; 0 for other words.
int kindWordAttackType(int word, bool basic)
{
    switch (word) {
    case Kw::Melee:
        return basic ? CreaturePower::MeleeBasic : CreaturePower::Melee;
    case Kw::Ranged:
        return basic ? CreaturePower::RangedBasic : CreaturePower::Ranged;
    case Kw::Close:
        return basic ? CreaturePower::CloseBasic : CreaturePower::Close;
    case Kw::Area:
        return basic ? CreaturePower::AreaBasic : CreaturePower::Area;
    default:
        return NoAttackType;
    }
}

// A recharge succeeds on its lowest face or higher, so the pictures run from that face up to 6:
// face 5 gives two images, face 2 gives five. Other numbers give an empty string.
QString dieImages(int face)
{
    if (face < 2 || face > 6)
        return {};
    QString images;
    for (int f = face; f <= 6; ++f)
        images += QStringLiteral(" <img src=':/images/stats/%1a.gif'>").arg(f);
    return images;
}

} // namespace

// The section stays in force for the powers that follow until another heading or a trap's detail
// line changes it. A heading with an unlisted first word leaves the old section standing.
void StatBlockParser::readPowerSection()
{
    switch (line.first().type) {
    case Kw::Traits:
        section = Trait;
        break;
    case Kw::Standard:
        section = Standard;
        break;
    case Kw::Move:
        section = Move;
        break;
    case Kw::Minor:
        section = Minor;
        break;
    case Kw::Free:
        section = Free;
        break;
    case Kw::Triggered:
        section = Triggered;
        break;
    case Kw::Countermeasures:
        section = CountermeasuresSection;
        break;
    case Kw::Other:
        section = LastAction;
        break;
    default:
        break;
    }
}

void StatBlockParser::readHeaderTrait()
{
    CreaturePower p;
    // Set before the header is parsed, because readHeaderToken only fills in an action that is
    // still missing; an action word in the parenthesis therefore can't turn the trait into
    // something else.
    p.current.action = Trait;
    parsePowerHeader(p);
    if (line.current().type == StatBlockToken::Semicolon) {
        // The header parser stops on the semicolon without taking it, so the text starts one token
        // further on.
        p.current.description.append(
            capitalizeFirst(line.join(line.cursor + 1, -1, true, true)));
    }
    addParsedPower(p);
}

// Reads name, parenthesis and keywords in that order, moving the line's cursor along. Tokens go
// through readHeaderToken for their meaning, while the text is joined from the same stretch of the
// line afterwards.
void StatBlockParser::parsePowerHeader(CreaturePower &p)
{
    int start = line.cursor;
    bool isTitle = false;
    const int end = titleRunEnd(line, line.cursor, &isTitle, 1);
    ReaderGuard name(*this, "power's name");
    while (line.cursor < end && name.movedOn())
        readHeaderToken(p, false);
    // The name's tokens were read with inParentheses false: a word such as "Move" in a name sets
    // no action, though a usage or weapon word there still counts.
    p.name = line.joinAsTyped(start, end, true);

    QString header;
    start = line.cursor;
    if (line.current().type == StatBlockToken::OpenParenthesis) {
        line.advance();
        ReaderGuard guard(*this, "power's parenthesis");
        while (guard.movedOn()) {
            const int type = line.current().type;
            // A parenthesis that is never closed ends at the line's end or at the bullet before
            // the keywords.
            if (type == StatBlockToken::LineEnd || isBulletOrStar(type))
                break;
            readHeaderToken(p, true);
            if (type == StatBlockToken::CloseParenthesis)
                break;
            // The word has just been read and the cursor stands on its number. In "(standard;
            // recharge 5 6)" the text up to "recharge" is copied, pictures replace "5 6", and
            // start moves behind them so that only ")" remains to be copied.
            if ((type == Kw::Recharge || type == Kw::Rchg) && line.current().isNumberOrDieFace()) {
                header += line.join(start, line.cursor, true, true);
                readRechargeDice(header, p);
                start = line.cursor;
            }
        }
    }
    header += line.join(start, line.cursor, true, true);
    if (isBulletOrStar(line.current().type))
        line.advance();
    finishPowerHeader(p, header);
    p.setHeader(header);
}

// The keywords and usage after a power's name and parenthesis, in bold, with the recharge
// numbers shown as die faces.
void StatBlockParser::finishPowerHeader(CreaturePower &p, QString &header)
{
    // Without keywords the header gets no bullet and no empty bold pair.
    const int first = line.current().type;
    if (first == StatBlockToken::LineEnd || first == StatBlockToken::Semicolon)
        return;
    header += QLatin1String(" &bull; <b>");
    capitalizeCurrent();
    int start = line.cursor;
    ReaderGuard guard(*this, "power's keywords");
    // Bold text runs from start up to and including a usage word; what follows is plain until a
    // comma, where bold opens again. "Encounter, Fire" becomes bold "Encounter", a plain comma and
    // bold "Fire".
    while (guard.movedOn()) {
        const int type = line.current().type;
        if (type == StatBlockToken::LineEnd || type == StatBlockToken::Semicolon) {
            header += line.join(start, line.cursor, true, true) + QLatin1String("</b>");
            return;
        }
        if (type == Kw::Recharge || type == Kw::Rchg) {
            readHeaderToken(p, true);
            header += line.join(start, line.cursor, true, true) + QLatin1String("</b>");
            if (line.current().isNumberOrDieFace())
                readRechargeDice(header, p);
            // Plain words after a recharge tell when it happens and are read as its tail. Any
            // other token goes back to the keyword loop.
            if (line.current().type == StatBlockToken::Word && readUsageTail(header, p))
                return;
            header += QLatin1String("<b>");
            start = line.cursor;
        } else if (type == Kw::AtWill || type == Kw::Encounter || type == Kw::TwoPerEncounter
                   || type == Kw::Daily || type == Kw::Aura) {
            readHeaderToken(p, true);
            header += line.join(start, line.cursor, true, true) + QLatin1String("</b>");
            if (readUsageTail(header, p))
                return;
            header += QLatin1String("<b>");
            start = line.cursor;
        } else {
            readHeaderToken(p, true);
        }
    }
}

// Notes what one token says about the power and steps over it. A token settles at most one thing,
// tried in the order action, usage, attack type, and a value already set for action or usage is
// kept, so the first mention wins.
void StatBlockParser::readHeaderToken(CreaturePower &p, bool inParentheses)
{
    PowerHeader &h = p.current;
    const StatBlockToken token = line.current();
    const StatBlockToken next = line.peek(0);
    const int type = token.type;
    bool decided = false;

    if (inParentheses && h.action == NoAction) {
        decided = true;
        // An immediate action needs its second word: "Immediate" counts as triggered only before
        // interrupt or reaction, in full or short form. Otherwise the token is still tried as a
        // usage or attack type.
        if (type == Kw::Standard || type == Kw::Std)
            h.action = Standard;
        else if (type == Kw::Move)
            h.action = Move;
        else if (type == Kw::Minor)
            h.action = Minor;
        else if (type == Kw::Free)
            h.action = Free;
        else if ((type == Kw::Immediate || type == Kw::Imm)
                 && (next.type == Kw::Int || next.type == Kw::Reac || next.type == Kw::Interrupt
                     || next.type == Kw::Reaction))
            h.action = Triggered;
        else
            decided = false;
    }
    if (!decided && h.usage == CreaturePower::NoUsage) {
        decided = true;
        if (type == Kw::AtWill) {
            h.usage = CreaturePower::AtWill;
        } else if (type == Kw::Encounter) {
            h.usage = CreaturePower::OncePerEncounter;
        } else if (type == Kw::TwoPerEncounter) {
            h.usage = CreaturePower::TwoPerEncounter;
        } else if (type == Kw::Daily) {
            h.usage = CreaturePower::Daily;
        } else if (type == Kw::Recharge || type == Kw::Rchg) {
            const int face = next.isNumberOrDieFace() ? tokenDieValue(next) : 0;
            h.usage = face >= 2 && face <= 6 ? RechargeTwo + face - 2 : RechargeUnknown;
        } else {
            decided = false;
        }
    }
    if (!decided) {
        // Only "aura" with a number after it marks an aura. The section's action and an attack
        // type found earlier stay as they are.
        if (type == Kw::Aura && next.type == StatBlockToken::Number) {
            if (h.action == NoAction)
                h.action = Trait;
            if (h.attackType == NoAttackType)
                h.attackType = AuraAttack;
        } else if (type == Kw::Weapon) {
            if (h.attackType == NoAttackType)
                h.attackType = WeaponAttack;
        } else if (Kw::isRangedWeapon(type) && h.attackType < CreaturePower::MeleeBasic) {
            h.attackType = RangedWeaponAttack;
        }
    }
    // Reached on every path, decided or not; the loops that call this method count on it to get
    // further.
    line.advance();
}

// The caller makes sure that the cursor is on a number or die face. The first one is taken as the
// lowest; those after it are stepped over without pictures of their own, as dieImages already
// draws up to 6.
void StatBlockParser::readRechargeDice(QString &header, CreaturePower &p)
{
    const int face = tokenDieValue(line.current());
    ReaderGuard guard(*this, "recharge dice");
    while (line.current().isNumberOrDieFace() && guard.movedOn())
        readHeaderToken(p, true);
    header += dieImages(face);
}

// Copies the plain text after a usage word. False means a comma ended it and more keywords may
// follow, so the caller opens bold again; true means the header is complete. A semicolon is left
// as the current token, since readHeaderTrait looks for it.
bool StatBlockParser::readUsageTail(QString &header, CreaturePower &p)
{
    const int start = line.cursor;
    ReaderGuard guard(*this, "power's usage");
    while (guard.movedOn()) {
        const int type = line.current().type;
        if (type == StatBlockToken::LineEnd || type == StatBlockToken::Semicolon)
            break;
        readHeaderToken(p, true);
        if (type == StatBlockToken::Comma) {
            header += line.join(start, line.cursor, true, true) + QLatin1Char(' ');
            return false;
        }
    }
    header += QLatin1Char(' ') + line.join(start, line.cursor, true, true);
    return true;
}

bool StatBlockParser::takeRangeWord(int tokenType, CreaturePower &p, bool &firstBasicMelee,
                                    bool &firstBasicRanged)
{
    int &attackType = p.current.attackType;
    // Only an unset or provisional type may change, so a type from an icon or an earlier range
    // word holds.
    if (attackType > RangedWeaponAttack)
        return false;
    switch (tokenType) {
    // A number hints at a weapon attack but names no range, hence false: a later range word may
    // still replace the provisional code.
    case StatBlockToken::Number:
        if (attackType == NoAttackType)
            attackType = WeaponAttack;
        return false;
    case Kw::Ranged:
        // The first ranged power without an icon becomes the basic attack and uses up the flag, so
        // later ones are plain ranged. Melee and reach work the same way with their own flag.
        attackType = firstBasicRanged ? CreaturePower::RangedBasic : CreaturePower::Ranged;
        firstBasicRanged = false;
        return true;
    case Kw::Melee:
    case Kw::Reach:
        attackType = firstBasicMelee ? CreaturePower::MeleeBasic : CreaturePower::Melee;
        firstBasicMelee = false;
        return true;
    case Kw::Close:
        attackType = CreaturePower::Close;
        return true;
    case Kw::Area:
        attackType = CreaturePower::Area;
        return true;
    default:
        return false;
    }
}

// Reads a power from its icon or kind words through its last detail line. The two flags are shared
// by all powers of the parse and tell whether a basic melee or ranged attack is still to be found.
void StatBlockParser::readPower(bool &firstBasicMelee, bool &firstBasicRanged)
{
    CreaturePower p;
    PowerHeader &h = p.current;
    const int icon = line.current().type;
    const bool drawnWithIcon = icon >= Kw::MeleeBasicIcon && icon <= Kw::CloseIcon;
    if (Kw::isIcon(icon)) {
        h.attackType = iconAttackType(icon);
        // Any melee or ranged icon uses up its flag, basic or not: once icons tell the kinds
        // apart, a later power without one is not taken for the basic attack.
        if (icon == Kw::MeleeBasicIcon || icon == Kw::MeleeIcon)
            firstBasicMelee = false;
        if (icon == Kw::RangedBasicIcon || icon == Kw::RangedIcon)
            firstBasicRanged = false;
        line.advance();
    }
    if (h.attackType == NoAttackType && !data.isTrap)
        readAttackKindWords(p, firstBasicMelee, firstBasicRanged);
    // Must come before parsePowerHeader, which looks for an action in the header only when the
    // section gave none.
    h.action = actionOfSection(section);
    if (data.isTrap) {
        const int type = line.current().type;
        // In a trap, a short line that opens with "Trigger" is a triggered action whatever the
        // section. In the first three sections a skill name makes the entry a detection entry and
        // anything else a trap action, so a header there doesn't end up as flavour.
        if (line.size() < 5 && type == Kw::Trigger) {
            h.action = Triggered;
        } else if (section >= Flavour && section <= DetectionSection
                   && h.attackType == NoAttackType) {
            h.action = Kw::isSkillOrPerception(type) ? Detection : TrapAction;
        }
    }

    parsePowerHeader(p);
    nextClassifiedLine();
    if (isLabelledTrapLine(lineType) && line.first().type == Kw::Secondary)
        h.attackType = SecondaryAttack;
    // Kept now because the loop below replaces the line; it decides later whether the first text
    // line may be flavour.
    const int firstType = line.first().type;
    // -1 means no label so far and 0 that the text opens with one; neither gives flavour. With one
    // plain line before the first label it is 1, and that line moves from the description to the
    // flavour.
    int labelAt = -1;
    ReaderGuard guard(*this, "power's text");
    // The line after the header is taken as text whatever its type; only the lines after it must
    // be detail lines.
    do {
        readPowerTextLine(p, labelAt, firstBasicMelee, firstBasicRanged);
    } while (isDetailLine(nextClassifiedLine()) && guard.movedOn());

    // The text named no range, so a provisional weapon code is settled here: the first such power
    // becomes the basic attack, later ones the plain kind.
    if (h.attackType == WeaponAttack) {
        h.attackType = firstBasicMelee ? CreaturePower::MeleeBasic : CreaturePower::Melee;
        firstBasicMelee = false;
    } else if (h.attackType == RangedWeaponAttack) {
        h.attackType = firstBasicRanged ? CreaturePower::RangedBasic : CreaturePower::Ranged;
        firstBasicRanged = false;
    }
    // Text before the first label is the power's flavour, unless it gives the power's range.
    if (!Kw::isRangeWord(firstType) && labelAt > 0)
        h.flavor = QStringLiteral("<i>%1</i>").arg(h.description.takeFirst());
    if (bulletXpHeader && drawnWithIcon)
        p.toggleBasicAttack();
    addParsedPower(p);
}

// An icon that the copy turned into words before the power's name: "Basic Ranged Sling",
// "Basicranged Sling", "Melee Bronze Spear". A lone "B" stood for a basic attack's icon; the
// power's text tells its range, as for a power drawn without an icon.
void StatBlockParser::readAttackKindWords(CreaturePower &p, bool &firstBasicMelee,
                                          bool &firstBasicRanged)
{
    const StatBlockToken &first = line.current();
    if (!isCapitalisedWord(first))
        return;
    const QLatin1String basicWord("basic");
    int words = 1;
    int type = NoAttackType;
    // For "Basic Ranged Sling" the kind is looked up in the second word and two words are dropped.
    // "Basic" before any other word gives no type, so nothing is dropped.
    if (first.text.compare(basicWord, Qt::CaseInsensitive) == 0) {
        words = 2;
        type = kindWordAttackType(line.peek(0).type, true);
    } else if (first.type == StatBlockToken::Word
               && first.text.startsWith(basicWord, Qt::CaseInsensitive)) {
        type = kindWordAttackType(lookupKeyword(first.text.mid(basicWord.size())).type, true);
    } else if (first.text != QLatin1String("B")) {
        type = kindWordAttackType(first.type, false);
    }
    const bool glyph = type != NoAttackType || first.text == QLatin1String("B");
    // A capitalised word must follow as the real name. This keeps a power called just "Melee", or
    // "Close quarters", from losing its name.
    if (!glyph || !isCapitalisedWord(line.at(line.cursor + words)))
        return;
    p.current.attackType = type;
    if (type == CreaturePower::MeleeBasic || type == CreaturePower::Melee)
        firstBasicMelee = false;
    if (type == CreaturePower::RangedBasic || type == CreaturePower::Ranged)
        firstBasicRanged = false;
    for (int i = 0; i < words; ++i)
        line.advance();
}

// One line of a power's text. A trap's action line becomes the power's header; a label is set
// in italics. labelAt keeps the number of text lines before the first label.
void StatBlockParser::readPowerTextLine(CreaturePower &p, int &labelAt, bool &firstBasicMelee,
                                        bool &firstBasicRanged)
{
    PowerHeader &h = p.current;
    int start = line.cursor;
    QString text;
    bool labelled = true;
    // Relies on the standard, free and triggered trap types being neighbours in LineType.
    const bool actionLine = lineType >= TRAP_DETAIL_STANDARD && lineType <= TRAP_DETAIL_TRIGGERED;
    if (actionLine) {
        h.action = lineType == TRAP_DETAIL_STANDARD ? Standard
            : lineType == TRAP_DETAIL_FREE          ? Free
                                                    : Triggered;
        ReaderGuard guard(*this, "trap's action");
        // The bold part ends after a range word or before a number. "Standard Action Melee 1"
        // gives bold "Standard Action Melee" and leaves "1" to the plain text.
        while (guard.movedOn()) {
            const int type = line.current().type;
            if (type == StatBlockToken::LineEnd || type == StatBlockToken::Number)
                break;
            const bool range = takeRangeWord(type, p, firstBasicMelee, firstBasicRanged);
            line.advance();
            if (range)
                break;
        }
        text = QStringLiteral("<b>%1</b> ").arg(line.join(start, line.cursor, true, true));
        start = line.cursor;
    } else if (insertLabelColon() || isLabelledTrapLine(lineType)) {
        skipLabel();
        text = QStringLiteral("<i>%1</i> ").arg(line.join(start, line.cursor, true, true));
        start = line.cursor;
    } else {
        labelled = false;
    }
    // Only the first label counts; the number of description lines stored by then is the number of
    // lines before it.
    if (labelled && labelAt < 0)
        labelAt = int(h.description.size());
    if (!line.atEnd()) {
        // Called for its effect on the attack type alone: a range word or number right after the
        // label, or at the start of an unlabelled line, tells what kind of attack this is.
        takeRangeWord(line.current().type, p, firstBasicMelee, firstBasicRanged);
        line.advance();
    }
    line.cursor = line.size();
    text += line.join(start, line.cursor, true, true);
    // Only the first action line becomes the header text; another one goes into the description,
    // so nothing is overwritten.
    if (actionLine && h.text.isEmpty())
        h.text = QStringLiteral("&bull; %1").arg(text);
    else
        h.description.append(text);
}

// Steps over a label: its first word, on to its colon and over it.
void StatBlockParser::skipLabel()
{
    // The first token is passed without a test and the last step takes the colon itself. Without a
    // colon the whole line counts as the label.
    line.advance();
    ReaderGuard guard(*this, "label");
    while (!line.atEnd() && line.current().type != StatBlockToken::Colon && guard.movedOn())
        line.advance();
    line.advance();
}

// A trap's label run together with its text gets its colon back.
bool StatBlockParser::insertLabelColon()
{
    // The capital on the next word is the sign of a lost colon: "Trigger The door opens" becomes
    // "Trigger: The door opens", while "Trigger the alarm" stays as it is. Callers use this before
    // they move the cursor, as the colon goes in right behind the first word.
    if (!data.isTrap || !isCapitalisedWord(line.peek(0)) || isLabelledTrapLine(lineType))
        return false;
    const int type = line.current().type;
    if (type != Kw::Trigger && type != Kw::Special && type != Kw::Targets
        && !Kw::isSkillOrPerception(type))
        return false;
    line.insert(1, StatBlockToken{StatBlockToken::Colon, QStringLiteral(":")});
    return true;
}

// Makes an entry from detail lines that have no power header above them, mostly in traps. The
// section is moved on first, since the entry's action is derived from it: a labelled trap line
// ends the flavour, and a skill or DC line starts detection.
void StatBlockParser::readDetailPower()
{
    if (lineType == POWER_DETAIL_W_TRAP && section == FlavourSection)
        section = TrapSection;
    if (lineType >= TRAP_DETAIL_SKILL && lineType <= TRAP_DETAIL_DC
        && (section == FlavourSection || section == TrapSection))
        section = DetectionSection;
    // A line that gives only a difficulty class belongs to the skill named before it: after
    // "Perception DC 20", a line "DC 25" is read as "Perception DC 25".
    if (lineType == TRAP_DETAIL_SKILL_DC)
        savedToken = line.first();
    else if (lineType == TRAP_DETAIL_DC && savedToken.type != StatBlockToken::EndOfText)
        line.insert(0, savedToken);

    CreaturePower p;
    p.current.attackType = DetailAttack;
    p.current.action = actionOfSection(section);
    ReaderGuard lines(*this, "detail's text");
    do {
        int start = line.cursor;
        QString text;
        if (lineType == POWER_DETAIL_W_LABEL || lineType == POWER_DETAIL_W_TRAP) {
            skipLabel();
            text = QStringLiteral("<b>%1</b> ").arg(line.join(start, line.cursor, true, true));
            start = line.cursor;
        } else if (lineType == UNKNOWN_LINE
                   || (lineType >= POWER_DETAIL && lineType <= TRAP_DETAIL_SKILL)) {
            insertLabelColon();
        }
        ReaderGuard tokens(*this, "detail's text");
        // start marks the first token not yet copied into text; the join after the loop picks up
        // whatever formatDetailToken left behind.
        while (!line.atEnd() && tokens.movedOn())
            formatDetailToken(start, text);
        text += line.join(start, line.cursor, true, true);
        p.current.description.append(text);
        nextClassifiedLine();
    } while (section != CountermeasuresSection && lineType == POWER_DETAIL && lines.movedOn());
    addParsedPower(p);
}

// "Success" and "Failure" open the outcomes of a trap's skill check, in italics.
void StatBlockParser::formatDetailToken(int &start, QString &text)
{
    const int type = line.current().type;
    const int next = line.peek(0).type;
    // Without a colon or parenthesis behind it, the word is ordinary prose. It is only stepped
    // over and gets copied later with the text around it.
    if ((type != Kw::Success && type != Kw::Failure)
        || (next != StatBlockToken::Colon && next != StatBlockToken::OpenParenthesis)) {
        line.advance();
        return;
    }
    text += line.join(start, line.cursor, true, true) + QLatin1String(" <i>");
    start = line.cursor;
    line.advance();
    if (line.current().type == StatBlockToken::OpenParenthesis) {
        ReaderGuard guard(*this, "outcome");
        while (guard.movedOn()) {
            const int inside = line.current().type;
            if (inside == StatBlockToken::LineEnd)
                break;
            // A colon inside an unclosed parenthesis also ends the outcome's heading. In "Success
            // (DC 20): the door opens" the loop stops behind the parenthesis and the check below
            // takes the colon, so "Success (DC 20):" is in italics.
            if (inside == StatBlockToken::Colon || inside == StatBlockToken::CloseParenthesis) {
                line.advance();
                break;
            }
            line.advance();
        }
    }
    if (line.current().type == StatBlockToken::Colon)
        line.advance();
    text += line.join(start, line.cursor, true, true) + QLatin1String("</i> ");
    start = line.cursor;
}

// Decides where a finished power goes. The tests depend on their order: flavour never reaches the
// list, and a secondary attack is tried against the power before it, while its action is still
// unset, ahead of the fallback to trait.
void StatBlockParser::addParsedPower(CreaturePower &p)
{
    PowerHeader &h = p.current;
    if (h.action == Flavour) {
        if (!flavourText.isEmpty())
            flavourText += QLatin1String("<br>");
        flavourText += QLatin1String("<i>");
        if (!p.name.isEmpty()) {
            flavourText += p.name;
            if (!h.text.isEmpty())
                flavourText += QLatin1String(" &bull; ") + h.text;
            flavourText += QLatin1String("<br>");
        }
        flavourText += h.description.join(QLatin1Char(' ')) + QLatin1String("</i>");
        return;
    }
    if (h.action == TrapAction) {
        h.attackType = NoAttackType;
    } else if (h.attackType == SecondaryAttack && h.action == NoAction && h.text.isEmpty()
               && lastPowerIndex >= 0 && lastPowerIndex < data.powers.count()) {
        // A secondary attack written as a power of its own belongs to the power before it.
        QStringList &previous = data.powers.at(lastPowerIndex)->current.description;
        // lastPowerIndex is left alone here, so a second secondary attack joins the same power.
        previous.append(p.name);
        previous.append(h.description);
        return;
    } else if (h.action == NoAction) {
        // Also reached by a secondary attack with no power before it, which is then stored as a
        // trait.
        h.action = Trait;
    }
    // parse() puts the powers in order once they are all read.
    data.powers.append(p);
    // Holds only while powers are appended in reading order; sorting during the parse would make a
    // secondary attack join the wrong power.
    lastPowerIndex = data.powers.count() - 1;
}
