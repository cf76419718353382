/*
 * Keeps a stored encounter: its title data and its members, and the text file they are read from
 * and written to. The members are one list sorted by template name and ID, and groupStarts holds
 * the position where each run of equal template names begins, so it must be rebuilt after every
 * change of the list. XP and level are derived from the monsters' templates and the party size,
 * and are computed again on demand once marked stale. fileText() produces both the text that
 * save() writes and the one that updateModified() compares with savedText. creatures() turns the
 * members into creatures for a fight.
 */
#include "model/encounterentry.h"

#include "core/gamelimits.h"
#include "core/globals.h"
#include "core/linksafety.h"
#include "core/readlimit.h"
#include "core/textutil.h"
#include "datafiles/datapaths.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturelist.h"
#include "model/creaturenames.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// Counted in bytes as they stand in the file, escapes included; load() stops at a line whose key
// is longer.
constexpr int MaxKeyLength = 400;
// IDs are counted on from their number up to here; a larger one starts the count again at 1.
constexpr int MaxIdNumber = 1000000;

// XP per party member for an encounter of levels 1 to 40; 0 ends the table.
constexpr int XpByLevel[] = {
    100,   125,   150,   175,   200,   250,   300,   350,   400,   500,
    600,   700,   800,   1000,  1200,  1400,  1600,  2000,  2400,  2800,
    3200,  4150,  5100,  6050,  7000,  9000,  11000, 13000, 15000, 19000,
    23000, 27000, 31000, 39000, 47000, 55000, 63000, 79000, 95000, 111000,
    0,
};

// The count moves only when the flag really changes, so setting a flag twice counts the entry
// once, and the total stays the number of entries that have it. An entry without counts just takes
// the value.
void updateFlag(bool &flag, bool value, ChangeCounts *counts, int ChangeCounts::*count)
{
    if (flag != value && counts)
        counts->*count += value ? 1 : -1;
    flag = value;
}

// A template name or ID with "=" or "," would split in the wrong place when read back, so those
// are escaped too; the escaping backslash reads back as nothing.
QByteArray escapeListItem(const QString &text)
{
    QByteArray escaped = escapeKey(text);
    escaped.replace('=', "\\=");
    escaped.replace(',', "\\,");
    return escaped;
}

// The first occurrence of c that no backslash escapes, from the position on; -1 when none.
int unescapedIndexOf(const QByteArray &bytes, char c, int from = 0)
{
    // A backslash makes the loop skip the byte after it: in a\=b=c the result for "=" is 4, not 2.
    // An escaped backslash is skipped as a pair, so an "=" right after it is found. The start must
    // not lie inside such a pair.
    for (int i = from; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\\')
            ++i;
        else if (bytes.at(i) == c)
            return i;
    }
    return -1;
}

// The bytes are compared directly, since a byte of a non-ASCII letter can be negative as a char,
// which std::isspace() does not accept.
bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One line of an encounter file, split as parseKeyValueLine splits, except that the key ends at
// the first unescaped "=". The value is left escaped, since the IDs of a group line split at
// unescaped commas. False for a line whose key is empty or too long.
bool splitLine(const QByteArray &line, QString &key, QByteArray &rawValue)
{
    int start = 0;
    while (start < line.size() && isCSpace(line.at(start)))
        ++start;
    rawValue.clear();
    // Blank lines and comments succeed with an empty key, which load() passes over. The carriage
    // return left at the end of a line counts as a blank here.
    if (start == line.size() || line.at(start) == '#') {
        key.clear();
        return true;
    }
    const int equals = unescapedIndexOf(line, '=', start);
    if (equals < 0) {
        // A line without "=" is a key with an empty value; as a group line it brings no members.
        key = unescapeLine(line.mid(start)).trimmed();
        return true;
    }
    const int keyLength = equals - start;
    if (keyLength < 1 || keyLength > MaxKeyLength)
        return false;
    key = unescapeLine(line.mid(start, keyLength)).trimmed();
    // The value still ends in the line's carriage return, so whoever uses it has to trim it.
    rawValue = line.mid(equals + 1);
    return true;
}

