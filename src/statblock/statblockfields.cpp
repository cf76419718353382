/*
 * Reads the header, portrait and footer of a stat block into data, token by token. The readers
 * share one line and its cursor: readHeaderLine and readFooterLine look at the current token, hand
 * over to the reader for that field, and go on from wherever that reader left the cursor. Text
 * fields run until endsFieldBefore or endsFieldAfter sees the next field, so several fields may
 * share a row. readTitle takes the name first and passes the rest of its line to readHeaderLine.
 * Along the way isTrap, section and beforeDefenses are set, and these steer how later lines are
 * classified.
 */
#include "datafiles/portraits.h"
#include "statblock/statblockkeywords.h"
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

#include <algorithm>
#include <limits>

namespace Kw = StatBlockKeyword;

// A capitalised stat keyword with its value, written on the row of another field.
bool StatBlockParser::startsNextStat(const StatBlockLine &line, int i)
{
    if (!isCapitalisedWord(line.at(i)))
        return false;
    // The value decides whether the word is a stat: "Will 14" starts one, while "Will" followed by
    // another word remains part of the running text.
    const StatBlockToken value = line.at(line.valueAt(i));
    switch (line.at(i).type) {
    case Kw::Hp:
    case Kw::Initiative:
    case Kw::Ac:
    case Kw::Fortitude:
    case Kw::Reflex:
    case Kw::Will:
    case Kw::Perception:
    case Kw::Speed:
    case Kw::Resist:
    case Kw::Regeneration:
    case Kw::Vulnerable:
        return value.type == StatBlockToken::Number;
    case Kw::Immune:
        return value.isWord();
    // Senses itself takes no number; it counts only when Perception or a kind of sight comes after
    // it.
    case Kw::Senses:
        return value.type == Kw::Perception || Kw::isSense(value.type);
    case Kw::Saving:
        return line.at(i + 1).type == Kw::Throws;
    default:
        return false;
    }
}

namespace {

// Where a text field running through the header ends: before the next stat it was written
// together with.
bool endsFieldBefore(const StatBlockLine &line, int i)
{
    // "Name [Level 2 Artillery]", "humanoid [XP 125]": the bracket opens the next field.
    if (line.at(i).isCharacter(u'['))
        return endsFieldBefore(line, i + 1);
    const int type = line.at(i).type;
    const int next = line.at(i + 1).type;
    // These end a field in upper or lower case and without a look at their value: "6 darkvision"
    // after Speed leaves "6" as the speed. Blindsight is exempt and stays in the text.
    if ((Kw::isSense(type) && type != Kw::Blindsight) || type == Kw::Xp)
        return true;
    // Level and Action are ordinary words too, so each needs its partner, a number or Points,
    // before it ends a field.
    return (type == Kw::Level && line.at(line.valueAt(i)).type == StatBlockToken::Number)
        || (type == Kw::Action && next == Kw::Points) || StatBlockParser::startsNextStat(line, i);
}

// A semicolon closes the field when a resistance, immunity or vulnerability comes next, even one
// in lower case, which startsNextStat would refuse. In "Immune fire; resist 5 cold" the immunity
// ends as "fire".
bool endsFieldAfter(const StatBlockLine &line, int i)
{
    const int next = line.at(i + 1).type;
    return line.at(i).type == StatBlockToken::Semicolon
        && (next == Kw::Resist || next == Kw::Immune || next == Kw::Vulnerable);
}

// Three digits alone: the next group of a number whose thousands are set apart by a blank.
bool isThousandsGroup(const StatBlockToken &token)
{
    return token.type == StatBlockToken::Number && token.text.size() == 3
        && std::all_of(token.text.cbegin(), token.text.cend(), [](QChar c) { return c.isDigit(); });
}

// The first text read for a field wins; a later one is still consumed from the line but not
// stored. An empty first reading leaves the field open for the next.
void setWhenEmpty(QString &field, const QString &text)
{
    if (field.isEmpty())
        field = text;
}

} // namespace

