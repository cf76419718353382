#include "model/creaturenames.h"

#include "core/globals.h"
#include "logstream/objectstream.h"
#include "model/characters.h"
#include "model/creatureindex.h"
#include "model/creature.h"
#include "model/monsters.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the run of decimal digits at the end of the text.
int trailingDigits(const QString &text)
{
    int count = 0;
    for (int i = text.size() - 1; i >= 0 && isDecimalDigit(text.at(i)); --i)
        ++count;
    return count;
}

// Compares two runs of decimal digits as numbers of any length.
int compareNumbers(QStringView a, QStringView b)
{
    auto withoutLeadingZeros = [](QStringView digits) {
        int zeros = 0;
        while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0'))
            ++zeros;
        return digits.mid(zeros);
    };
    a = withoutLeadingZeros(a);
    b = withoutLeadingZeros(b);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

quint64 loadWord(const char *bytes)
{
    quint64 word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A hash of a name's bytes as the log holds them, taken eight at a time: a reference hashes its
// name once, and a name seen before is found without decoding or folding it. A name shorter than
// a word is taken byte by byte; the last word of a longer one overlaps the one before.
size_t hashOfBytes(QByteArrayView bytes)
{
    const char *at = bytes.data();
    const qsizetype size = bytes.size();
    quint64 hash = quint64(size) * 0x9e3779b97f4a7c15ULL;
    const auto mix = [&hash](quint64 word) {
        hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
        hash ^= hash >> 32;
    };
    qsizetype done = 0;
    for (; done + 8 <= size; done += 8)
        mix(loadWord(at + done));
    if (done == size)
        return size_t(hash);
    quint64 tail = 0;
    if (size >= 8) {
        tail = loadWord(at + size - 8);
    } else {
        for (qsizetype i = 0; i < size; ++i)
            tail = tail << 8 | uchar(at[i]);
    }
    mix(tail);
    return size_t(hash);
}

// Whether two runs of bytes of that size are equal, compared a word at a time, in the caller:
// every reference compares a name. Most names are 8 to 24 bytes, which three words cover, from
// the ends and the middle.
Q_ALWAYS_INLINE bool sameBytes(const char *a, const char *b, qsizetype size)
{
    if (size < 8)
        return std::memcmp(a, b, size_t(size)) == 0;
    if (size <= 24) {
        const qsizetype middle = size / 2 - 4;
        const qsizetype last = size - 8;
        return ((loadWord(a) ^ loadWord(b)) | (loadWord(a + middle) ^ loadWord(b + middle))
                | (loadWord(a + last) ^ loadWord(b + last)))
               == 0;
    }
    for (qsizetype i = 0; i + 8 < size; i += 8) {
        if (loadWord(a + i) != loadWord(b + i))
            return false;
    }
    return loadWord(a + size - 8) == loadWord(b + size - 8);
}

// A name as the log holds it, in UTF-8, with the hash of its bytes worked out once.
struct KeptName
{
    explicit KeptName(QByteArrayView bytes) : bytes(bytes), hash(hashOfBytes(bytes)) {}
    KeptName(QByteArrayView bytes, size_t hash) : bytes(bytes), hash(hash) {}

    QByteArrayView bytes;
    size_t hash;
};

// What the outer part of a display name stands for: a monster template, with the hash of its
// key (CreatureIndex::hashOf()).
struct KeptTemplate
{
    Creature *monsterTemplate = nullptr;
    size_t keyHash = 0;
};

// The values of the names kept, found by the names' own hashes: open addressing over a power of
// two of slots, at most half of them taken, so that a look-up mostly costs a probe or
// two and one comparison of bytes, less than a QHash's search round the same hash. Of a name's
// hash only the upper half is kept, to pass over names of the same length that differ at their
// end without comparing them; growing the table hashes the names again.
template<typename Value>
class NameTable
{
public:
    struct Entry
    {
        // Null in a free slot.
        const char *bytes = nullptr;
        quint32 size = 0;
        quint32 check = 0;
        Value value{};
    };

    // Null for a name not kept.
    const Entry *find(const KeptName &name) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = name.hash & mask;; i = (i + 1) & mask) {
            const Entry &slot = m_slots[i];
            if (!slot.bytes)
                return nullptr;
            if (slot.check == checkOf(name.hash) && slot.size == name.bytes.size()
                && sameBytes(slot.bytes, name.bytes.data(), slot.size))
                return &slot;
        }
    }
    // For a name not kept yet, whose bytes outlive the table's use of them. A name longer than
    // any a log holds is not kept.
    void insert(const KeptName &name, const Value &value)
    {
        if (name.bytes.size() > std::numeric_limits<quint32>::max())
            return;
        if (2 * (m_used + 1) > m_slots.size())
            grow();
        const auto size = quint32(name.bytes.size());
        place({name.bytes.data(), size, checkOf(name.hash), value}, name.hash);
        ++m_used;
    }
    void clear()
    {
        m_slots.clear();
        m_used = 0;
    }

private:
    static quint32 checkOf(size_t hash) { return quint32(quint64(hash) >> 32); }
    void place(const Entry &entry, size_t hash)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i].bytes)
            i = (i + 1) & mask;
        m_slots[i] = entry;
    }
    void grow()
    {
        const std::vector<Entry> old =
            std::exchange(m_slots, std::vector<Entry>(std::max<size_t>(64, 2 * m_slots.size())));
        for (const Entry &slot : old) {
            if (slot.bytes)
                place(slot, hashOfBytes(QByteArrayView(slot.bytes, slot.size)));
        }
    }

    std::vector<Entry> m_slots;
    size_t m_used = 0;
};

