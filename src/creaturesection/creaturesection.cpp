#include "creaturesection/creaturesection.h"

#include "core/textutil.h"
#include "datafiles/portraits.h"
#include "powers/keyvalue.h"
#include "powers/powerlist.h"
#include "powers/powertext.h"
#include "records/creaturedata.h"

#include <array>

namespace {

constexpr int XmlTestLength = 200;
constexpr int KeyValueTestLength = 1000;
constexpr int KeyLinesWanted = 3;
constexpr int KeyLinesLookedAt = 10;

const QString SectionStart = QStringLiteral("<Brannock>");
const QString SectionEnd = QStringLiteral("</Brannock>");
const QString PortraitStart = QStringLiteral("<PortraitFile>");
const QString PortraitEnd = QStringLiteral("</PortraitFile>");
const QString SectionLine = QStringLiteral("[Brannock]");
const QString PortraitLine = QStringLiteral("\nPortrait ");
const QString ElementIndent = QStringLiteral("\n  ");

void putIfSet(KeyValueWriter &writer, const char *key, int value)
{
    if (value != Unset::Number)
        writer.putInt(key, value);
}

void putIfNotEmpty(KeyValueWriter &writer, const char *key, const QString &value)
{
    if (!value.isEmpty())
        writer.putString(key, value);
}

void writeCharacter(KeyValueWriter &writer, const CreatureStats &data, const QString &name)
{
    writer.putString("name", name);
    putIfNotEmpty(writer, "portrait", data.portraitFile);
    if (!data.importPath.isEmpty()) {
        writer.putString("import", data.importPath);
        writer.putBool("linked", data.linked);
    }
    writer.putString("class", data.className);
    writer.putString("race", data.race);
    writer.putString("role", data.role);
    writer.putInt("level", data.level);
    writer.putInt("hit-points", data.maxHitPoints);
    writer.putInt("surge-value", data.surgeValue);
    writer.putInt("healing-surges", data.healingSurges);
    putIfSet(writer, "initiative", data.initiativeBonus);
    writer.putString("speed", data.speed);
    writer.putInt("action-points", data.actionPoints);
    putIfSet(writer, "armour-class", data.armourClass);
    putIfSet(writer, "fortitude", data.fortitude);
    putIfSet(writer, "reflex", data.reflex);
    putIfSet(writer, "will", data.will);
    putIfSet(writer, "perception", data.perception);
    putIfSet(writer, "insight", data.insight);
    putIfSet(writer, "str", data.strength.score);
    putIfSet(writer, "dex", data.dexterity.score);
    putIfSet(writer, "wis", data.wisdom.score);
    putIfSet(writer, "con", data.constitution.score);
    putIfSet(writer, "int", data.intelligence.score);
    putIfSet(writer, "cha", data.charisma.score);
    putIfNotEmpty(writer, "alignment", data.alignment);
    putIfNotEmpty(writer, "languages", data.languages);
}

// A value holding "]]>" would end the CDATA block early and leave the file unreadable: the
// block is closed in the middle of it and a new one opened, which a reader joins again.
QString cdataSafe(QString section)
{
    return section.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
}

// Where the element goes in a text with neither a section nor a portrait element: behind the
// start tag of the element that holds it, else in front of the root element's end tag.
qsizetype elementPlace(const QString &text)
{
    const QString holder = isMonsterXml(text) ? QStringLiteral("<Monster")
                                              : QStringLiteral("<CharacterSheet");
    const QString otherHolder = isMonsterXml(text) ? QStringLiteral("<CharacterSheet")
                                                   : QStringLiteral("<Monster");
    qsizetype start = text.indexOf(holder);
    if (start < 0)
        start = text.indexOf(otherHolder);
    if (start < 0) {
        const qsizetype rootEnd = text.lastIndexOf(QStringLiteral("</"));
        return rootEnd < 0 ? text.size() : rootEnd;
    }
    const qsizetype close = text.indexOf(QLatin1Char('>'), start);
    return close < 0 ? text.size() : close + 1;
}

QString embedInXml(const QString &text, const QString &section)
{
    QString before;
    QString after;
    if (text.contains(SectionStart)) {
        before = textBeforeFirst(text, SectionStart);
        after = textAfterFirst(text, SectionEnd);
    } else if (text.contains(PortraitStart)) {
        before = textBeforeFirst(text, PortraitStart);
        after = textAfterFirst(text, PortraitEnd);
    } else {
        const qsizetype place = elementPlace(text);
        before = text.left(place);
        after = text.mid(place);
    }
    if (before.endsWith(ElementIndent))
        before.chop(ElementIndent.size());
    if (section.isEmpty())
        return before + after;
    return before + ElementIndent + SectionStart + QStringLiteral("<![CDATA[") + cdataSafe(section)
        + QStringLiteral("]]>") + SectionEnd + after;
}

QString embedInStatBlock(QString text, const QString &section)
{
    const qsizetype portrait = text.indexOf(PortraitLine);
    if (portrait >= 0) {
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), portrait + PortraitLine.size());
        text = text.left(portrait) + QLatin1Char('\n')
            + (lineEnd < 0 ? QString() : text.mid(lineEnd + 1));
    }
    const qsizetype sectionLine = text.indexOf(SectionLine);
    if (sectionLine >= 0) {
        text.truncate(sectionLine);
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
    }
    if (section.isEmpty())
        return text;
    return text + QLatin1Char('\n') + SectionLine + QLatin1Char('\n') + section;
}