QStringList splitIds(const QByteArray &line)
{
    const QByteArray rawValue = line.trimmed();
    QStringList ids;
    int start = 0;
    // Empty pieces are dropped: "1,2,,3" gives 1, 2 and 3. Without a further comma the piece runs
    // to the end, and start then passes the size, which ends the loop.
    while (start <= rawValue.size()) {
        int comma = unescapedIndexOf(rawValue, ',', start);
        if (comma < 0)
            comma = int(rawValue.size());
        if (comma > start)
            ids << unescapeLine(rawValue.mid(start, comma - start)).trimmed();
        start = comma + 1;
    }
    return ids;
}

QString pathInEncounters(const QString &fileName)
{
    return encounterFilePath(fileName);
}

QString encounterFileName(const QString &name)
{
    // A name that leaves no usable stem still needs a file, so "encounter" takes its place.
    const QString stem = fileStemOf(name);
    return freeFileName(stem.isEmpty() ? QStringLiteral("encounter") : stem,
                        QStringLiteral("txt"), pathInEncounters);
}

// Where a member goes: before the first member of a later template name, or of the same
// template name (ignoring case) with an ID that is not before its own.
int insertIndex(const QList<EncounterMember> &members, const EncounterMember &added)
{
    // With Goblin 1, Goblin 3 and Orc 1 in the list, Goblin 2 goes to 1 and Kobold 1 to 2.
    // memberInsertPosition() relies on the same search to tell where addMember() will put a
    // member.
    for (int i = 0; i < members.size(); ++i) {
        const int order = QString::compare(members.at(i).group, added.group, Qt::CaseInsensitive);
        if (order > 0 || (order == 0 && compareNames(members.at(i).id, added.id) >= 0))
            return i;
    }
    return int(members.size());
}

// A to Z give 1 to 26, a to z 27 to 52, anything else the given value.
int letterNumber(QChar c, int other)
{
    // For letters this undoes letterId(): "c" gives 99 - 97 + 27 = 29, and letterId(29) gives "c"
    // again.
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return c.unicode() - 'A' + 1;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return c.unicode() - 'a' + 27;
    return other;
}

// An empty word (two blanks in a row) gives no letter: a NUL character in an ID would end up in
// the encounter's file.
QString initial(const QString &word)
{
    return word.left(1);
}

// The letters a template's first monster is numbered after, in the prefixed scheme: the
// template's own prefix, else the initial of its second word (of its only word), else the
// initials of all words, else the letters after that initial, until no member's ID stem has them.
QString firstPrefix(const QList<EncounterMember> &members, const QString &templateName,
                    const QString &idPrefix, IdScheme &scheme)
{
    const QStringList words = templateName.split(QLatin1Char(' '));
    // The stems of all members count, whatever their template, so that two templates do not share
    // a prefix unnoticed. The comparison respects case.
    const auto stemTaken = [&members](const QString &prefix) {
        return std::any_of(members.cbegin(), members.cend(), [&prefix](const EncounterMember &m) {
            QString stem;
            QString digits;
            splitTrailingDigits(m.id, stem, digits);
            return stem == prefix;
        });
    };
    QString prefix;
    if (!idPrefix.isEmpty()) {
        prefix = idPrefix;
        scheme = IdScheme::Prefixed;
    } else {
        // "Orc Raider" gives "R" and "Goblin" gives "G". The scheme stays the caller's in this
        // branch.
        prefix = initial(words.size() < 2 ? words.at(0) : words.at(1)).toUpper();
    }
    int letter = letterNumber(prefix.isEmpty() ? QChar() : prefix.at(0), 1);
    if (!stemTaken(prefix))
        return prefix;
    prefix.clear();
    for (const QString &word : words)
        prefix += initial(word);
    // If "G" is taken for "Goblin", its initials are "G" once more, so the search goes on from 7
    // to letterId(8), "H". It ends at 53 at the latest: that gives "0", and a stem never ends in a
    // digit.
    while (stemTaken(prefix))
        prefix = letterId(++letter);
    return prefix;
}