// A long history log names the same few creatures over and over. What a name resolved to holds
// until a library's index changes: a creature filed, taken out or renamed, a library cleared.
// The names are kept as the log holds them, in UTF-8, so that a name seen before is found
// without decoding it. Their bytes lie side by side in blocks that never move, rather than in an
// allocation each: a replay resolves a name for every monster instance it makes.
struct ResolvedNames
{
    static constexpr qsizetype BlockSize = 16 * 1024;

    quint64 indexChanges = 0;
    const Characters *characters = nullptr;
    const Monsters *monsters = nullptr;
    NameTable<Creature *> creatures;
    // The monster templates by the outer parts of the names, as the log spells them, with the
    // hashes of their keys: the instances of one template are made without folding and hashing
    // its name for each.
    NameTable<KeptTemplate> templates;
    std::vector<std::unique_ptr<char[]>> blocks;
    char *room = nullptr;
    qsizetype roomLeft = 0;
    // The names last found, one for each pair of a length and the byte before the last (a
    // monster's identifier, mostly): a log names the same creatures event after event, and a
    // name found here is not hashed again.
    using Entry = NameTable<Creature *>::Entry;
    std::array<Entry, 64> recent{};

    Entry &recentFor(QByteArrayView name)
    {
        const uchar mark = uchar(name[name.size() > 1 ? name.size() - 2 : 0]);
        return recent[(size_t(name.size()) * 31 + mark) % recent.size()];
    }

    void keep(const KeptName &name, Creature *creature)
    {
        creatures.insert(copied(name), creature);
    }
    void keepTemplate(const KeptName &name, Creature *monsterTemplate, size_t keyHash)
    {
        templates.insert(copied(name), {monsterTemplate, keyHash});
    }
    KeptName copied(const KeptName &name)
    {
        const qsizetype size = name.bytes.size();
        if (size > roomLeft) {
            roomLeft = std::max(size, BlockSize);
            blocks.emplace_back(new char[size_t(roomLeft)]);
            room = blocks.back().get();
        }
        std::memcpy(room, name.bytes.data(), size_t(size));
        const KeptName copy(QByteArrayView(room, size), name.hash);
        room += size;
        roomLeft -= size;
        return copy;
    }
    void clear()
    {
        creatures.clear();
        templates.clear();
        recent.fill({});
        blocks.clear();
        room = nullptr;
        roomLeft = 0;
    }
    // Whether what is kept still stands and both libraries exist: all that a look-up of a name
    // found just before checks.
    bool isCurrent() const
    {
        return indexChanges == CreatureIndex::changes() && characters == Globals::characters
               && monsters == Globals::monsters && characters && monsters;
    }
    // Emptied when what it was kept for no longer stands. Checked at every look-up: the table
    // lies at file level, so that the check costs no guard of a function's static.
    void keepCurrent()
    {
        if (indexChanges == CreatureIndex::changes() && characters == Globals::characters
            && monsters == Globals::monsters)
            return;
        clear();
        indexChanges = CreatureIndex::changes();
        characters = Globals::characters;
        monsters = Globals::monsters;
    }
};

ResolvedNames resolvedNames;

bool librariesExist()
{
    return Globals::characters && Globals::monsters;
}

// Looked up through the caller's bytes, without copying them; nothing is made or filed. The
// caller has seen that the name is not empty and the libraries exist.
const ResolvedNames::Entry *findResolvedName(const KeptName &displayName)
{
    resolvedNames.keepCurrent();
    return resolvedNames.creatures.find(displayName);
}