// A creature whose type or role is a trap kind, before any other type or role was read, is a
// trap; its first lines are flavour text.
void StatBlockParser::applyTrapRule(int tokenType, bool typePosition)
{
    // Terrain is a trap kind only where a type is expected; met as a role word it does not make a
    // trap.
    const bool kind = Kw::isTrapKind(tokenType) || (typePosition && tokenType == Kw::Terrain);
    if (!kind || !data.type.isEmpty() || !data.role.isEmpty())
        return;
    data.isTrap = true;
    // In this section classifyCurrentLine takes an unknown line that is no title as POWER_DETAIL,
    // which keeps flavour text from becoming a power.
    section = FlavourSection;
    // Otherwise an unknown line after the header would be classified as a HEADER_TRAIT.
    beforeDefenses = false;
}

void StatBlockParser::readTitle(const QString &dataFolder)
{
    // classifyCurrentLine reads lineType as the type of the previous line, so the title has to
    // count as a header line before the next one is fetched.
    lineType = HEADER_LINE;
    readFieldText(data.group, false, true);
    // A closing parenthesis at the very end of the name marks a subtitle. "Goblin (Warrior)" has
    // 16 characters and its parenthesis at 7, so mid(8, 7) gives "Warrior" and left(7), trimmed,
    // gives "Goblin".
    const int open = int(data.group.lastIndexOf(QLatin1Char('(')));
    if (data.group.endsWith(QLatin1Char(')')) && open >= 0) {
        data.subtitle = data.group.mid(open + 1, data.group.size() - open - 2).trimmed();
        data.group = data.group.left(open).trimmed();
    }
    // The cursor stands behind the name, so stats written on the title's own row are read here.
    readHeaderLine(dataFolder);
}

// Pasted text often writes a colon after a keyword; the value follows it.
void StatBlockParser::skipColon()
{
    if (line.current().type == StatBlockToken::Colon)
        line.advance();
}

// A text field may wrap onto lines that start with a lower-case word and are of no other kind.
// A name keeps its words as typed, so that a template and the encounters naming it agree.
void StatBlockParser::readFieldText(QString &field, bool skipKeyword, bool isName)
{
    // With skipKeyword the cursor must be on the keyword; without it, the current token is already
    // the first word of the text.
    if (skipKeyword) {
        line.advance();
        skipColon();
    }
    const auto slice = [this, isName](int from, int to) {
        return isName ? line.joinAsTyped(from, to, false) : line.join(from, to, true, false);
    };
    QString text;
    int start = line.cursor;
    ReaderGuard lines(*this, "text field");
    while (lines.movedOn()) {
        // The first token of each line is taken untested, so a name or value that looks like a
        // stat keyword does not end the field before it has begun.
        line.advance();
        ReaderGuard tokens(*this, "text field");
        while (!line.atEnd() && tokens.movedOn()) {
            // The semicolon is left out of the text but stepped over, which puts the cursor on the
            // keyword of the next field.
            if (endsFieldAfter(line, line.cursor)) {
                text += slice(start, line.cursor);
                line.advance();
                setWhenEmpty(field, text);
                return;
            }
            if (endsFieldBefore(line, line.cursor))
                break;
            line.advance();
        }
        // The field ended inside the line; the cursor stays on the token that opens the next
        // field, and the last slice is added below.
        if (!line.atEnd())
            break;
        const StatBlockLine next = peekLine(0);
        if (classifyLine(next, HEADER_LINE, beforeDefenses, nullptr) != UNKNOWN_LINE
            || isCapitalisedWord(next.first()))
            break;
        // The slice has to be copied before advanceLine, because start and the cursor are
        // positions in the line that it replaces.
        text += slice(start, line.cursor) + QLatin1Char(' ');
        advanceLine();
        start = line.cursor;
    }
    text += slice(start, line.cursor);
    setWhenEmpty(field, text);
}