// The number a further monster starts from, going on after the template's highest ID.
int numberAfter(const QString &lastId, int count, const QString &stem, const QString &digits,
                IdScheme &scheme)
{
    // The last ID decides the scheme, whatever the caller asked for: "G7" goes on with 8 as
    // Prefixed, "12" with 13 as Numbers. Digits too large for an int, or at the limit, start again
    // at 1, and nextMemberId() then steps over the IDs in use.
    if (!digits.isEmpty()) {
        scheme = stem.isEmpty() ? IdScheme::Numbers : IdScheme::Prefixed;
        bool ok = false;
        const int value = digits.toInt(&ok);
        return ok && value < MaxIdNumber ? value + 1 : 1;
    }
    // A single member whose ID is the bare prefix, such as "G", counts as number 1, so the next
    // becomes "G2".
    if (count == 1 && scheme == IdScheme::Prefixed)
        return 2;
    scheme = IdScheme::Letters;
    // "C" gives 3 + 1 = 4, which is "D". The ID must not be empty here; nextMemberId() sends that
    // case to firstPrefix() instead.
    return letterNumber(lastId.at(0), 1) + 1;
}

int partySizeOf(const Encounters *owner)
{
    return owner ? owner->partySize() : Encounters::DefaultPartySize;
}

} // namespace

// read() asks for the tags in the same sequence, so the two must change together. The members are
// not part of the record.
void EncounterEntry::write(ObjectStream &stream) const
{
    stream.writeString(ID_ENCOUNTER_ENTRY_FILE_NAME, fileName);
    stream.writeString(ID_ENCOUNTER_ENTRY_NAME, name);
    stream.writeString(ID_ENCOUNTER_ENTRY_DESC, description);
    stream.writeInt(ID_ENCOUNTER_ENTRY_LEVEL, level);
    stream.writeInt(ID_ENCOUNTER_ENTRY_XP, xp);
    stream.writeString(ID_ENCOUNTER_ENTRY_ADVENTURE, adventure);
    stream.writeEmpty(ID_ENCOUNTER_ENTRY_END);
}

void EncounterEntry::read(ObjectStream &stream)
{
    fileName = stream.readString(ID_ENCOUNTER_ENTRY_FILE_NAME);
    name = stream.readString(ID_ENCOUNTER_ENTRY_NAME);
    description = stream.readString(ID_ENCOUNTER_ENTRY_DESC);
    // Numbers from a stream are forced into the allowed range, as load() does with those from a
    // file.
    level = qBound(0, stream.readInt(ID_ENCOUNTER_ENTRY_LEVEL), GameLimit::Rating);
    xp = qBound(0, stream.readInt(ID_ENCOUNTER_ENTRY_XP), GameLimit::Experience);
    // The adventure tag may be absent from a record; the field then keeps its value and reading
    // goes on to the end tag.
    if (stream.peekIs(ID_ENCOUNTER_ENTRY_ADVENTURE))
        adventure = stream.readString(ID_ENCOUNTER_ENTRY_ADVENTURE);
    stream.findTag(ID_ENCOUNTER_ENTRY_END);
}

void EncounterEntry::setNew(bool value)
{
    updateFlag(isNew, value, changeCounts, &ChangeCounts::newCount);
}

void EncounterEntry::setModified(bool value)
{
    updateFlag(isModified, value, changeCounts, &ChangeCounts::modifiedCount);
}

void EncounterEntry::setDeleted(bool value)
{
    updateFlag(isDeleted, value, changeCounts, &ChangeCounts::deletedCount);
}