struct TextKey
{
    const char *key;
    QString CreatureData::*field;
};

struct NumberKey
{
    const char *key;
    int CreatureData::*field;
};

struct AbilityKey
{
    const char *key;
    AbilityScore CreatureData::*field;
};

const TextKey TextKeys[] = {
    {"name", &CreatureData::name},       {"class", &CreatureData::className},
    {"group", &CreatureData::group},     {"type", &CreatureData::type},
    {"race", &CreatureData::race},       {"role", &CreatureData::role},
    {"speed", &CreatureData::speed},     {"vision", &CreatureData::vision},
    {"alignment", &CreatureData::alignment}, {"languages", &CreatureData::languages},
};

// Older files name some values differently; both names are read.
const NumberKey NumberKeys[] = {
    {"level", &CreatureData::level},
    {"xp", &CreatureData::xp},
    {"hit-points", &CreatureData::maxHitPoints},
    {"surge-value", &CreatureData::surgeValue},
    {"hs-value", &CreatureData::surgeValue},
    {"healing-surges", &CreatureData::healingSurges},
    {"hs-resources", &CreatureData::healingSurges},
    {"initiative", &CreatureData::initiativeBonus},
    {"action-points", &CreatureData::actionPoints},
    {"ap-resources", &CreatureData::actionPoints},
    {"armour-class", &CreatureData::armourClass},
    {"fortitude", &CreatureData::fortitude},
    {"reflex", &CreatureData::reflex},
    {"will", &CreatureData::will},
    {"perception", &CreatureData::perception},
    {"insight", &CreatureData::insight},
};

// "intellegence" is the spelling that files carry.
const AbilityKey AbilityKeys[] = {
    {"str", &CreatureData::strength},      {"strength", &CreatureData::strength},
    {"dex", &CreatureData::dexterity},     {"dexterity", &CreatureData::dexterity},
    {"wis", &CreatureData::wisdom},        {"wisdom", &CreatureData::wisdom},
    {"con", &CreatureData::constitution},  {"constitution", &CreatureData::constitution},
    {"int", &CreatureData::intelligence},  {"intellegence", &CreatureData::intelligence},
    {"cha", &CreatureData::charisma},      {"charisma", &CreatureData::charisma},
};

// A value that is not a whole number counts as 0, not as unset.
bool readNumberKey(const QString &key, const QString &value, CreatureData &data)
{
    for (const NumberKey &entry : NumberKeys) {
        if (key == QLatin1String(entry.key)) {
            data.*entry.field = value.toInt();
            return true;
        }
    }
    for (const AbilityKey &entry : AbilityKeys) {
        if (key == QLatin1String(entry.key)) {
            (data.*entry.field).score = value.toInt();
            return true;
        }
    }
    return false;
}

void readKey(const QString &key, const QString &value, CreatureData &data,
             const QString &dataFolder)
{
    for (const TextKey &entry : TextKeys) {
        if (key == QLatin1String(entry.key)) {
            data.*entry.field = value;
            return;
        }
    }
    if (readNumberKey(key, value, data))
        return;
    if (key == QLatin1String("portrait")) {
        data.portraitFile = value;
        data.portrait = loadPortrait(value, dataFolder);
    } else if (key == QLatin1String("linked")) {
        data.linked = value == QLatin1String("yes");
    }
}

// A power the record already holds keeps what the section does not change; its steps come
// from the section alone.
void readPower(KeyValueReader &reader, const QString &name, PowerListIndex &powers)
{
    CreaturePower power;
    if (const CreaturePower *existing = powers.find(name))
        power.copyHeaders(*existing);
    else
        power.name = name;
    power.read(reader);
    powers.replace(power);
}

// Every file of a library and every rendering of a creature's text asks what kind of text it
// is, so the start is looked at in place, without copies.
QByteArrayView xmlTestBytes(QByteArrayView bytes)
{
    return bytes.first(qMin(bytes.size(), qsizetype(XmlTestLength)));
}