void StatBlockParser::readTypeLine()
{
    // The rule works only while type and role are both empty, so it must run before readFieldText
    // fills the type.
    applyTrapRule(line.current().type, true);
    readFieldText(data.type, false);
}

// Each pass handles one field or steps over one token. The order of the tests matters: a trap kind
// may be a type or a role, and the type is tried first.
void StatBlockParser::readHeaderLine(const QString &dataFolder)
{
    ReaderGuard guard(*this, "header line");
    while (!line.atEnd() && guard.movedOn()) {
        const int type = line.current().type;
        // The first of these stats ends the stretch in which unknown lines are traits. Initiative
        // and Perception are not among them, as they may come before the defences.
        if (type == Kw::Hp || type == Kw::Ac || type == Kw::Fortitude || type == Kw::Reflex
            || type == Kw::Will || type == Kw::Speed)
            beforeDefenses = false;

        // readXp expects the cursor on the XP keyword, so the bullet is passed first. The flag
        // stops powerTextType from cutting labels off a trap's lines.
        if (type == StatBlockToken::Bullet && line.peek(0).type == Kw::Xp) {
            bulletXpHeader = true;
            line.advance();
            // A trap kind alone on its line before a level was read is the type. In "Level 5
            // Hazard" the level is already 5 and the line has three tokens, so Hazard goes to
            // readRole.
            readXp();
        } else if (Kw::isSize(type) || type == Kw::Terrain
                   || (Kw::isTrapKind(type) && line.size() == 1 && data.level == 0)) {
            readTypeLine();
        } else if (Kw::isRole(type) || Kw::isTrapKind(type)) {
            readRole();
        } else if (Kw::isSense(type)) {
            addVision();
        } else {
            switch (type) {
            case Kw::Portrait:
                readPortrait(dataFolder);
                break;
            case Kw::Level:
                readNumber(data.level);
                break;
            case Kw::Xp:
                readXp();
                break;
            case Kw::Hp:
                readNumber(data.maxHitPoints);
                break;
            case Kw::Initiative:
                readNumber(data.initiativeBonus);
                break;
            case Kw::Ac:
                readNumber(data.armourClass);
                break;
            case Kw::Fortitude:
                readNumber(data.fortitude);
                break;
            case Kw::Reflex:
                readNumber(data.reflex);
                break;
            case Kw::Will:
                readNumber(data.will);
                break;
            case Kw::Perception:
                readNumber(data.perception);
                break;
            // Speed is kept as text because more than a number may follow, as in "Speed 6, fly 8".
            case Kw::Speed:
                readFieldText(data.speed, true);
                break;
            case Kw::Action:
                readActionPoints();
                break;
            case Kw::Resist:
                readFieldText(data.resist, true);
                break;
            case Kw::Immune:
                readFieldText(data.immune, true);
                break;
            case Kw::Detect:
                readFieldText(data.detect, true);
                break;
            case Kw::Regeneration:
                readFieldText(data.regeneration, true);
                break;
            case Kw::Vulnerable:
                readFieldText(data.vulnerable, true);
                break;
            case Kw::Saving:
                readSavingThrows();
                break;
            // Tokens that open no field are passed over, among them the bracket at which
            // endsFieldBefore stopped in "[Level 2 Artillery]".
            default:
                line.advance();
                break;
            }
        }
    }
}

// Gathers a run of role words and parenthesised groups into one text, so "Elite Brute (Leader)" is
// a single role. The first token is taken as it stands, since the caller has tested it.
void StatBlockParser::readRole()
{
    const int start = line.cursor;
    applyTrapRule(line.current().type, false);
    line.advance();
    ReaderGuard guard(*this, "role");
    while (guard.movedOn()) {
        const int type = line.current().type;
        if (Kw::isRole(type) || Kw::isTrapKind(type)) {
            // data.role is filled only at the end of the method, so a trap kind later in the run,
            // as in "Elite Trap", still makes the creature a trap.
            applyTrapRule(type, false);
            line.advance();
        } else if (type == StatBlockToken::OpenParenthesis) {
            ReaderGuard group(*this, "role");
            while (!line.atEnd() && line.current().type != StatBlockToken::CloseParenthesis
                   && group.movedOn())
                line.advance();
            // A parenthesis that is never closed takes the rest of the line into the role.
            if (line.atEnd())
                break;
            line.advance();
        } else {
            break;
        }
    }
    setWhenEmpty(data.role, line.join(start, line.cursor, true, true));
}