void EncounterEntry::setAdventure(const QString &text)
{
    if (text == adventure)
        return;
    // The owner's counts follow each change made here, the new name being counted before the old
    // one is released. load() and read() assign the field directly and leave the counts alone.
    if (owner) {
        owner->countAdventure(text);
        owner->uncountAdventure(adventure);
    }
    adventure = text;
}

QString EncounterEntry::groupName(int group) const
{
    return group >= 0 && group < groupCount() ? members.at(groupStarts.at(group)).group : QString();
}

int EncounterEntry::groupSize(int group) const
{
    if (group < 0 || group >= groupCount())
        return 0;
    // A group ends where the next one starts, the last one at the end of the list: starts 0 and 3
    // with five members give sizes 3 and 2.
    const int end = group + 1 < groupCount() ? groupStarts.at(group + 1) : int(members.size());
    return end - groupStarts.at(group);
}

int EncounterEntry::groupIndex(const QString &templateName) const
{
    for (int group = 0; group < groupCount(); ++group) {
        if (groupName(group) == templateName)
            return group;
    }
    return -1;
}

EncounterMember *EncounterEntry::member(int group, int index)
{
    // groupSize() is 0 for a group that does not exist, so this test covers a wrong group too. The
    // pointer leads into the list and holds only until members are added or removed.
    if (index < 0 || index >= groupSize(group))
        return nullptr;
    return &members[groupStarts.at(group) + index];
}

EncounterMember EncounterEntry::memberAt(int index) const
{
    return index >= 0 && index < members.size() ? members.at(index) : EncounterMember();
}

void EncounterEntry::findMember(const EncounterMember &wanted, int &group,
                                int &indexInGroup) const
{
    group = -1;
    indexInGroup = -1;
    for (int i = 0; i < members.size(); ++i) {
        if (members.at(i).group != wanted.group || members.at(i).id != wanted.id)
            continue;
        // The first start beyond i belongs to the following group, so the one before it is the
        // member's own: with starts 0, 3 and 5, member 4 yields group 1 and index 1 in it.
        const auto next = std::upper_bound(groupStarts.cbegin(), groupStarts.cend(), i);
        group = int(std::distance(groupStarts.cbegin(), next)) - 1;
        indexInGroup = i - groupStarts.at(group);
        return;
    }
}

