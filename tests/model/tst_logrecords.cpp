/*
 * Writes creature references, vitalities, items, initiative rolls and encounter entries to a log
 * and compares what comes back. A slot passes a lambda to write(), then calls reopen() and reads
 * the records in the order they were written, since the stream only moves forward from one to the
 * next. References are stored by name and resolved against the global libraries at reading time,
 * so several slots change those libraries between writing and reading. The log and the globals are
 * shared through members and renewed around each slot.
 */
#include "modeltestsupport.h"

#include "model/creatureinit.h"
#include "model/creaturenames.h"
#include "model/encounterentry.h"

#include <QTest>

// The combat model's record parts, written to a history log and read back by a fresh stream on
// the same file, as a replay after a restart reads them.
class TestLogRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void referenceBytes();
    void referencesResolveByName();
    void referencesAfterLibraryChanges();
    void manyNamesResolveApart();
    void instancesFollowARenamedTemplate();
    void damagedCountsStopAtTheEndOfData();
    void vitalityRecords();
    void itemsAndRestedCreatures();
    void initiativeRolls();
    void encounterEntry();

private:
    // Writes with a fresh stream and returns the position where the writing started.
    template<typename Writer>
    qint64 write(Writer writer);
    // A fresh stream standing on the first record written.
    std::unique_ptr<ObjectStream> reopen();

    // Members are destroyed in reverse order of declaration, so with this order the globals go
    // before the log even without cleanup().
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<ModelGlobals> m_globals;
};

// Qt Test calls this before each test function, so every slot begins with a new log and new
// libraries, and counts such as one character or one instance can be checked exactly.
void TestLogRecords::init()
{
    m_log = std::make_unique<LogFile>();
    m_globals = std::make_unique<ModelGlobals>();
}

// Qt Test calls this after each test function, also after a failed one. The reset order is the
// reverse of init().
void TestLogRecords::cleanup()
{
    m_globals.reset();
    m_log.reset();
}

// The stream lives only inside this call, so the writer is gone before a test opens the file for
// reading. If the log can't be opened the result is -1, which the callers' check for a value above
// 0 catches.
template<typename Writer>
qint64 TestLogRecords::write(Writer writer)
{
    auto stream = m_log->open();
    if (!stream)
        return -1;
    const qint64 start = stream->position();
    stream->mark();
    writer(*stream);
    return start;
}

std::unique_ptr<ObjectStream> TestLogRecords::reopen()
{
    return m_log->open();
}