// Unlike the text fields, vision collects every sense it is given. "low-light vision; darkvision"
// takes two calls and becomes "low-light vision, darkvision".
void StatBlockParser::addVision()
{
    QString &vision = data.vision;
    if (!vision.isEmpty())
        vision += QLatin1String(", ");
    vision += line.current().text;
    line.advance();
    const StatBlockToken next = line.current();
    if (next.type == Kw::Vision || next.type == StatBlockToken::Number) {
        vision += QLatin1Char(' ') + next.text;
        line.advance();
    }
    // The separator is swallowed here because the next call writes its own.
    const int type = line.current().type;
    if (type == StatBlockToken::Comma || type == StatBlockToken::Semicolon)
        line.advance();
}

// Expects the cursor on the keyword. Without a number after it the field keeps its value and the
// cursor stays on the token found there, for the caller to examine. A repeated stat overwrites the
// earlier number.
void StatBlockParser::readNumber(int &field)
{
    line.advance();
    skipColon();
    if (line.current().type != StatBlockToken::Number)
        return;
    field = tokenNumber(line.current());
    line.advance();
}

// "XP 1 000" is one thousand, as are "XP 1,000" and "XP 1.000".
void StatBlockParser::readXp()
{
    readNumber(data.xp);
    // readNumber steps past a number only when it found one. If the token behind the cursor is
    // something else, no XP was read, and digits that follow must not be appended to an older
    // value.
    if (line.at(line.cursor - 1).type != StatBlockToken::Number)
        return;
    ReaderGuard guard(*this, "XP");
    // The limit keeps the sum within an int: the largest value let through is 2147482, and 2147482
    // * 1000 + 999 is still below 2147483647.
    while (isThousandsGroup(line.current()) && data.xp >= 0
           && data.xp < std::numeric_limits<int>::max() / 1000 && guard.movedOn()) {
        data.xp = data.xp * 1000 + tokenNumber(line.current());
        line.advance();
    }
}

void StatBlockParser::readActionPoints()
{
    // When Points does not follow, only the word Action is consumed and reading goes on behind it.
    line.advance();
    if (line.current().type != Kw::Points)
        return;
    line.advance();
    skipColon();
    data.actionPoints = tokenNumber(line.current());
    line.advance();
}

void StatBlockParser::readSavingThrows()
{
    line.advance();
    // The cursor is on Throws here, and that is the keyword readFieldText skips.
    if (line.current().type == Kw::Throws)
        readFieldText(data.savingThrows, true);
}

// The line keeps its blanks (see readLogicalLine), so the name comes back as written.
void StatBlockParser::readPortrait(const QString &dataFolder)
{
    line.advance();
    // Everything up to the end of the line is the name, so a file name with blanks in it stays
    // whole.
    const QString fileName = line.join(line.cursor, -1, false, true).trimmed();
    line.cursor = line.size();
    data.portraitFile = fileName;
    data.portrait = loadPortrait(fileName, dataFolder);
}