EncounterMember *EncounterEntry::findMemberInGroup(const QString &templateName, const QString &id)
{
    for (EncounterMember &candidate : members) {
        if (candidate.id == id
            && QString::compare(candidate.group, templateName, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

// The member joins the group it lands in, or the group it lands right after, when that group's
// name is its own ignoring case.
bool EncounterEntry::memberInsertPosition(const EncounterMember &wanted, int &group,
                                          int &indexInGroup) const
{
    // Nothing is inserted; the result describes what addMember() would do. True means that the
    // member would open a new group at the returned number.
    const int stop = insertIndex(members, wanted);
    int before = 0;
    while (before < groupCount() && groupStarts.at(before) < stop)
        ++before;
    const bool startsGroup = before < groupCount() && groupStarts.at(before) == stop;
    // With starts 0 and 2, a member landing at 2 either opens group 1 from the front or extends
    // group 0 at its end. Both are tried, the group starting there first; in the second case the
    // index in the group is 2.
    for (const int candidate : {startsGroup ? before : -1, before - 1}) {
        if (candidate < 0
            || QString::compare(groupName(candidate), wanted.group, Qt::CaseInsensitive) != 0)
            continue;
        group = candidate;
        indexInGroup = stop - groupStarts.at(candidate);
        return false;
    }
    group = before;
    indexInGroup = 0;
    return true;
}

// Beyond the 52 letters it turns to numbers from 0 on, so 53 gives "0" and 54 gives "1".
QString letterId(int n)
{
    if (n >= 1 && n <= 26)
        return QString(QChar(u'A' + n - 1));
    if (n >= 27 && n <= 52)
        return QString(QChar(u'a' + n - 27));
    return QString::number(n - 53);
}

// "G12" splits into "G" and "12", "12" into an empty stem and "12", and "A" into "A" and no
// digits. Only the ASCII digits count.
void splitTrailingDigits(const QString &id, QString &stem, QString &digits)
{
    int start = int(id.size());
    while (start > 0 && id.at(start - 1) >= QLatin1Char('0') && id.at(start - 1) <= QLatin1Char('9'))
        --start;
    stem = id.left(start);
    digits = id.mid(start);
}

// The fight finds a monster by its template name and ID, both ignoring case.
bool EncounterEntry::isIdTaken(const QString &templateName, const QString &id, bool perEncounter,
                               const EncounterMember *except) const
{
    return std::any_of(members.cbegin(), members.cend(), [&](const EncounterMember &m) {
        // The excepted member is recognised by its address, so the pointer must lead into this
        // entry's own list; a copy would still count as taken.
        return &m != except && m.id.compare(id, Qt::CaseInsensitive) == 0
            && (perEncounter || m.group.compare(templateName, Qt::CaseInsensitive) == 0);
    });
}

// The scheme goes in as the caller's wish and comes out as the one used, since existing IDs or a
// prefix of the template can override it. A template with the prefix "G" gets "G", "G2", "G3"; an
// "Orc Raider" without one starts with "R1" in the Prefixed scheme.
QString EncounterEntry::nextMemberId(const QString &templateName, const QString &idPrefix,
                                     IdScheme &scheme, bool perEncounter) const
{
    int count = 0;
    QString lastId;
    for (const EncounterMember &m : members) {
        if (m.group != templateName)
            continue;
        ++count;
        // The members are sorted, so the last match holds the template's highest ID.
        lastId = m.id;
    }
    QString prefix;
    int n = 1;
    if (count == 0 || lastId.isEmpty()) {
        prefix = firstPrefix(members, templateName, idPrefix, scheme);
    } else {
        QString digits;
        splitTrailingDigits(lastId, prefix, digits);
        n = numberAfter(lastId, count, prefix, digits, scheme);
    }
    const auto candidate = [&](int number) {
        switch (scheme) {
        case IdScheme::Letters:
            return letterId(number);
        case IdScheme::Prefixed:
            return number == 1 && !idPrefix.isEmpty()
                ? prefix
                : QStringLiteral("%1%2").arg(prefix).arg(number);
        case IdScheme::Numbers:
            break;
        }
        return QString::number(number);
    };
    QString id = candidate(n);
    while (isIdTaken(templateName, id, perEncounter))
        id = candidate(++n);
    return id;
}

void EncounterEntry::addMember(const EncounterMember &added)
{
    members.insert(insertIndex(members, added), added);
    rebuildGroups();
    xpStale = true;
}

void EncounterEntry::removeMember(const EncounterMember &removed)
{
    for (int i = 0; i < members.size(); ++i) {
        if (members.at(i).group == removed.group && members.at(i).id == removed.id) {
            members.removeAt(i);
            rebuildGroups();
            xpStale = true;
            return;
        }
    }
}

void EncounterEntry::removeGroup(const QString &templateName)
{
    // The name must match exactly, including case. When nothing matches, the groups and the cached
    // XP are left alone.
    const auto removed = members.removeIf(
        [&templateName](const EncounterMember &m) { return m.group == templateName; });
    if (removed == 0)
        return;
    rebuildGroups();
    xpStale = true;
}

// The template itself is unchanged, so the cached XP stays valid.
void EncounterEntry::renameTemplate(const QString &oldName, const QString &newName, int &oldGroup,
                                    int &newGroup)
{
    oldGroup = groupIndex(oldName);
    newGroup = -1;
    if (oldGroup < 0)
        return;
    QList<EncounterMember> moved;
    // The index stays put after a removal, because the next member has moved into the place.
    for (int i = 0; i < members.size();) {
        if (members.at(i).group == oldName) {
            moved << members.takeAt(i);
            moved.last().group = newName;
        } else {
            ++i;
        }
    }
    // The renamed members keep their sequence and go behind those that already bear the new name.
    // With Goblin 1, Goblin 2 and Orc 1, renaming Goblin to Troll gives Orc 1, Troll 1, Troll 2:
    // old group 0, new group 1.
    int at = 0;
    while (at < members.size()
           && QString::compare(members.at(at).group, newName, Qt::CaseInsensitive) <= 0)
        ++at;
    for (const EncounterMember &m : std::as_const(moved))
        members.insert(at++, m);
    rebuildGroups();
    newGroup = groupIndex(newName);
}

void EncounterEntry::rebuildGroups()
{
    groupStarts.clear();
    for (int i = 0; i < members.size(); ++i) {
        // Neighbours are compared exactly, so names that differ only in case form separate groups.
        // Goblin, Goblin, Orc gives the starts 0 and 2.
        if (i == 0 || members.at(i).group != members.at(i - 1).group)
            groupStarts << i;
    }
}

int EncounterEntry::currentXp()
{
    // The party size belongs to the owner and can change without the entry being told, so the size
    // used last is compared as well.
    if (xpStale || xpPartySize != partySizeOf(owner))
        computeXp();
    return xp;
}

int EncounterEntry::currentLevel()
{
    if (xpStale || xpPartySize != partySizeOf(owner))
        computeXp();
    return level;
}

void EncounterEntry::computeXp()
{
    xpPartySize = partySizeOf(owner);
    xp = 0;
    for (const EncounterMember &m : std::as_const(members)) {
        const Creature *monsterTemplate =
            Globals::monsters ? Globals::monsters->findByName(m.group) : nullptr;
        // A member whose template is not found adds nothing.
        if (monsterTemplate)
            xp += monsterTemplate->data().xp;
    }
    level = 0;
    // The level is the number of table steps the XP reaches. For a party of five, 650 XP covers
    // 500 and 625 but not 750, hence level 2. The closing 0 stops the loop at 40.
    while (XpByLevel[level] != 0 && XpByLevel[level] * xpPartySize <= xp)
        ++level;
    if (level == 0)
        level = 1;
    xpStale = false;
}

bool EncounterEntry::matchesFilter(const QString &filter, const QString &adventureChoice) const
{
    if (!filter.isEmpty() && !name.contains(filter, Qt::CaseInsensitive))
        return false;
    // The choice is compared with the translated text, so the caller must pass it as translated
    // under the same context.
    return adventureChoice.isEmpty()
        || adventureChoice == QCoreApplication::translate("ManagerWindow", "All Adventures")
        || adventureChoice == adventure;
}

QByteArray EncounterEntry::fileText(bool withLevelAndXp) const
{
    QByteArray text;
    const auto addLine = [&text](const QByteArray &line) { text += line + "\r\n"; };
    addLine("name=" + escapeLine(name));
    if (!adventure.isEmpty())
        addLine("adventure=" + escapeLine(adventure));
    // load() takes unknown keys for template names only after the description line, so this line
    // must come before the groups.
    addLine("description=" + escapeLine(description));
    // Level and XP also depend on the party size, so the text used to detect edits leaves them
    // out; otherwise a different party would make an entry look modified.
    if (withLevelAndXp) {
        addLine("level=" + escapeLine(QString::number(level)));
        addLine("xp=" + escapeLine(QString::number(xp)));
    }
    for (int group = 0; group < groupCount(); ++group) {
        const int start = groupStarts.at(group);
        const int end = start + groupSize(group);
        QByteArrayList ids;
        for (int i = start; i < end; ++i)
            ids << escapeListItem(members.at(i).id);
        addLine(escapeListItem(groupName(group)) + '=' + ids.join(','));
        // These lines name only the ID and refer to the group line last read, so they must
        // directly follow their own group.
        for (int i = start; i < end; ++i) {
            const EncounterMember &m = members.at(i);
            if (!m.alias.isEmpty())
                addLine("alias#" + escapeListItem(m.id) + '=' + escapeLine(m.alias));
            if (m.hidden)
                addLine("hidden#" + escapeListItem(m.id) + "=true");
        }
    }
    return text;
}

bool EncounterEntry::load(const QString &file, const QString &dataFolder)
{
    const QString path = encounterFilePath(file, dataFolder);
    QByteArray bytes;
    if (!readPlainFile(path, bytes))
        return false;
    const QList<QByteArray> lines = bytes.split('\n');

    bool groupsFollow = false;
    QString lastGroup;
    for (const QByteArray &line : lines) {
        QString key;
        QByteArray rawValue;
        // A malformed line ends the reading, but what came before it is kept, and the load
        // succeeds if a name was among it.
        if (!splitLine(line, key, rawValue))
            break;
        const QString value = unescapeLine(rawValue).trimmed();
        if (key == QLatin1String("name")) {
            name = value;
            if (name.isEmpty())
                break;
        } else if (key == QLatin1String("adventure")) {
            adventure = value;
        } else if (key == QLatin1String("description")) {
            description = value;
            groupsFollow = true;
        } else if (key == QLatin1String("level")) {
            level = qBound(0, value.toInt(), GameLimit::Rating);
        } else if (key == QLatin1String("xp")) {
            xp = qBound(0, value.toInt(), GameLimit::Experience);
        } else if (key.startsWith(QLatin1String("alias#"))) {
            if (EncounterMember *m = findMemberInGroup(lastGroup, key.mid(6)))
                m->alias = value;
        } else if (key.startsWith(QLatin1String("hidden#"))) {
            if (EncounterMember *m = findMemberInGroup(lastGroup, key.mid(7)))
                m->hidden = value == QLatin1String("true");
        } else if (groupsFollow && !key.isEmpty()) {
            lastGroup = key;
            const QStringList ids = splitIds(rawValue);
            // Members are added to those already present, so the entry should be empty before
            // loading.
            for (const QString &id : ids)
                addMember({key, id, QString(), false});
        }
    }
    if (name.isEmpty())
        return false;
    xpStale = true;
    // Taken from the data as read, not from the file's bytes, so a file with different spacing or
    // comments does not count as modified.
    savedText = fileText(false);
    return true;
}

bool EncounterEntry::save()
{
    // The file name is chosen at the first save and kept from then on, even if the encounter is
    // renamed.
    if (fileName.isEmpty())
        fileName = encounterFileName(name);
    LinkFreeSaveFile out(encounterFilePath(fileName), dataPath());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = fileText(true);
    // After a short write or a failed commit savedText stays as it was, so the entry still
    // compares as modified.
    if (out.write(text) != text.size() || !out.commit())
        return false;
    savedText = fileText(false);
    return true;
}

// An entry that was never saved, or whose file is gone already, has nothing left to remove:
// failing there would keep a deleted entry unsaved for good.
bool EncounterEntry::removeFile()
{
    if (fileName.isEmpty() || !QFileInfo::exists(encounterFilePath(fileName)))
        return true;
    return QFile::remove(encounterFilePath(fileName));
}

// A new entry counts as new until it is saved, never as modified.
void EncounterEntry::updateModified()
{
    if (!isNew)
        setModified(fileText(false) != savedText);
}

Creature *EncounterEntry::instanceOf(const EncounterMember &member)
{
    // findOrCreate() gets a local copy, so the member's own name stays as it is. The monster
    // library must exist by now.
    QString templateName = member.group;
    return Globals::monsters->findOrCreate(templateName, member.id, true);
}

CreatureList EncounterEntry::creatures() const
{
    CreatureList list;
    for (const EncounterMember &member : members) {
        // The result follows the list's own sorting rather than the sequence of the members, and a
        // member that yields no creature is left out.
        if (Creature *creature = instanceOf(member))
            list.insertSorted(creature);
    }
    return list;
}