// A stat block mostly holds neither a '<' nor a '"', and a character is found far faster than
// a mark.
bool isMonsterXml(QByteArrayView bytes)
{
    const QByteArrayView start = xmlTestBytes(bytes);
    if (start.contains('<') && start.contains("<?xml") && start.contains("?>"))
        return true;
    return start.contains('"') && start.contains("xsi:type=\"Monster\"");
}

// The mark holds no blanks, so trimming the start first would find none that is not there.
bool isCharacterBuilderXml(QByteArrayView bytes)
{
    const QByteArrayView start = xmlTestBytes(bytes);
    return start.contains('<') && start.contains("<D20Character");
}

} // namespace

bool isMonsterXml(const QByteArray &bytes)
{
    return isMonsterXml(QByteArrayView(bytes));
}

bool isMonsterXml(const QString &text)
{
    return isMonsterXml(QStringView(text).left(XmlTestLength).toUtf8());
}

bool isCharacterBuilderXml(const QByteArray &bytes)
{
    return isCharacterBuilderXml(QByteArrayView(bytes));
}

bool isCharacterBuilderXml(const QString &text)
{
    return isCharacterBuilderXml(QStringView(text).left(XmlTestLength).toUtf8());
}

bool isKeyValueText(const QByteArray &bytes)
{
    int position = 0;
    int keyLines = 0;
    bool afterBlankOrComment = false;
    while (keyLines < KeyLinesLookedAt) {
        const QByteArray line = nextLine(bytes, position);
        if (line.isEmpty())
            break;
        bool blankOrComment = false;
        bool noKey = false;
        if (!isKeyValueLine(line, blankOrComment, noKey) || afterBlankOrComment)
            return false;
        if (blankOrComment)
            afterBlankOrComment = true;
        else
            ++keyLines;
    }
    return keyLines >= KeyLinesWanted;
}

// Only ASCII characters make a key=value line, so every other character stands in as one
// byte that is none of them: the start of a creature's text, looked at on each rendering, is
// not converted into a new array. The first line is converted and looked at first, since in a
// stat block it already says no.
bool isKeyValueText(const QString &text)
{
    const QStringView start = QStringView(text).left(KeyValueTestLength);
    std::array<char, KeyValueTestLength> bytes;
    qsizetype converted = 0;
    const auto convertUpTo = [&](qsizetype end) {
        for (; converted < end; ++converted) {
            const char16_t c = start[converted].unicode();
            bytes[size_t(converted)] = c < 0x80 ? char(c) : char(0x80);
        }
    };
    const auto isLineEnd = [&start](qsizetype i) { return start[i] == u'\n' || start[i] == u'\r'; };
    qsizetype firstLineEnd = 0;
    while (firstLineEnd < start.size() && isLineEnd(firstLineEnd))
        ++firstLineEnd;
    while (firstLineEnd < start.size() && !isLineEnd(firstLineEnd))
        ++firstLineEnd;
    convertUpTo(firstLineEnd);
    int position = 0;
    bool blankOrComment = false;
    bool noKey = false;
    const QByteArray firstLine = QByteArray::fromRawData(bytes.data(), firstLineEnd);
    if (!isKeyValueLine(nextLine(firstLine, position), blankOrComment, noKey))
        return false;
    convertUpTo(start.size());
    return isKeyValueText(QByteArray::fromRawData(bytes.data(), start.size()));
}

QString creatureKeyValueSection(const CreatureData &data)
{
    return creatureKeyValueSection(data, data.name, data.powers);
}

QString creatureKeyValueSection(const CreatureStats &data, const QString &name,
                                const PowerList &powers)
{
    KeyValueWriter writer("\n");
    if (data.isMonster) {
        // A stat block's title would cut a group name at its parentheses; the section keeps it.
        if (data.group.contains(QLatin1Char('(')))
            writer.putString("group", data.group);
        putIfNotEmpty(writer, "portrait", data.portraitFile);
    } else
        writeCharacter(writer, data, name);
    return QString::fromUtf8(writer.text()) + changedPowersText(powers, "\n");
}

QString embedKeyValueSection(const QString &text, const QString &section, bool sectionOnly)
{
    if (sectionOnly || text.isEmpty() || isKeyValueText(text))
        return section;
    if (isMonsterXml(text) || isCharacterBuilderXml(text))
        return embedInXml(text, section);
    return embedInStatBlock(text, section);
}

bool readCreatureKeyValues(bool isMonster, const QByteArray &bytes, CreatureData &data,
                           const QString &dataFolder, bool followImport)
{
    KeyValueReader reader(bytes);
    PowerListIndex powers(data.powers, !isMonster);
    while (reader.next()) {
        const QString key = reader.key();
        const QString value = reader.value();
        if (key == QLatin1String("power")) {
            readPower(reader, value, powers);
        } else if (key == QLatin1String("import")) {
            data.importPath = value;
            if (followImport)
                return true;
        } else {
            readKey(key, value, data, dataFolder);
        }
    }
    return false;
}
