#include "statblock/statblockparser.h"

#include "core/textutil.h"
#include "creaturesection/creaturesection.h"
#include "powers/powerlist.h"
#include "records/creaturedata.h"
#include "statblock/statblockparserstate.h"
#include "statblock/statblockreaderguard.h"

#include <QtDebug>

#include <algorithm>

namespace {

const char SectionMarker[] = "[Brannock]";

const char *const DefaultStatLines[] = {
    "Medium monster",
    "Level 1 Soldier XP 1",
    "Initiative +0 Senses Perception +0",
    "HP 1",
    "AC 0; Fortitude 0, Reflex 0, Will 0",
    "Saving Throws +0",
    "Speed 0",
    "Action Points 0",
    "Alignment Any Languages Common",
    "Str 10 Dex 10 Wis 10",
    "Con 10 Int 10 Cha 10",
    "Equipment club",
};

// A text built by appending keeps room to grow; the library keeps its creatures' powers for as
// long as the program runs, so the room is given back. Shared texts are left alone, since
// squeezing one would copy it.
void squeezeText(QString &text)
{
    if (text.isDetached() && text.capacity() > text.size())
        text.squeeze();
}

void squeezeHeader(PowerHeader &header)
{
    squeezeText(header.text);
    squeezeText(header.flavor);
    if (!header.description.isDetached())
        return;
    for (QString &line : header.description)
        squeezeText(line);
    header.description.squeeze();
}

} // namespace

void StatBlockParser::parse(CreatureData &result, const QString &text, const QString &dataFolder)
{
    data = CreatureData();
    data.text = text;
    beforeDefenses = true;
    bulletXpHeader = false;
    lineType = HEADER_TITLE;
    section = NoSection;
    setText(text);
    advanceToken(false);
    bool firstBasicMelee = true;
    bool firstBasicRanged = true;

    if (nextClassifiedLine() == NO_LINE)
        return;
    readTitle(dataFolder);
    nextClassifiedLine();
    ReaderGuard guard(*this, "main loop");
    while (!line.isEmpty() && guard.movedOn()) {
        switch (lineType) {
        case HEADER_TITLE:
        case HEADER_LINE:
            readHeaderLine(dataFolder);
            nextClassifiedLine();
            break;
        case HEADER_TRAIT:
            readHeaderTrait();
            nextClassifiedLine();
            break;
        case POWER_SECTION:
            readPowerSection();
            nextClassifiedLine();
            break;
        case POWER_HEADER:
        case POWER_HEADER_DOT:
            readPower(firstBasicMelee, firstBasicRanged);
            break;
        case FOOTER_LINE:
        case FOOTER_DETAIL:
            readFooterLine();
            nextClassifiedLine();
            break;
        case FOOTER_HEADER:
            readFooterHeader();
            break;
        default:
            readDetailPower();
            break;
        }
    }
    if (data.isTrap && data.type.isEmpty())
        data.type = QStringLiteral("Trap");
    sortPowerList(data.powers, !isMonster);
    for (int i = 0; i < data.powers.count(); ++i)
        squeezeHeader(data.powers.at(i)->current);
    data.flavour = flavourText;
    // Moved, not copied: a copy would allocate every power again.
    result = std::move(data);
}

// The line is cut short in the warning: a text that lost its line breaks may be one line.
void StatBlockParser::stall(const char *loop) const
{
    stalled = true;
    QString where = line.join(0, -1, true, true);
    if (where.size() > 80)
        where = where.left(77) + QLatin1String("...");
    qWarning().noquote() << QStringLiteral("Stat block \"%1\": the reader went round in circles at "
                                           "the line \"%2\" (%3) and stopped there; the text "
                                           "after it was not read")
                                .arg(data.group, where, QLatin1String(loop));
}

// The section marker is looked for in all the bytes, even past a NUL byte; the stat block before
// it is trimmed and ends at the first NUL byte.
void parseStatBlockText(bool isMonster, CreatureData &data, const QByteArray &bytes,
                        const QString &text, const QString &dataFolder)
{
    QString statBlock = text;
    QByteArray section;
    const int marker = int(bytes.indexOf(SectionMarker));
    if (marker >= 0) {
        statBlock = textUntilNul(bytes.left(marker).trimmed());
        section = bytes.mid(marker + int(qstrlen(SectionMarker)));
    }

    StatBlockParser parser(isMonster);
    parser.parse(data, statBlock, dataFolder);
    for (int i = 0; i < data.powers.count(); ++i)
        data.powers.at(i)->setBaseline();
    if (!section.isEmpty())
        readCreatureKeyValues(isMonster, section, data, dataFolder, false);
}

// A group name with parentheses would lose them to the title's ID rule, so the section names
// the group again.
QString newMonsterStatBlock(const CreatureStats &data)
{
    const QString group = data.group;
    QString text = group + QLatin1Char('\n');
    for (const char *statLine : DefaultStatLines)
        text += QLatin1String(statLine) + QLatin1Char('\n');
    if (group.contains(QLatin1Char('('))) {
        text += QLatin1Char('\n') + QLatin1String(SectionMarker) + QLatin1Char('\n');
        text += QStringLiteral("group=%1\n").arg(QString::fromUtf8(escapeLine(group)));
    }
    return text;
}

bool isUsableName(const QString &name)
{
    if (name.isEmpty() || name.size() > LongestUsableName)
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isPrint(); });
}