void TestLogRecords::referenceBytes()
{
    // This creature is in no library: writing a reference needs only the creature, while reading
    // one needs the libraries.
    auto mira = makeCharacter(QStringLiteral("Mira"));
    const qint64 start = write([&](ObjectStream &stream) { writeCreatureRef(mira.get(), stream); });
    QVERIFY(start > 0);

    // The file is read directly and not through ObjectStream, so that an error made alike in
    // writing and reading can't cancel out.
    QFile file(m_log->path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The length is given because the literal contains zero bytes; without it QByteArray would
    // stop after the first byte. The parts add up to 3 + 4 + 5 = 12.
    const QByteArray reference("\x67\x00\x04Mira\x68\x00\x00\x00\x00", 12);
    // mid() drops what stands before the reference and keeps all that follows, so an extra byte at
    // the end fails the comparison too.
    QCOMPARE(file.readAll().mid(int(start)), reference);
}

void TestLogRecords::referencesResolveByName()
{
    Globals::characters->add(makeCharacter(QStringLiteral("Mira")));
    Creature *mira = Globals::characters->at(0);
    Globals::monsters->add(makeMonster(QStringLiteral("Goblin Cutter"), QString()));
    QString group = QStringLiteral("Goblin Cutter");
    Creature *goblin = Globals::monsters->findOrCreate(group, QStringLiteral("2"), true);

    // The null reference and the empty list are records of their own. If either wrote nothing, the
    // reads after it would fall out of step.
    QVERIFY(write([&](ObjectStream &stream) {
        writeCreatureRef(mira, stream);
        writeCreatureRef(nullptr, stream);
        writeCreatureRefList({goblin, mira}, stream);
        writeCreatureRefList({}, stream);
    }) > 0);

    auto stream = reopen();
    QVERIFY(stream);
    QCOMPARE(readCreatureRef(*stream), mira);
    QVERIFY(!readCreatureRef(*stream));
    QCOMPARE(readCreatureRefList(*stream), (QList<Creature *>{goblin, mira}));
    QVERIFY(readCreatureRefList(*stream).isEmpty());
    // Unchanged counts show that the references found the existing creatures and made no
    // placeholders.
    QCOMPARE(Globals::characters->count(), 1);
    QCOMPARE(Globals::monsters->instanceCount(), 1);
}

// A replay after the libraries changed: names no library holds come back as placeholders flagged
// missing, and renamed creatures are found under their new names.
void TestLogRecords::referencesAfterLibraryChanges()
{
    // The three creatures written here are in no library, so only their names can connect them
    // with what is read later.
    auto ash = makeCharacter(QStringLiteral("Ash"));
    auto goblin = makeMonster(QStringLiteral("Goblin Cutter"), QStringLiteral("2"));
    auto renamed = makeCharacter(QStringLiteral("Mara"));
    QVERIFY(write([&](ObjectStream &stream) {
        writeCreatureRefList({ash.get(), goblin.get(), renamed.get()}, stream);
    }) > 0);

    Globals::characters->add(makeCharacter(QStringLiteral("Mira")));
    Creature *mira = Globals::characters->at(0);
    // The log holds "Mara", and only this rename gives a library creature that name, so the
    // reference must resolve to the creature that was added as "Mira".
    mira->setName(QStringLiteral("Mara"));

    auto stream = reopen();
    const QList<Creature *> read = readCreatureRefList(*stream);
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(0)->displayName(), QStringLiteral("Ash"));
    QVERIFY(read.at(0)->data().missing);
    QCOMPARE(read.at(1)->displayName(), QStringLiteral("Goblin Cutter (2)"));
    QVERIFY(read.at(1)->data().missing);
    // Resolving "Goblin Cutter (2)" creates two things: the instance and the placeholder template
    // it belongs to.
    QVERIFY(Globals::monsters->findByName(QStringLiteral("goblin cutter"))->data().missing);
    QCOMPARE(read.at(2), mira);
    // The two are the renamed creature and the placeholder for Ash.
    QCOMPARE(Globals::characters->count(), 2);
}

// Names of every length about a machine word, names that are the start of another or differ in
// their last byte only, in ASCII and not, and more of them than a small table holds: each finds
// its own creature, read again or spelled in another case.
void TestLogRecords::manyNamesResolveApart()
{
    // "Mirabel", "Mirabell" and "Mirabelle" have 7, 8 and 9 bytes, on either side of an 8-byte
    // word. "Zoë" and "Zoé" share all their UTF-8 bytes but the last. With the 150 numbered names
    // added below there are 163 characters.
    QStringList names{QStringLiteral("A"), QStringLiteral("Ab"), QStringLiteral("Mira"),
                      QStringLiteral("Mirabel"), QStringLiteral("Mirabell"),
                      QStringLiteral("Mirabelle"), QStringLiteral("Mirabelle Ashford"),
                      QStringLiteral("Mirabelle Ashforc"), QStringLiteral("Mirabelle Ashford Rowan"),
                      QStringLiteral("Mirabelle Bshford Rowan"), QStringLiteral("Zoë"),
                      QStringLiteral("Zoé"), QStringLiteral("Ælfrida Þorsdóttir")};
    for (int i = 0; i < 150; ++i)
        names.append(QStringLiteral("Hero %1").arg(i));
    QList<Creature *> characters;
    for (const QString &name : std::as_const(names))
        characters.append(Globals::characters->add(makeCharacter(name)));
    Globals::monsters->add(makeMonster(QStringLiteral("Goblin Cutter"), QString()));
    QList<Creature *> goblins;
    for (int i = 1; i <= 12; ++i) {
        // The name is set anew in each pass because findOrCreate() takes it as a variable it may
        // rewrite.
        QString group = QStringLiteral("Goblin Cutter");
        goblins.append(Globals::monsters->findOrCreate(group, QString::number(i), true));
    }
    const QList<Creature *> all = characters + goblins;

    QVERIFY(write([&](ObjectStream &stream) {
        // The list is written twice so that each name is resolved once when new to the reader and
        // once when already seen.
        for (int round = 0; round < 2; ++round)
            writeCreatureRefList(all, stream);
    }) > 0);
    auto stream = reopen();
    QCOMPARE(readCreatureRefList(*stream), all);
    QCOMPARE(readCreatureRefList(*stream), all);
    for (Creature *creature : all) {
        // toUpper() also changes letters outside ASCII, "Zoë" to "ZOË", so the lookup has to
        // ignore case for those as well. Creation is off, so a miss gives null and not a
        // placeholder.
        const QByteArray upper = creature->displayName().toUpper().toUtf8();
        QCOMPARE(findCreatureByUtf8Name(upper, false), creature);
    }
    QCOMPARE(Globals::characters->count(), names.size());
    QCOMPARE(Globals::monsters->instanceCount(), goblins.size());
}