// Source notes are kept apart by line breaks. Further equipment or description lines are kept
// apart by a blank, so that their words do not run together.
void StatBlockParser::readFooterHeader()
{
    const int keyword = line.current().type;
    // Equipment and description drop their keyword, while a source note keeps it, so its position
    // is remembered before the cursor moves on.
    const int keywordAt = line.cursor;
    line.advance();
    if (line.current().type == StatBlockToken::Colon)
        line.advance();
    QString *target = &data.footer;
    if (keyword == Kw::Equipment || keyword == Kw::Description) {
        target = keyword == Kw::Equipment ? &data.equipment : &data.description;
        const QString text = line.join(line.cursor, -1, true, true);
        if (!target->isEmpty() && !text.isEmpty())
            *target += QLatin1Char(' ');
        *target += text;
    } else {
        if (!target->isEmpty())
            *target += QLatin1String("<br>");
        *target += line.join(keywordAt, -1, true, true);
    }
    line.cursor = line.size();
    // The line that ends this loop has already been fetched and classified: it is the current
    // line, with its type in lineType, when the method returns.
    ReaderGuard guard(*this, "footer text");
    while (nextClassifiedLine() == FOOTER_DETAIL && guard.movedOn())
        *target += QLatin1Char(' ') + line.join(0, -1, true, true);
}

void StatBlockParser::readFooterLine()
{
    ReaderGuard guard(*this, "footer line");
    while (!line.atEnd() && guard.movedOn()) {
        switch (line.current().type) {
        case Kw::Alignment:
            readTextAfterKeyword(data.alignment);
            break;
        case Kw::Languages:
            readTextAfterKeyword(data.languages);
            break;
        case Kw::Str:
            readAbility(data.strength);
            break;
        case Kw::Dex:
            readAbility(data.dexterity);
            break;
        case Kw::Wis:
            readAbility(data.wisdom);
            break;
        case Kw::Con:
            readAbility(data.constitution);
            break;
        case Kw::Int:
            readAbility(data.intelligence);
            break;
        case Kw::Cha:
            readAbility(data.charisma);
            break;
        // Words that are neither a footer keyword nor a skill are passed over one at a time.
        default:
            if (Kw::isSkill(line.current().type))
                addSkill();
            else
                line.advance();
            break;
        }
    }
}

void StatBlockParser::readTextAfterKeyword(QString &field)
{
    line.advance();
    skipColon();
    const int start = line.cursor;
    line.advance();
    ReaderGuard guard(*this, "footer text");
    while (guard.movedOn()) {
        const int type = line.current().type;
        if (type == StatBlockToken::LineEnd || type == StatBlockToken::Copyright
            || Kw::isFooterWord(type))
            break;
        line.advance();
    }
    setWhenEmpty(field, line.join(start, line.cursor, true, false));
}

// Accepts "Str 18 (4)" and "Str 18 4", both giving score 18 and modifier 4. A missing score leaves
// the old one in place.
void StatBlockParser::readAbility(AbilityScore &ability)
{
    line.advance();
    skipColon();
    // Reset first, so that a missing modifier can be told from one written as 0.
    ability.modifier = Unset::Modifier;
    if (line.current().type == StatBlockToken::Number) {
        ability.score = tokenNumber(line.current());
        line.advance();
    }
    if (line.current().type == StatBlockToken::OpenParenthesis) {
        line.advance();
        if (line.current().type == StatBlockToken::Number) {
            ability.modifier = tokenNumber(line.current());
            line.advance();
        }
        if (line.current().type == StatBlockToken::CloseParenthesis)
            line.advance();
    } else if (line.current().type == StatBlockToken::Number) {
        ability.modifier = tokenNumber(line.current());
        line.advance();
    }
}

// Works like addVision: "Stealth 10; Bluff 8" takes two calls and becomes "Stealth 10, Bluff 8". A
// skill without a number is listed by its name alone.
void StatBlockParser::addSkill()
{
    QString &skills = data.skills;
    if (!skills.isEmpty())
        skills += QLatin1String(", ");
    skills += line.current().text;
    line.advance();
    if (line.current().type == StatBlockToken::Number) {
        skills += QLatin1Char(' ') + line.current().text;
        line.advance();
    }
    const int type = line.current().type;
    if (type == StatBlockToken::Comma || type == StatBlockToken::Semicolon)
        line.advance();
}