// Where the outer part of a display name ends, or -1 when the text is not of that form: before
// the last " (" of a text ending in ")". The same in UTF-16 and, where the marks are bytes of
// their own, in UTF-8.
template<typename Text>
qsizetype outerPartEnd(Text name)
{
    const qsizetype size = name.size();
    if (size == 0 || name[size - 1] != u')')
        return -1;
    for (qsizetype i = size - 2; i > 0; --i) {
        if (name[i] == u'(' && name[i - 1] == u' ')
            return i - 1;
    }
    return -1;
}

// The name decoded into the buffer, as QString::fromUtf8 would decode it. Names are mostly
// ASCII, which is widened byte by byte without setting a decoder up.
QString decodedName(QByteArrayView utf8, QVarLengthArray<QChar, 128> &buffer)
{
    buffer.resize(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar byte = uchar(utf8[i]);
        if (byte >= 0x80) {
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            buffer.resize(decoder.requiredSpace(utf8.size()));
            const QChar *end = decoder.appendToBuffer(buffer.data(), utf8);
            return QString::fromRawData(buffer.constData(), end - buffer.constData());
        }
        buffer[i] = QChar(byte);
    }
    return QString::fromRawData(buffer.constData(), buffer.size());
}

// The template of a display name's outer part, given as the log holds it and decoded, with the
// hash of its key. A template found is kept by the log's bytes.
Creature *templateOf(QByteArrayView bytes, QStringView decoded, size_t &keyHash)
{
    const KeptName name(bytes);
    if (const auto *kept = resolvedNames.templates.find(name)) {
        keyHash = kept->value.keyHash;
        return kept->value.monsterTemplate;
    }
    Creature *monsterTemplate = Globals::monsters->findOrCreateTemplate(
        QString::fromRawData(decoded.constData(), decoded.size()), keyHash);
    if (resolvedNames.indexChanges == CreatureIndex::changes())
        resolvedNames.keepTemplate(name, monsterTemplate, keyHash);
    return monsterTemplate;
}

// The name is decoded onto the stack and looked up there: only what a new creature keeps of it
// is copied.
Creature *resolveName(QByteArrayView utf8, bool create)
{
    QVarLengthArray<QChar, 128> buffer;
    const QString displayName = decodedName(utf8, buffer);
    if (Creature *character = Globals::characters->findByName(displayName))
        return character;
    const QStringView name(displayName);
    const qsizetype split = outerPartEnd(name);
    if (split < 0)
        return Globals::characters->findOrCreate(name.toString(), create);
    size_t keyHash = 0;
    Creature *monsterTemplate =
        templateOf(utf8.first(outerPartEnd(utf8)), name.first(split), keyHash);
    const QStringView inner = name.sliced(split + 2).chopped(1);
    return Globals::monsters->findOrCreateInstance(
        monsterTemplate, keyHash, QString::fromRawData(inner.constData(), inner.size()), create);
}

// A name not among the resolved ones, resolved and kept.
Creature *resolveNewName(const KeptName &displayName, bool create)
{
    resolvedNames.keepCurrent();
    Creature *creature = resolveName(displayName.bytes, create);
    // Resolving may have filed a new creature, which leaves every earlier answer in doubt.
    if (creature && resolvedNames.indexChanges == CreatureIndex::changes())
        resolvedNames.keep(displayName, creature);
    return creature;
}

// A name not among the names last found; null for an empty name.
Creature *findOrResolveUnseenName(QByteArrayView displayName, bool create)
{
    if (displayName.isEmpty() || !librariesExist())
        return nullptr;
    resolvedNames.keepCurrent();
    const KeptName name(displayName);
    const ResolvedNames::Entry *known = findResolvedName(name);
    if (!known)
        return resolveNewName(name, create);
    resolvedNames.recentFor(displayName) = *known;
    return known->value;
}

// Null for an empty name. A name found just before is told in the caller, with no call.
Q_ALWAYS_INLINE Creature *findOrResolveName(QByteArrayView displayName, bool create)
{
    if (!displayName.isEmpty() && resolvedNames.isCurrent()) {
        const ResolvedNames::Entry &recent = resolvedNames.recentFor(displayName);
        if (recent.size == displayName.size()
            && sameBytes(recent.bytes, displayName.data(), displayName.size()))
            return recent.value;
    }
    return findOrResolveUnseenName(displayName, create);
}

} // namespace

QString historyNames(const QList<Creature *> &creatures, bool forPlayers)
{
    QStringList names;
    names.reserve(creatures.size());
    for (const Creature *creature : creatures) {
        if (!forPlayers || !creature->isHiddenFromPlayers())
            names.append(creature->historyName(forPlayers));
    }
    return names.join(QStringLiteral(", "));
}