// The instances of a template renamed after some were made come from it under its new name; the
// old name no longer finds it.
void TestLogRecords::instancesFollowARenamedTemplate()
{
    Creature *cutter = Globals::monsters->add(makeMonster(QStringLiteral("Goblin Cutter"), QString()));
    // The display name is split into the template "Goblin Cutter" and the instance "1", which is
    // made because creation is allowed.
    Creature *first = findCreatureByUtf8Name("Goblin Cutter (1)", true);
    QVERIFY(first && !first->data().missing);
    QCOMPARE(findCreatureByUtf8Name("goblin cutter (2)", true)->data().maxHitPoints, 30);

    // The hit points change together with the group, so the 40 found below proves that the new
    // instance was made from the current data and not from the earlier 30.
    CreatureData data = cutter->dataCopy();
    data.group = QStringLiteral("Goblin Slicer");
    data.maxHitPoints = 40;
    cutter->setData(data);
    Creature *renamed = findCreatureByUtf8Name("Goblin Slicer (3)", true);
    QVERIFY(renamed && !renamed->data().missing);
    QCOMPARE(renamed->data().maxHitPoints, 40);
    // With the old name gone from the index, creation falls back to a new template flagged
    // missing. The renamed template is still found afterwards.
    Creature *stale = findCreatureByUtf8Name("Goblin Cutter (4)", true);
    QVERIFY(stale && stale->data().missing);
    QCOMPARE(Globals::monsters->findByName(QStringLiteral("Goblin Slicer")), cutter);
}

void TestLogRecords::damagedCountsStopAtTheEndOfData()
{
    QVERIFY(write([&](ObjectStream &stream) {
        // The count promises two billion entries but only one follows, so the reader has to end
        // with the data and not with the count.
        stream.writeInt(ID_CREATURE_LIST_SIZE, 2000000000);
        stream.writeString(ID_CREATURE_NAME, QStringLiteral("Mira"));
        stream.writeEmpty(ID_CREATURE_END);
    }) > 0);
    auto stream = reopen();
    const QList<Creature *> read = readCreatureRefList(*stream);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0)->displayName(), QStringLiteral("Mira"));

    // The stream is used up by now. The remaining readers must return with empty results and not
    // wait for records that never come.
    CreatureItemList items;
    readCreatureItems(items, *stream);
    QVERIFY(items.isEmpty());
    // The list starts with an old entry to show that reading clears it even when nothing can be
    // read.
    InitiativeRolls rolls(QList<CreatureInit>{{QStringLiteral("old"), 1, 1}});
    readCreatureInitList(rolls, *stream);
    QCOMPARE(rolls.count(), 0);
}

void TestLogRecords::vitalityRecords()
{
    Globals::characters->add(makeCharacter(QStringLiteral("Mira"), 30, 6, 1));
    Creature *mira = Globals::characters->at(0);
    // This is a copy, so Mira keeps her own values until the records are applied at the end.
    CreatureVitality written = mira->vitality();
    written.hitPoints = 12;
    written.surgesLeft = 2;
    written.initiativeBonus = 4;

    QVERIFY(write([&](ObjectStream &stream) {
        writeCreatureVitalities({written}, stream);
        // A record without its surge value.
        writeCreatureRef(mira, stream);
        stream.writeInt(ID_CREATURE_VITALITY_MAX_HP, 30);
        // The end record closes the vitality, so a reader can tell that the remaining fields are
        // absent.
        stream.writeEmpty(ID_CREATURE_VITALITY_END);
    }) > 0);

    auto stream = reopen();
    CreatureVitalityList records;
    readCreatureVitalities(records, *stream);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0), written);
    QCOMPARE(records.at(0).creature, mira);

    // A field absent from the record keeps its starting value, here 0 for the surge value.
    CreatureVitality partial;
    QVERIFY(partial.read(*stream));
    QCOMPARE(partial.maxHitPoints, 30);
    QCOMPARE(partial.surgeValue, 0);

    // Applying sets the logged copy along with the current values, so what was just replayed does
    // not look like a new change. It also marks the creature as having taken part.
    applyCreatureVitalities(records);
    QVERIFY(mira->takenPart());
    QCOMPARE(mira->vitality(), written);
    QCOMPARE(mira->loggedVitality(), written);
    QCOMPARE(mira->initiativeBonus(false), 4);
}

void TestLogRecords::itemsAndRestedCreatures()
{
    Globals::characters->add(makeCharacter(QStringLiteral("Mira")));
    Creature *mira = Globals::characters->at(0);
    const RestedCreature rested{mira, 2, 14, 1};

    QVERIFY(write([&](ObjectStream &stream) {
        // The second item has no creature. It must stay in the list as a null entry, so that the
        // size is still 2.
        writeCreatureItems({{mira, 17, 301}, {nullptr, 3, 4}}, stream);
        rested.write(stream);
    }) > 0);

    auto stream = reopen();
    CreatureItemList items;
    readCreatureItems(items, *stream);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).creature, mira);
    QCOMPARE(items.at(0).roll, 17);
    QCOMPARE(items.at(0).random, 301);
    QVERIFY(!items.at(1).creature);

    RestedCreature read;
    QVERIFY(read.read(*stream));
    QCOMPARE(read.creature, mira);
    QCOMPARE(read.usedSurges, 2);
    QCOMPARE(read.addedHitPoints, 14);
    QCOMPARE(read.addedActionPoints, 1);

    // The list still holds the item without a creature, which applying has to pass over.
    applyCreatureItems(items);
    QCOMPARE(mira->initiativeRoll(), 17);
    QCOMPARE(mira->initiativeRandom(), 301);
}