// Looked at through a view, so that only the inner and outer names are copied: every monster a
// history log names comes through here.
bool splitDisplayName(QString text, QString &inner, QString &outer)
{
    const QStringView name(text);
    const qsizetype split = outerPartEnd(name);
    if (split < 0) {
        inner = text;
        outer.clear();
        return false;
    }
    outer = name.left(split).toString();
    inner = name.sliced(split + 2).chopped(1).toString();
    return true;
}

QString shortDisplayName(const QString &text)
{
    QString inner;
    QString outer;
    if (splitDisplayName(text, inner, outer))
        return inner;
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank >= 0 ? text.left(blank) : text;
}

// The whole trailing digit run is the number, so monster identifiers such as 1, 9 and 10 sort
// as numbers too.
int compareNames(const QString &a, const QString &b)
{
    const int aDigits = trailingDigits(a);
    const int bDigits = trailingDigits(b);
    const QStringView aText(a);
    const QStringView bText(b);
    const int prefixOrder = aText.chopped(aDigits).compare(bText.chopped(bDigits), Qt::CaseInsensitive);
    if (prefixOrder != 0)
        return prefixOrder;
    return compareNumbers(aText.right(aDigits), bText.right(bDigits));
}

int compareCreatures(const Creature &a, const Creature &b)
{
    const int groupOrder = QString::compare(a.data().group, b.data().group, Qt::CaseInsensitive);
    if (groupOrder != 0)
        return groupOrder;
    return compareNames(a.name(), b.name());
}

Creature *findCreatureByName(const QString &displayName, bool create)
{
    return findCreatureByUtf8Name(displayName.toUtf8(), create);
}

Creature *findCreatureByUtf8Name(QByteArrayView displayName, bool create)
{
    return findOrResolveName(displayName, create);
}

void writeCreatureRef(Creature *creature, ObjectStream &stream)
{
    stream.writeString(ID_CREATURE_NAME, creature ? creature->displayName() : QString());
    stream.writeEmpty(ID_CREATURE_END);
}

namespace {

// A reference not as the writer puts it. Its new name is copied: reading on to the reference's end
// may move the bytes, and the creature it names may only be made once the reference is known to
// be whole.
Q_NEVER_INLINE Creature *readLooseCreatureRef(ObjectStream &stream, bool *complete)
{
    const KeptName name(stream.readTextView(ID_CREATURE_NAME));
    const bool named = !name.bytes.isEmpty() && librariesExist();
    const ResolvedNames::Entry *kept = named ? findResolvedName(name) : nullptr;
    Creature *known = kept ? kept->value : nullptr;
    const QByteArray unknown = known || !named ? QByteArray() : name.bytes.toByteArray();
    const bool found = stream.findTag(ID_CREATURE_END);
    if (complete)
        *complete = found;
    if (!found)
        return nullptr;
    if (known || !named)
        return known;
    return resolveNewName(KeptName(unknown, name.hash), true);
}

} // namespace

// A name is looked up where it lies in the stream. A reference as the writer puts it is whole at
// once, and takes no more than the reading of its two records and the look-up.
Creature *readCreatureRef(ObjectStream &stream, bool *complete)
{
    QByteArrayView written;
    if (!stream.readTextRun(ID_CREATURE_NAME, ID_CREATURE_END, &written))
        return readLooseCreatureRef(stream, complete);
    if (complete)
        *complete = true;
    return findOrResolveName(written, true);
}

void writeCreatureRefList(const QList<Creature *> &creatures, ObjectStream &stream)
{
    stream.writeInt(ID_CREATURE_LIST_SIZE, int(creatures.size()));
    for (Creature *creature : creatures)
        writeCreatureRef(creature, stream);
    stream.writeEmpty(ID_CREATURE_LIST_END);
}

namespace {

// The count comes from the file: reading stops where the data ends.
template<typename List>
void readCreatureRefsInto(ObjectStream &stream, List &creatures)
{
    const int count = stream.readInt(ID_CREATURE_LIST_SIZE);
    creatures.reserve(ObjectStream::roomFor(count));
    for (int i = 0; i < count; ++i) {
        bool complete = false;
        Creature *creature = readCreatureRef(stream, &complete);
        if (!complete)
            return;
        creatures.append(creature);
    }
    stream.findTag(ID_CREATURE_LIST_END);
}

} // namespace

QList<Creature *> readCreatureRefList(ObjectStream &stream)
{
    QList<Creature *> creatures;
    readCreatureRefsInto(stream, creatures);
    return creatures;
}

void readCreatureRefList(ObjectStream &stream, CreatureRefList &creatures)
{
    readCreatureRefsInto(stream, creatures);
}