void TestLogRecords::initiativeRolls()
{
    // The list includes a name outside ASCII and an empty one, and both must survive the round
    // trip in their places.
    const QList<CreatureInit> rolls{{QStringLiteral("Orc"), 14, 7}, {QStringLiteral("Orc (2)"), 20, 1},
                                    {QStringLiteral("Mira"), 9, 3}, {QStringLiteral("Grüne Hexe"), 4, 2},
                                    {QString(), 6, 5}};
    QVERIFY(write([&](ObjectStream &stream) {
        writeCreatureInitList(rolls, stream);
        writeCreatureInitList({}, stream);
    }) > 0);

    auto stream = reopen();
    // Reading replaces the content: the stale entry must not be among the five, and the empty list
    // read later must clear those five in turn.
    InitiativeRolls read(QList<CreatureInit>{{QStringLiteral("stale"), 1, 1}});
    readCreatureInitList(read, *stream);
    QCOMPARE(read.count(), 5);
    for (int i = 0; i < read.count(); ++i) {
        QCOMPARE(read.at(i).name, rolls.at(i).name);
        QCOMPARE(read.at(i).roll, rolls.at(i).roll);
        QCOMPARE(read.at(i).random, rolls.at(i).random);
    }
    readCreatureInitList(read, *stream);
    QCOMPARE(read.count(), 0);

    // The first record for the display name or the group wins; the empty name is every
    // character's empty group.
    auto orc2 = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    auto orc3 = makeMonster(QStringLiteral("Orc"), QStringLiteral("3"));
    auto hexe = makeMonster(QStringLiteral("Grüne Hexe"), QStringLiteral("1"));
    auto bat = makeMonster(QStringLiteral("Bat"), QStringLiteral("1"));
    auto ash = makeCharacter(QStringLiteral("Ash"));
    const InitiativeRolls kept(rolls);
    // "Orc (2)" has an entry of its own with 20, but "Orc" comes earlier and matches the group, so
    // the result is 14. "Orc (3)" has no entry of its own and also takes the one for "Orc", with
    // random 7.
    QCOMPARE(findCreatureInit(kept, orc2.get()).roll, 14);
    QCOMPARE(findCreatureInit(kept, orc3.get()).random, 7);
    QCOMPARE(findCreatureInit(kept, hexe.get()).roll, 4);
    QCOMPARE(findCreatureInit(kept, ash.get()).roll, 6);
    // Neither "Bat (1)" nor "Bat" is in the list, and the result is then a roll of zeros, which
    // can't be told from a stored roll of zeros.
    const InitiativeRolls::Roll none = findCreatureInit(kept, bat.get());
    QCOMPARE(none.roll, 0);
    QCOMPARE(none.random, 0);
}

void TestLogRecords::encounterEntry()
{
    EncounterEntry entry;
    entry.fileName = QStringLiteral("bridge.txt");
    entry.name = QStringLiteral("Bridge");
    entry.description = QStringLiteral("Goblins wait");
    entry.level = 3;
    entry.xp = 650;
    entry.adventure = QStringLiteral("Keep");

    QVERIFY(write([&](ObjectStream &stream) {
        entry.write(stream);
        // An older record without the adventure.
        stream.writeString(ID_ENCOUNTER_ENTRY_FILE_NAME, QStringLiteral("old.txt"));
        stream.writeString(ID_ENCOUNTER_ENTRY_NAME, QStringLiteral("Old"));
        stream.writeString(ID_ENCOUNTER_ENTRY_DESC, QString());
        stream.writeInt(ID_ENCOUNTER_ENTRY_LEVEL, 1);
        stream.writeInt(ID_ENCOUNTER_ENTRY_XP, 100);
        stream.writeEmpty(ID_ENCOUNTER_ENTRY_END);
    }) > 0);

    auto stream = reopen();
    EncounterEntry read;
    read.read(*stream);
    QCOMPARE(read.fileName, entry.fileName);
    QCOMPARE(read.name, entry.name);
    QCOMPARE(read.description, entry.description);
    QCOMPARE(read.level, 3);
    QCOMPARE(read.xp, 650);
    QCOMPARE(read.adventure, QStringLiteral("Keep"));

    // The same object is read into again. The second record has no adventure, so "Keep" from the
    // first remains; a caller that wants it blank has to start with a new entry.
    read.read(*stream);
    QCOMPARE(read.name, QStringLiteral("Old"));
    QCOMPARE(read.adventure, QStringLiteral("Keep"));

    // The encounter takes over the values but not the file name: its entry has 100 XP from the
    // second record, while its file name stays empty.
    Globals::encounter->setEntry(read);
    QCOMPARE(Globals::encounter->entry().xp, 100);
    QCOMPARE(Globals::encounter->entry().fileName, QString());
}

// The class is declared in a .cpp file and uses Q_OBJECT, so the moc output has to be included
// after it.
QTEST_MAIN(TestLogRecords)
#include "tst_logrecords.moc"
