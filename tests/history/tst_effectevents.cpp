/*
 * Checks the events that lay effects on creatures and take them off, along with the turn and
 * encounter scans that create removals and the ticks of ongoing damage and regeneration. Most
 * tests put effects in force with prepare, then build an event from a row's builder, which finds
 * its creatures and effects in the Combat it is given. Constructing an event writes its record at
 * the log's position, so that position is noted first when the record is to be read back. Undo is
 * compared by effect pointers, because the same objects must return; replay is compared by texts,
 * because reading makes new objects.
 */
#include "historytestsupport.h"

#include "core/gamelimits.h"
#include "core/translation.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/event.h"
#include "history/healevent.h"
#include "model/effect.h"

#include <QDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using EventBuilder = std::function<std::unique_ptr<Event>(Combat &, ObjectStream *)>;
// Lets a table column and QFETCH carry the builder. The macro has to stand outside any namespace,
// so the alias is not in the unnamed one below.
Q_DECLARE_METATYPE(EventBuilder)

namespace {

// Fields not named here keep the defaults of EffectData, and the rows called "with defaults"
// depend on that. The origin may be null, for an effect that comes from nobody.
EffectData effectData(Creature *origin, int kind, int duration, int amount = 0,
                      const QString &text = QString())
{
    EffectData data;
    data.origin = origin;
    data.kind = kind;
    data.duration = duration;
    data.amount = amount;
    data.text = text;
    return data;
}

// Writes the record and plays the event in one go. The history then owns the event, so the effects
// remain until it is undone or the history is cleared.
bool addEffect(Combat &combat, const EffectData &data, const QList<Creature *> &targets)
{
    return combat.history()->add(std::make_unique<EffectEvent>(data, targets, combat.log()), true);
}

// Effects already in force, each owned by an event in the history:
//   Brannoc: Marked by the goblin, +2 to AC, Prone; Ysolde: Marked by the goblin;
//   each goblin: ongoing fire damage from one group.
void prepare(Combat &c)
{
    // The order of the four calls in this function fixes the indexes used by the tests: Brannoc
    // has Marked at 0, the bonus at 1 and Prone at 2, while Ysolde and each goblin have one effect
    // at 0. The events take places 0 to 3 of the history, so the first event a test adds
    // afterwards is number 4.
    addEffect(c, effectData(c.goblin1, EffectKind::Marked, EffectDuration::EndOfOriginsNextTurn),
              {c.fighter, c.cleric});
    EffectData burning = effectData(c.fighter, EffectKind::OngoingDamage, EffectDuration::SaveEnds,
                                    5, QStringLiteral("fire"));
    burning.source = QStringLiteral("Flame Strike");
    burning.groupId = 40;
    addEffect(c, burning, {c.goblin1, c.goblin2});
    EffectData bonus = effectData(c.cleric, EffectKind::Bonus, EffectDuration::EndOfTargetsNextTurn, 2);
    bonus.stats.armourClass = true;
    addEffect(c, bonus, {c.fighter});
    addEffect(c, effectData(nullptr, EffectKind::Prone, EffectDuration::Special), {c.fighter});
}

// Each creature's effects in list order, by their full texts.
QStringList effectTexts(const QList<Creature *> &creatures)
{
    QStringList lists;
    for (const Creature *creature : creatures) {
        QStringList texts;
        for (int i = 0; i < creature->effectCount(); ++i)
            texts << creature->effectText(i);
        // A creature without effects still gives a line, its name with ": " and nothing more, so
        // the lists stay aligned with the creatures; startOfTurnScan expects "Ysolde: ".
        lists << creature->displayName() + QStringLiteral(": ") + texts.join(QStringLiteral("; "));
    }
    return lists;
}

// Each creature's effects in list order, as the objects themselves.
QList<QList<Effect *>> effectObjects(const QList<Creature *> &creatures)
{
    // Comparing these lists compares pointers: they are equal when the same objects stand in the
    // same order, and an equal copy put in place of an effect counts as a difference.
    QList<QList<Effect *>> lists;
    for (const Creature *creature : creatures)
        lists << creature->effects();
    return lists;
}

// Replays the log from scratch, as at start-up.
bool reload(Combat &combat)
{
    // The creatures and the history are emptied first, so that what is there afterwards comes from
    // the log alone. Clearing the history leaves the records in the log: a test that had five
    // events finds five after this.
    combat.resetCreatures();
    combat.history()->clear();
    return combat.history()->load();
}

// Answers the amount question of ongoing damage and regeneration, and counts the questions.
class AmountAnswer
{
public:
    // The question is a static hook of Effect shared by the whole program, so one of these at a
    // time can be in use.
    explicit AmountAnswer(int answer)
    {
        Effect::setAmountQuestion([this, answer](Creature *, Effect *) {
            ++questions;
            return answer;
        });
    }
    // Takes the hook away again; it holds a pointer to this object and would count in freed memory
    // if a later test asked.
    ~AmountAnswer() { Effect::setAmountQuestion({}); }
    // The hook counts in the object that installed it. A copy would stay at its own count, and its
    // destructor would remove the hook while the first object still needs it.
    AmountAnswer(const AmountAnswer &) = delete;
    AmountAnswer &operator=(const AmountAnswer &) = delete;

    int questions = 0;
};

// Builds the removal of Ysolde's Marked, her single effect after prepare. The class is a template
// argument because the language file is looked up by class, so the rows differ in nothing else.
template<typename Removal> EventBuilder removalOfClericsEffect()
{
    return [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<Removal>(c.cleric, c.cleric->effectAt(0), log);
    };
}

} // namespace

// The slots fall into two groups: the first builds events and checks them live, in the log and in
// words; the second calls the creatures' own scans and looks at the events these add to the
// history.
class TestEffectEvents : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void oneEffectPerTarget();
    void recordLayout_data();
    void recordLayout();
    void olderRecordReadsWithDefaults();
    void middleFieldsReadInEachLayout_data();
    void middleFieldsReadInEachLayout();
    void texts_data();
    void texts();
    void shownToPlayers_data();
    void shownToPlayers();
    void textsInTheLanguageFile_data();
    void textsInTheLanguageFile();
    void damagedReferencesDoNothing();
    void deathSavingThrowOutlivesItsEffect();
    void replayRestoresEffects();

    void startOfTurnScan();
    void endOfTurnAndSaves();
    void endOfEncounterScan();
    void scansWithoutLogChangeNothing();
    void ongoingDamageAndRegeneration_data();
    void ongoingDamageAndRegeneration();

private:
    // The shipped German language file, compiled once; empty without lrelease.
    QString compiledGerman();
    // A member and not a local, so the compiled file stays on disk for all rows of
    // textsInTheLanguageFile; it is removed with the test object.
    QTemporaryDir m_languageFolder;
    // Stays empty until a compilation succeeds, so after a failure the next row tries again.
    QString m_compiledGerman;
};

// The column "changes" says whether playing the event alters the effect texts. Without it, an
// event that did nothing at all would pass the comparisons after undo.
void TestEffectEvents::roundTrip_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<bool>("changes");

    // Values other than the defaults in origin, stats, source, mode, group and the sustainable
    // flag, with three targets, so that a field lost in the record shows when the data are
    // compared.
    QTest::newRow("effect with every field")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               EffectData data = effectData(c.cleric, EffectKind::Penalty, EffectDuration::SaveEnds,
                                            2, QStringLiteral("radiant"));
               data.stats.armourClass = data.stats.will = true;
               data.source = QStringLiteral("Hold Person");
               data.mode = EffectMode::Harmful;
               data.groupId = 12;
               data.sustainable = true;
               return std::make_unique<EffectEvent>(
                   data, QList<Creature *>{c.goblin1, c.goblin2, c.fighter}, log);
           })
        << true;
    QTest::newRow("effect with defaults")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<EffectEvent>(
                   effectData(nullptr, EffectKind::Dazed, EffectDuration::EndOfTargetsNextTurn),
                   QList<Creature *>{c.goblin1}, log);
           })
        << true;
    QTest::newRow("total defense")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<TotalDefenseEvent>(c.goblin2, log);
           })
        << true;
    // Brannoc's effect 1 stands between Marked and Prone. Undo has to put it back there; appending
    // it would give the right effects in the wrong order.
    QTest::newRow("remove from the middle")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveOnGoingEvent>(c.fighter, c.fighter->effectAt(1), log);
           })
        << true;
    QTest::newRow("end of turn") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RemoveAtEndOfTurnEvent>(c.cleric, c.cleric->effectAt(0), log);
        }) << true;
    QTest::newRow("start of turn") << EventBuilder([](Combat &c,
                                                      ObjectStream *log) -> std::unique_ptr<Event> {
        return std::make_unique<RemoveAtStartOfTurnEvent>(c.goblin1, c.goblin1->effectAt(0), log);
    }) << true;
    QTest::newRow("saved") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RemoveOnSaveEvent>(c.goblin2, c.goblin2->effectAt(0), log);
        }) << true;
    QTest::newRow("end of encounter")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<RemoveAtEndOfEncounterEvent>(c.fighter,
                                                                    c.fighter->effectAt(2), log);
           })
        << true;
    QTest::newRow("death saving throw")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               // This effect is gone when the builder returns, while the event lives on. The event
               // therefore has to take what it needs during construction and must not keep the
               // pointer.
               const DyingEffect dying(c.cleric);
               // The cast only fits the constructor's non-const parameter; the object is const, so
               // nothing may write through the pointer.
               return std::make_unique<RemoveOnSaveEvent>(c.cleric,
                                                          const_cast<DyingEffect *>(&dying), log);
           })
        << false;
}

// Live and read back, each event changes the effect lists the same way, and undo puts the very
// same effects back where they were.
void TestEffectEvents::roundTrip()
{
    QFETCH(EventBuilder, build);
    QFETCH(bool, changes);
    Combat combat;
    prepare(combat);
    History *history = combat.history();
    ObjectStream *log = combat.log();
    QVERIFY(log);
    const QList<Creature *> creatures = combat.creatures();
    // The live event's record begins here, as the builder writes it on the next steps.
    const qint64 start = log->position();
    const QList<QList<Effect *>> before = effectObjects(creatures);
    const QStringList beforeTexts = effectTexts(creatures);

    std::unique_ptr<Event> built = build(combat, log);
    // Kept because the history takes the ownership. The pointer stays usable below, since stepping
    // back undoes the event without destroying it.
    Event *live = built.get();
    QVERIFY(history->add(std::move(built), true));
    // Once added, the event has the log standing just behind its own record, so the next record
    // would follow without a gap.
    QCOMPARE(log->position(), start + live->recordLength());
    QCOMPARE(effectTexts(creatures) != beforeTexts, changes);
    const QList<QList<Effect *>> applied = effectObjects(creatures);
    const QStringList appliedTexts = effectTexts(creatures);
    history->stepBack();
    QCOMPARE(effectObjects(creatures), before);
    // Undo moves the log back to the start of the record, so an event added now would be written
    // over the undone one.
    QCOMPARE(log->position(), start);
    history->stepForward(true);
    // Redo must put in the very objects of the first time. Later events can hold pointers to them,
    // and new objects would leave those pointing at effects no longer in the lists.
    QCOMPARE(effectObjects(creatures), applied);
    // Undone once more, so that the event read back meets the same effects at the same indexes as
    // the live one did.
    history->stepBack();

    std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    QCOMPARE(eventClassName(*read), eventClassName(*live));
    QCOMPARE(read->recordLength(), live->recordLength());
    // Reading must leave the log where it was, or the next event would be written in the wrong
    // place.
    QCOMPARE(log->position(), start);
    QCOMPARE(read->text(false), live->text(false));
    QCOMPARE(read->text(true), live->text(true));
    QCOMPARE(read->isShownToPlayers(), live->isShownToPlayers());
    // Removals carry no EffectData, so the comparison is made for effect events alone. The class
    // names were found equal above, so the cast of the event read back succeeds here too.
    if (auto *liveEffect = dynamic_cast<EffectEvent *>(live))
        QCOMPARE(dynamic_cast<EffectEvent *>(read.get())->data(), liveEffect->data());
    read->redo();
    // The event read back made effects of its own, so the texts are compared and not the pointers.
    QCOMPARE(effectTexts(creatures), appliedTexts);
    read->undo();
    // Pointers again: undoing the replayed event, a removal included, must bring back the original
    // objects in their places.
    QCOMPARE(effectObjects(creatures), before);
}

void TestEffectEvents::oneEffectPerTarget()
{
    Combat combat;
    prepare(combat);
    const QList<Creature *> targets{combat.goblin1, combat.fighter, combat.goblin2};
    auto added = std::make_unique<EffectEvent>(
        effectData(combat.cleric, EffectKind::Slowed, EffectDuration::EndOfEncounter), targets,
        combat.log());
    // Taken before the move, after which the unique_ptr is empty.
    const EffectEvent *event = added.get();
    QVERIFY(combat.history()->add(std::move(added), true));

    const QList<Effect *> effects = event->effects();
    QCOMPARE(effects.size(), 3);
    // Effect and target pair up by index, and the new effect stands last in its target's list. A
    // count of 1 shows that no two targets share an object, which would mix up whose effect is
    // removed later.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(effects.at(i)->target(), targets.at(i));
        QCOMPARE(targets.at(i)->effects().last(), effects.at(i));
        QCOMPARE(effects.count(effects.at(i)), 1);
    }
    QCOMPARE(combat.fighter->effectsText(), QStringLiteral("Marked by Goblin Cutter (1); "
                                                           "+2 to AC; Prone; Slowed"));
}

void TestEffectEvents::recordLayout_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<QList<int>>("tags");

    // Every creature in a record is written as this pair of tags, the origin as well as each
    // target.
    const QList<int> reference{ID_CREATURE_NAME, ID_CREATURE_END};
    // The size tag comes before the targets and the end tag behind them; with one target there is
    // one reference between.
    const QList<int> oneTarget = QList<int>{ID_CREATURE_LIST_SIZE} + reference
        + QList<int>{ID_CREATURE_LIST_END};

    // Text, source, mode and group are at their defaults and leave no tag, but the amount of 0,
    // the stat flags and the sustainable flag are written all the same. Readers can therefore
    // count on those three being in a record of this layout.
    QTest::newRow("effect with defaults")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<EffectEvent>(
                   effectData(c.goblin1, EffectKind::Dazed, EffectDuration::SaveEnds),
                   QList<Creature *>{c.fighter}, log);
           })
        << QList<int>{ID_EVENT_TYPE} + reference + oneTarget
            + QList<int>{ID_EFFECT_EVENT_TYPE,   ID_EFFECT_EVENT_EC,   ID_EFFECT_EVENT_AMOUNT,
                         ID_EFFECTED_ATTR_FLAGS, ID_EFFECTED_ATTR_END, ID_EFFECT_EVENT_SUSTAINABLE,
                         ID_EFFECT_EVENT_END};
    // The four optional fields add four tags: the text before the amount, and source, mode and
    // group between the stat flags and the sustainable flag.
    QTest::newRow("effect with every field")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               EffectData data = effectData(c.goblin1, EffectKind::Custom, EffectDuration::SaveEnds,
                                            0, QStringLiteral("Hexed"));
               data.source = QStringLiteral("Hex");
               data.mode = EffectMode::Harmful;
               data.groupId = 3;
               return std::make_unique<EffectEvent>(data, QList<Creature *>{c.fighter}, log);
           })
        << QList<int>{ID_EVENT_TYPE} + reference + oneTarget
            + QList<int>{ID_EFFECT_EVENT_TYPE,        ID_EFFECT_EVENT_EC,     ID_EFFECT_EVENT_TEXT,
                         ID_EFFECT_EVENT_AMOUNT,      ID_EFFECTED_ATTR_FLAGS, ID_EFFECTED_ATTR_END,
                         ID_EFFECT_EVENT_SOURCE,      ID_EFFECT_EVENT_MODE,   ID_EFFECT_EVENT_GROUP,
                         ID_EFFECT_EVENT_SUSTAINABLE, ID_EFFECT_EVENT_END};
    // Even without an effect the removal writes its effect tag, so the layout does not depend on
    // whether one was found.
    QTest::newRow("remove") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RemoveAtEndOfTurnEvent>(c.fighter, nullptr, log);
        })
                            << QList<int>{ID_EVENT_TYPE} + reference
            + QList<int>{ID_ONGOING_EVENT_EFFECT, ID_ONGOING_EVENT_END};
}

void TestEffectEvents::recordLayout()
{
    QFETCH(EventBuilder, build);
    QFETCH(QList<int>, tags);
    Combat combat;
    ObjectStream *log = combat.log();
    // The record starts at the position before the builder runs; groupTags reads the tags of the
    // group from there.
    const qint64 start = log->position();
    const std::unique_ptr<Event> event(build(combat, log));
    QVERIFY(event->isRecorded());
    QCOMPARE(groupTags(log, start), tags);
}

// Logs of earlier versions end the record after the stat flags.
void TestEffectEvents::olderRecordReadsWithDefaults()
{
    Combat combat;
    ObjectStream *log = combat.log();
    const qint64 start = log->position();
    // Written by hand, tag by tag, because today's event would add the sustainable flag after the
    // stat flags.
    writeGroup(log, [](ObjectStream *s) {
        s->writeInt(ID_EVENT_TYPE, EventCode::Effect);
        writeRef(s, QStringLiteral("Brannoc"));
        s->writeInt(ID_CREATURE_LIST_SIZE, 1);
        writeRef(s, QStringLiteral("Goblin Cutter (2)"));
        s->writeEmpty(ID_CREATURE_LIST_END);
        s->writeInt(ID_EFFECT_EVENT_TYPE, EffectKind::Bonus);
        s->writeInt(ID_EFFECT_EVENT_EC, EffectDuration::EndOfOriginsNextTurn);
        s->writeInt(ID_EFFECT_EVENT_AMOUNT, 2);
        // Two bits are set, 0x10 and 0x20, and they come back as toHit and damage; the text then
        // says "+2 to Hit & Damage".
        s->writeInt(ID_EFFECTED_ATTR_FLAGS, 0x30);
        s->writeEmpty(ID_EFFECTED_ATTR_END);
        s->writeEmpty(ID_EFFECT_EVENT_END);
    });

    const std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    // Source, mode, group and the sustainable flag are left at their defaults here, and the record
    // without them has to read the same way.
    EffectData expected = effectData(combat.fighter, EffectKind::Bonus,
                                     EffectDuration::EndOfOriginsNextTurn, 2);
    expected.stats.toHit = expected.stats.damage = true;
    QCOMPARE(dynamic_cast<EffectEvent *>(read.get())->data(), expected);
    QCOMPARE(read->text(false), QStringLiteral("Brannoc -> +2 to Hit & Damage: Goblin Cutter (2)"));
}

using RecordWriter = std::function<void(ObjectStream *)>;
// Needed for the column of writers, as for EventBuilder above.
Q_DECLARE_METATYPE(RecordWriter)

void TestEffectEvents::middleFieldsReadInEachLayout_data()
{
    QTest::addColumn<RecordWriter>("fields");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("statBits");

    // Gives a writer for the fields from the effect's kind to the end of the stat flags; the test
    // writes what comes before and after.
    const auto write = [](const QString &text, int amount, bool withFlags) {
        // Captured by value, since the writer runs in the test body, long after this call has
        // returned.
        return RecordWriter([text, amount, withFlags](ObjectStream *s) {
            s->writeInt(ID_EFFECT_EVENT_TYPE, EffectKind::Penalty);
            s->writeInt(ID_EFFECT_EVENT_EC, EffectDuration::SaveEnds);
            // An empty text leaves out its tag, so the reader meets the amount directly after the
            // duration and must not take it for a text.
            if (!text.isEmpty())
                s->writeString(ID_EFFECT_EVENT_TEXT, text);
            s->writeInt(ID_EFFECT_EVENT_AMOUNT, amount);
            if (withFlags)
                s->writeInt(ID_EFFECTED_ATTR_FLAGS, 0x41);
            // The end tag is written even when the flags are left out; that is the layout of the
            // two rows without flags, which expect stat bits 0.
            s->writeEmpty(ID_EFFECTED_ATTR_END);
        });
    };
    const QString fire = QStringLiteral("fire");
    QTest::newRow("no text") << write(QString(), 3, true) << QString() << 3 << 0x41;
    QTest::newRow("text") << write(fire, 3, true) << fire << 3 << 0x41;
    QTest::newRow("no flags") << write(QString(), 3, false) << QString() << 3 << 0;
    QTest::newRow("text, no flags") << write(fire, 3, false) << fire << 3 << 0;
    // The record holds 1000000 and the event must hold GameLimit::Points: a number outside the
    // range is drawn to its edge and the record still counts as readable.
    QTest::newRow("amount too high") << write(QString(), 1000000, true) << QString()
                                     << GameLimit::Points << 0x41;
    // The lower edge is the negative of the same limit, and a text before the amount does not
    // change how it is clamped.
    QTest::newRow("text, amount too low")
        << write(fire, -1000000, true) << fire << -GameLimit::Points << 0x41;
}

// The fields between the targets and the source read alike whether or not the record holds a
// text, and whether or not it holds the stat flags, with the amount kept within the limits.
void TestEffectEvents::middleFieldsReadInEachLayout()
{
    QFETCH(RecordWriter, fields);
    QFETCH(QString, text);
    QFETCH(int, amount);
    QFETCH(int, statBits);
    Combat combat;
    ObjectStream *log = combat.log();
    const qint64 start = log->position();
    writeGroup(log, [&fields](ObjectStream *s) {
        s->writeInt(ID_EVENT_TYPE, EventCode::Effect);
        writeRef(s, QStringLiteral("Brannoc"));
        s->writeInt(ID_CREATURE_LIST_SIZE, 1);
        writeRef(s, QStringLiteral("Goblin Cutter (2)"));
        s->writeEmpty(ID_CREATURE_LIST_END);
        // The row's fields go between the targets and the source. The source, group and flag after
        // them come out right only if the reader has taken neither too few nor too many tags from
        // the middle.
        fields(s);
        s->writeString(ID_EFFECT_EVENT_SOURCE, QStringLiteral("Hex"));
        s->writeInt(ID_EFFECT_EVENT_GROUP, 4);
        s->writeInt(ID_EFFECT_EVENT_SUSTAINABLE, 1);
        s->writeEmpty(ID_EFFECT_EVENT_END);
    });

    const std::unique_ptr<Event> read = readEventAt(log, start);
    QVERIFY(read);
    QVERIFY(read->recordLength() > 0);
    EffectData expected = effectData(combat.fighter, EffectKind::Penalty,
                                     EffectDuration::SaveEnds, amount, text);
    // Turns the row's bits into flags by the program's own function, so the test does not need to
    // know which bit stands for which stat.
    expected.stats = statFlagsFromBits(statBits);
    expected.source = QStringLiteral("Hex");
    expected.groupId = 4;
    expected.sustainable = true;
    const auto *effect = dynamic_cast<EffectEvent *>(read.get());
    QCOMPARE(effect->data(), expected);
    // One target was listed, so one effect must exist after reading, before any redo, and it must
    // belong to that target.
    QCOMPARE(effect->effects().size(), 1);
    QCOMPARE(effect->effects().first()->target(), combat.goblin2);
}

void TestEffectEvents::texts_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("playersText");

    // The origin is the goblin that texts() gives an alias, and the targets have none, so the two
    // expected texts differ in the origin's name alone.
    auto effect = [](int kind, int amount, const QString &text) {
        return EventBuilder([=](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<EffectEvent>(
                effectData(c.goblin1, kind, EffectDuration::SaveEnds, amount, text),
                QList<Creature *>{c.fighter, c.goblin2}, log);
        });
    };
    // The rows differ in the removal's class, which adds the prefix; the effect is the same for
    // all, Brannoc's Marked from prepare.
    auto remove = [](int code) {
        return EventBuilder([=](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            Effect *marked = c.fighter->effectAt(0);
            switch (code) {
            case EventCode::RemoveAtEndOfTurn:
                return std::make_unique<RemoveAtEndOfTurnEvent>(c.fighter, marked, log);
            case EventCode::RemoveAtStartOfTurn:
                return std::make_unique<RemoveAtStartOfTurnEvent>(c.fighter, marked, log);
            case EventCode::RemoveOnSave:
                return std::make_unique<RemoveOnSaveEvent>(c.fighter, marked, log);
            case EventCode::RemoveAtEndOfEncounter:
                return std::make_unique<RemoveAtEndOfEncounterEvent>(c.fighter, marked, log);
            // RemoveOnGoing lands here, the plain removal without a prefix.
            default:
                return std::make_unique<RemoveOnGoingEvent>(c.fighter, marked, log);
            }
        });
    };

    QTest::newRow("condition")
        << effect(EffectKind::Dazed, 0, QString())
        << "Goblin Cutter (1) -> Dazed: Brannoc, Goblin Cutter (2)"
        << "\"Shadow\" -> Dazed: Brannoc, Goblin Cutter (2)";
    QTest::newRow("ongoing damage")
        << effect(EffectKind::OngoingDamage, 5, QStringLiteral("fire"))
        << "Goblin Cutter (1) -> Ongoing 5 Damage (fire): Brannoc, Goblin Cutter (2)"
        << "\"Shadow\" -> Ongoing 5 Damage (fire): Brannoc, Goblin Cutter (2)";
    // An origin is set, but for this kind the text leaves it out together with the arrow, and so
    // the alias does not matter either.
    QTest::newRow("cover names no origin")
        << effect(EffectKind::PartialCover, 0, QString())
        << "Partial Cover: Brannoc, Goblin Cutter (2)" << "Partial Cover: Brannoc, Goblin Cutter (2)";
    QTest::newRow("total defense kind names no origin")
        << effect(EffectKind::TotalDefense, 0, QString())
        << "Total Defense: Brannoc, Goblin Cutter (2)" << "Total Defense: Brannoc, Goblin Cutter (2)";
    // Here the goblin with the alias is a target, which shows that the targets' names are replaced
    // for the players too.
    QTest::newRow("without origin")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<EffectEvent>(
                   effectData(nullptr, EffectKind::Prone, EffectDuration::Special),
                   QList<Creature *>{c.goblin1}, log);
           })
        << "Prone: Goblin Cutter (1)"
        << "Prone: \"Shadow\"";
    QTest::newRow("total defense")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<TotalDefenseEvent>(c.goblin1, log);
           })
        << "Total Defense: Goblin Cutter (1)"
        << "Total Defense: \"Shadow\"";
    QTest::newRow("remove") << remove(EventCode::RemoveOnGoing) << "Remove Marked by Goblin Cutter (1)"
                            << "Remove Marked by \"Shadow\"";
    QTest::newRow("end of turn") << remove(EventCode::RemoveAtEndOfTurn)
                                 << "End of Turn: Remove Marked by Goblin Cutter (1)"
                                 << "End of Turn: Remove Marked by \"Shadow\"";
    QTest::newRow("start of turn") << remove(EventCode::RemoveAtStartOfTurn)
                                   << "Start of Turn: Remove Marked by Goblin Cutter (1)"
                                   << "Start of Turn: Remove Marked by \"Shadow\"";
    QTest::newRow("saved") << remove(EventCode::RemoveOnSave)
                           << "Saved: Remove Marked by Goblin Cutter (1)"
                           << "Saved: Remove Marked by \"Shadow\"";
    QTest::newRow("end of encounter") << remove(EventCode::RemoveAtEndOfEncounter)
                                      << "End of Encounter: Remove Marked by Goblin Cutter (1)"
                                      << "End of Encounter: Remove Marked by \"Shadow\"";
    // With a null effect there is nothing to name, and the text says so instead of failing.
    QTest::newRow("no effect") << EventBuilder(
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RemoveOnGoingEvent>(c.fighter, nullptr, log);
        }) << "Remove Unknown Effect"
                               << "Remove Unknown Effect";
}

void TestEffectEvents::texts()
{
    QFETCH(EventBuilder, build);
    QFETCH(QString, text);
    QFETCH(QString, playersText);
    Combat combat;
    // Has to come before the builder, because the removal rows take effectAt(0) of Brannoc.
    prepare(combat);
    combat.goblin1->setAlias(QStringLiteral("Shadow"));
    // Setting the alias does not put it to use; this switch does. The players' text then shows it
    // in quotes, while text(false) keeps the real name.
    combat.goblin1->setUseAlias(true);

    const std::unique_ptr<Event> event(build(combat, combat.log()));
    QCOMPARE(event->text(false), text);
    QCOMPARE(event->text(true), playersText);
}

void TestEffectEvents::shownToPlayers_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<bool>("shown");

    // The first target is a monster in each case. One character, be it the origin or the second
    // target, is enough to show the event.
    auto effect = [](bool characterOrigin, bool characterTarget) {
        return EventBuilder([=](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<EffectEvent>(
                effectData(characterOrigin ? c.cleric : c.goblin1, EffectKind::Slowed,
                           EffectDuration::SaveEnds),
                QList<Creature *>{c.goblin2, characterTarget ? c.fighter : c.goblin1}, log);
        });
    };
    QTest::newRow("among monsters") << effect(false, false) << false;
    QTest::newRow("on a character") << effect(false, true) << true;
    QTest::newRow("from a character") << effect(true, false) << true;
    QTest::newRow("no origin, on a monster")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<EffectEvent>(
                   effectData(nullptr, EffectKind::Slowed, EffectDuration::SaveEnds),
                   QList<Creature *>{c.goblin2}, log);
           })
        << false;
    // Shown although no character takes part, unlike a plain effect among monsters in the row
    // "among monsters".
    QTest::newRow("monster's total defense")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               return std::make_unique<TotalDefenseEvent>(c.goblin2, log);
           })
        << true;

    // The rows are made before any Combat exists, so a creature is given as a pointer to member
    // and looked up when the builder runs.
    auto remove = [](Creature *Combat::*creature, int index) {
        return EventBuilder([=](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<RemoveOnGoingEvent>(c.*creature, (c.*creature)->effectAt(index),
                                                        log);
        });
    };
    QTest::newRow("remove a character's effect") << remove(&Combat::cleric, 0) << true;
    // The goblin's first effect is the ongoing damage that came from Brannoc, so the effect's
    // origin counts and not just the creature that loses it.
    QTest::newRow("remove a character's effect from a monster") << remove(&Combat::goblin1, 0) << true;
    // Both goblins' effects from prepare come from a character, so the builder first adds one from
    // a monster. It lands at index 1, behind the ongoing damage.
    QTest::newRow("remove a monster's effect from a monster")
        << EventBuilder([](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
               addEffect(c, effectData(c.goblin1, EffectKind::Slowed, EffectDuration::SaveEnds),
                         {c.goblin2});
               return std::make_unique<RemoveOnGoingEvent>(c.goblin2, c.goblin2->effectAt(1), log);
           })
        << false;
    // Ysolde has one effect, so index 5 finds none. With nothing removed the event is not shown,
    // even though she is a character.
    QTest::newRow("remove nothing from a character") << remove(&Combat::cleric, 5) << false;
}

void TestEffectEvents::shownToPlayers()
{
    QFETCH(EventBuilder, build);
    QFETCH(bool, shown);
    Combat combat;
    prepare(combat);
    ObjectStream *log = combat.log();
    // No start position is taken before this line, because one of the builders adds another event
    // first and so moves the log.
    const std::unique_ptr<Event> event(build(combat, log));
    QCOMPARE(event->isShownToPlayers(), shown);
    // A live event that was not added leaves the log position on its own record group.
    const std::unique_ptr<Event> read = readEventAt(log, log->position());
    QVERIFY(read);
    QCOMPARE(read->isShownToPlayers(), shown);
}

QString TestEffectEvents::compiledGerman()
{
    // Compiled for the first row and then reused.
    if (!m_compiledGerman.isEmpty())
        return m_compiledGerman;
    const QString compiler = Translation::findCompiler();
    const QStringList names = QDir(QStringLiteral(SKM_TRANSLATIONS_DIR))
                                  .entryList({QStringLiteral("DE-*.ts")}, QDir::Files);
    // The empty string tells the caller to skip the test: neither lrelease nor the language file
    // has to be there for the program to be built.
    if (compiler.isEmpty() || names.isEmpty())
        return QString();
    Translation translation(m_languageFolder.path(), compiler);
    QString error;
    // A failed import leaves a warning in the test output; the member stays empty, and the caller
    // skips just as when the file is missing.
    if (!translation.importFile(QStringLiteral(SKM_TRANSLATIONS_DIR "/") + names.first(), error))
        qWarning("%s", qPrintable(error));
    else
        m_compiledGerman = translation.installPath(QStringLiteral("translation.qm"));
    return m_compiledGerman;
}

// Each event class translates in a context named after it, the removals' prefixes included,
// which come from one table for the five removal classes.
void TestEffectEvents::textsInTheLanguageFile_data()
{
    QTest::addColumn<EventBuilder>("build");
    QTest::addColumn<QString>("words");
    // The words hold characters beyond ASCII, such as the dash in the prefixes, so they are read
    // as UTF-8.
    const auto row = [](const char *name, const EventBuilder &build, const char *words) {
        QTest::newRow(name) << build << QString::fromUtf8(words);
    };
    row(
        "damage",
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<DamageEvent>(QString(), c.goblin1, c.fighter, 5, QString(),
                                                 log);
        },
        "Schaden 5: ");
    row(
        "total defense",
        [](Combat &c, ObjectStream *log) -> std::unique_ptr<Event> {
            return std::make_unique<TotalDefenseEvent>(c.goblin2, log);
        },
        "Volle Verteidigung: ");
    // This row and the two after it remove the same effect; only the class differs, and with it
    // the prefix that has to be found.
    row("removed", removalOfClericsEffect<RemoveOnGoingEvent>(), "Entfernt: ");
    row("saved", removalOfClericsEffect<RemoveOnSaveEvent>(), "Rettungswurf gelungen – entfernt: ");
    row("end of turn", removalOfClericsEffect<RemoveAtEndOfTurnEvent>(), "Zugende – entfernt: ");
}

void TestEffectEvents::textsInTheLanguageFile()
{
    QFETCH(EventBuilder, build);
    QFETCH(QString, words);
    const QString german = compiledGerman();
    if (german.isEmpty())
        QSKIP("lrelease or the German language file is missing");
    Combat combat;
    prepare(combat);
    const std::unique_ptr<Event> event(build(combat, combat.log()));
    // Local on purpose: its destructor takes it out of the application again, so the English texts
    // expected by the other tests are not affected.
    QTranslator translator;
    QVERIFY(translator.load(german));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The event was built before the translator was installed, so this passes only if the text is
    // translated when it is asked for and not when the event is made.
    const QString text = event->text(false);
    // Looks for the prefix alone, because the names after it are not translated and would tie the
    // row to the fixture.
    QVERIFY2(text.contains(words), qPrintable(text));
}

// Names that no longer resolve, as a damaged log holds them, leave creatures and effects alone.
void TestEffectEvents::damagedReferencesDoNothing()
{
    Combat combat;
    prepare(combat);
    ObjectStream *log = combat.log();
    const QList<Creature *> creatures = combat.creatures();
    const QList<QList<Effect *>> before = effectObjects(creatures);

    // Writes an effect event with an empty origin and the given target names, and reads it back.
    // An empty name stands for a reference that leads to no creature.
    const auto readDazed = [log](const QStringList &targets) {
        const qint64 start = log->position();
        writeGroup(log, [&targets](ObjectStream *s) {
            s->writeInt(ID_EVENT_TYPE, EventCode::Effect);
            writeRef(s, QString());
            s->writeInt(ID_CREATURE_LIST_SIZE, int(targets.size()));
            for (const QString &target : targets)
                writeRef(s, target);
            s->writeEmpty(ID_CREATURE_LIST_END);
            s->writeInt(ID_EFFECT_EVENT_TYPE, EffectKind::Dazed);
            s->writeInt(ID_EFFECT_EVENT_EC, EffectDuration::Special);
            s->writeInt(ID_EFFECT_EVENT_AMOUNT, 0);
            writeStatFlags(StatFlags(), *s);
            s->writeEmpty(ID_EFFECT_EVENT_END);
        });
        return readEventAt(log, start);
    };
    // The first reference is dropped and the second kept, so the event goes on with Ysolde as its
    // one target, not with a null pointer in the list.
    std::unique_ptr<Event> effect = readDazed({QString(), QStringLiteral("Ysolde")});
    QVERIFY(effect);
    QCOMPARE(dynamic_cast<EffectEvent *>(effect.get())->targets(),
             QList<Creature *>{combat.cleric});
    effect->redo();
    QCOMPARE(combat.cleric->effectsText(), QStringLiteral("Marked by Goblin Cutter (1); Dazed"));
    effect->undo();
    QCOMPARE(effectObjects(creatures), before);

    // Without a single target the event still knows its effect.
    const std::unique_ptr<Event> untargeted = readDazed({QString()});
    QVERIFY(untargeted);
    QCOMPARE(dynamic_cast<EffectEvent *>(untargeted.get())->data().kind, int(EffectKind::Dazed));
    QCOMPARE(untargeted->text(false), QStringLiteral("Dazed: "));
    untargeted->redo();
    QCOMPARE(effectObjects(creatures), before);
    untargeted->undo();
    QCOMPARE(effectObjects(creatures), before);

    // Two broken removals: one without a creature, and one for Brannoc with index 7, though his
    // effects end at index 2. Both must read as a removal of nothing.
    for (const QString &name : {QString(), QStringLiteral("Brannoc")}) {
        const qint64 start = log->position();
        writeGroup(log, [&name](ObjectStream *s) {
            s->writeInt(ID_EVENT_TYPE, EventCode::RemoveOnSave);
            writeRef(s, name);
            s->writeInt(ID_ONGOING_EVENT_EFFECT, name.isEmpty() ? 0 : 7);
            s->writeEmpty(ID_ONGOING_EVENT_END);
        });
        const std::unique_ptr<Event> remove = readEventAt(log, start);
        QVERIFY(remove);
        QCOMPARE(remove->text(false), QStringLiteral("Saved: Remove Unknown Effect"));
        // Not shown although Brannoc is a character, because there is no effect whose removal
        // could be told.
        QVERIFY(!remove->isShownToPlayers());
        remove->redo();
        QCOMPARE(effectObjects(creatures), before);
        remove->undo();
        QCOMPARE(effectObjects(creatures), before);
    }

    // The effect is Brannoc's Prone, but the event names Ysolde. Redo must not take it from him,
    // and undo must not put it into her list.
    RemoveOnGoingEvent elsewhere(combat.cleric, combat.fighter->effectAt(2), log);
    elsewhere.redo();
    elsewhere.undo();
    QCOMPARE(effectObjects(creatures), before);
}

// The saving throw dialog frees the dying character's effect once the throws are made; the
// event still names the throw, also after a restart.
void TestEffectEvents::deathSavingThrowOutlivesItsEffect()
{
    Combat combat;
    prepare(combat);
    History *history = combat.history();
    auto dying = std::make_unique<DyingEffect>(combat.cleric);
    QVERIFY(history->add(
        std::make_unique<RemoveOnSaveEvent>(combat.cleric, dying.get(), combat.log()), true));
    // From here on a pointer kept by the event would dangle; everything below has to work from
    // what the event itself holds.
    dying.reset();

    const QString text = QStringLiteral("Saved: Remove Death Saving Throw");
    // Number 4, after the four events of prepare.
    QCOMPARE(history->eventText(4), text);
    QVERIFY(history->currentEvent()->isShownToPlayers());
    // The event reports no effect, so undo and redo have nothing to move, and Ysolde's own list
    // stays as it was.
    QCOMPARE(static_cast<RemoveOnGoingEvent *>(history->currentEvent())->effect(), nullptr);
    history->stepBack();
    history->stepForward(true);
    QCOMPARE(combat.cleric->effectsText(), QStringLiteral("Marked by Goblin Cutter (1)"));

    QVERIFY(reload(combat));
    // The four events of prepare and the throw. The text checked next comes from the record now,
    // since the effect no longer exists anywhere.
    QCOMPARE(history->count(), 5);
    QCOMPARE(history->eventText(4), text);
    QVERIFY(history->currentEvent()->isShownToPlayers());
    QCOMPARE(combat.cleric->effectsText(), QStringLiteral("Marked by Goblin Cutter (1)"));
}

void TestEffectEvents::replayRestoresEffects()
{
    Combat combat;
    prepare(combat);
    History *history = combat.history();
    // Each argument is evaluated after the event before it was played, so the indexes below refer
    // to the lists as they are by then.
    const auto add
        = [&](std::unique_ptr<Event> event) { QVERIFY(history->add(std::move(event), true)); };
    // Takes the bonus, which leaves Brannoc with Marked and Prone; his effect 1 in the last
    // removal below is therefore Prone.
    add(std::make_unique<RemoveOnGoingEvent>(combat.fighter, combat.fighter->effectAt(1),
                                             combat.log()));
    add(std::make_unique<TotalDefenseEvent>(combat.goblin2, combat.log()));
    add(std::make_unique<RemoveOnSaveEvent>(combat.goblin1, combat.goblin1->effectAt(0),
                                            combat.log()));
    // The total defense just added: it follows the ongoing damage, so it stands at index 1 of the
    // second goblin.
    add(std::make_unique<RemoveAtStartOfTurnEvent>(combat.goblin2, combat.goblin2->effectAt(1),
                                                   combat.log()));
    add(std::make_unique<RemoveAtEndOfTurnEvent>(combat.fighter, combat.fighter->effectAt(1),
                                                 combat.log()));
    const QStringList texts = eventTexts(history);
    // At this point Brannoc and Ysolde have Marked, the first goblin has nothing and the second
    // its ongoing damage.
    const QStringList lists = effectTexts(combat.creatures());

    QVERIFY(reload(combat));
    QCOMPARE(eventTexts(history), texts);
    QCOMPARE(effectTexts(combat.creatures()), lists);
    // The replayed removals hold the replayed effects.
    history->goTo(4);
    // Event 4, the removal of the bonus, is now the last one in force, so Prone is back. Undo on
    // replayed events works only if the removals found the effects that the replay itself created.
    QCOMPARE(combat.fighter->effectsText(), QStringLiteral("Marked by Goblin Cutter (1); Prone"));
    QCOMPARE(combat.goblin1->effectsText(), QStringLiteral("Ongoing 5 Damage (fire)"));
}

void TestEffectEvents::startOfTurnScan()
{
    Combat combat;
    History *history = combat.history();
    const QList<Creature *> creatures = combat.creatures();
    // Three durations that react differently when Brannoc's turn starts: this one ends on both
    // goblins, because he is its origin.
    addEffect(combat, effectData(combat.fighter, EffectKind::Slowed,
                                 EffectDuration::StartOfOriginsNextTurn),
              {combat.goblin1, combat.goblin2});
    addEffect(combat, effectData(combat.goblin1, EffectKind::Weakened,
                                 EffectDuration::EndOfOriginsNextTurn),
              {combat.goblin1});
    // Ends on Brannoc, whose turn it is, and stays on the goblin, whose own turn has not started.
    addEffect(combat, effectData(combat.goblin1, EffectKind::Dazed,
                                 EffectDuration::StartOfTargetsNextTurn),
              {combat.fighter, combat.goblin1});
    const QList<QList<Effect *>> before = effectObjects(creatures);

    // The argument is the creature whose turn starts. Each creature is scanned, since an effect of
    // Brannoc's can lie on any of them.
    for (Creature *creature : creatures)
        creature->startOfTurn(combat.fighter);
    QCOMPARE(effectTexts(creatures),
             (QStringList{"Brannoc: ", "Ysolde: ",
                          "Goblin Cutter (1): Weakened until end of Goblin Cutter (1)'s next turn; "
                          "Dazed until start of my next turn",
                          "Goblin Cutter (2): "}));
    // The first three texts belong to the effects added above. The removals follow in the order of
    // the scan: Brannoc's Dazed, then Slowed from each goblin.
    QCOMPARE(eventTexts(history).mid(3),
             (QStringList{"Start of Turn: Remove Dazed", "Start of Turn: Remove Slowed",
                          "Start of Turn: Remove Slowed"}));

    // Event 2 is the last of those that added effects, so this undoes the three removals; the
    // effects must return as the same objects in the same places.
    history->goTo(2);
    QCOMPARE(effectObjects(creatures), before);
    history->goTo(5);
    QCOMPARE(combat.goblin1->effectCount(), 2);
    QCOMPARE(combat.fighter->effectCount(), 0);
}

// What the end of a turn does with the rows that end and the throws that are saved.
void TestEffectEvents::endOfTurnAndSaves()
{
    Combat combat;
    History *history = combat.history();
    const QList<Creature *> creatures = combat.creatures();
    // Two effects with one source and one group id share a row in the list of effects; a third
    // effect is added between them.
    EffectData burst = effectData(combat.fighter, EffectKind::Dazed,
                                  EffectDuration::EndOfTargetsNextTurn);
    burst.source = QStringLiteral("Fire Burst");
    burst.groupId = 9;
    addEffect(combat, burst, {combat.goblin1});
    addEffect(combat, effectData(combat.fighter, EffectKind::Weakened, EffectDuration::SaveEnds),
              {combat.goblin1});
    // The same data are used again with the source and group 9 unchanged, so this effect joins the
    // row of the first although Weakened stands between them.
    burst.kind = EffectKind::OngoingDamage;
    burst.amount = 5;
    addEffect(combat, burst, {combat.goblin1});
    const QList<QList<Effect *>> before = effectObjects(creatures);

    QList<EffectEntry> ending;
    combat.goblin1->effectEntriesEndingAtEndOfTurn(ending, combat.goblin1, false);
    // One row with two effects. Weakened is missing from it, because it ends with a saving throw
    // and not with the turn.
    QCOMPARE(ending.size(), 1);
    QCOMPARE(ending.first().text(), QStringLiteral("Fire Burst: Until end of my next turn:"));
    for (Effect *effect : ending.first().effects)
        QVERIFY(history->add(
            std::make_unique<RemoveAtEndOfTurnEvent>(combat.goblin1, effect, combat.log()), true));
    // A copy, because each removal added in the loop takes its effect out of the creature's own
    // list.
    const QList<Effect *> remaining = combat.goblin1->effects();
    for (Effect *effect : remaining) {
        if (effect->needsSavingThrow(combat.goblin1))
            QVERIFY(history->add(
                std::make_unique<RemoveOnSaveEvent>(combat.goblin1, effect, combat.log()), true));
    }

    QCOMPARE(combat.goblin1->effectCount(), 0);
    // Both effects of the row come first, in the order they were added, and then the save against
    // the one that was left.
    QCOMPARE(eventTexts(history).mid(3),
             (QStringList{"End of Turn: Remove Dazed", "End of Turn: Remove Ongoing 5 Damage",
                          "Saved: Remove Weakened"}));
    // Undoes all three removals. Ongoing damage and Dazed were apart in the list, and each must
    // return to its own side of Weakened.
    history->goTo(2);
    QCOMPARE(effectObjects(creatures), before);
    QCOMPARE(combat.goblin1->effectEntryText(1), QStringLiteral("Fire Burst: Until end of my next turn:"));
}

void TestEffectEvents::endOfEncounterScan()
{
    Combat combat;
    History *history = combat.history();
    // One effect for each duration, relying on their values being consecutive with Special as the
    // lowest. That makes seven events, numbers 0 to 6.
    for (int duration = EffectDuration::Special; duration <= EffectDuration::StartOfTargetsNextTurn;
         ++duration)
        addEffect(combat, effectData(combat.goblin1, EffectKind::Slowed, duration), {combat.cleric});
    const QList<Effect *> before = combat.cleric->effects();

    combat.cleric->endOfEncounter();
    // The effect with duration Special, the first one added, is the only one that outlasts the
    // encounter.
    QCOMPARE(combat.cleric->effects(), QList<Effect *>{before.first()});
    // Seven events that added effects and six removals. A new duration in the range changes this
    // count and the numbers used below.
    QCOMPARE(history->count(), 13);
    QCOMPARE(history->eventText(12), QStringLiteral("End of Encounter: Remove Slowed"));

    // Back to the last event that added an effect, with the removals undone in reverse order, so
    // the list has its old order again.
    history->goTo(6);
    QCOMPARE(combat.cleric->effects(), before);
    history->goTo(12);
    QCOMPARE(combat.cleric->effectCount(), 1);
}

void TestEffectEvents::scansWithoutLogChangeNothing()
{
    Combat combat;
    // Kept out of the history and played by hand, so that the effect and its event outlast the
    // clearing of the history below.
    const std::unique_ptr<EffectEvent> event(std::make_unique<EffectEvent>(
        effectData(combat.fighter, EffectKind::Slowed, EffectDuration::StartOfOriginsNextTurn),
        QList<Creature *>{combat.goblin1}, combat.log()));
    event->redo();
    combat.history()->clear();
    setDataPath(QString());
    WarningCatcher warnings;

    // The same duration and the same call that end an effect in startOfTurnScan. Here the effect
    // must stay: a removal that could not be recorded would be missing from the replay.
    combat.goblin1->startOfTurn(combat.fighter);
    combat.goblin1->endOfEncounter();
    QCOMPARE(combat.goblin1->effects(), event->effects());
    QCOMPARE(combat.history()->count(), 0);
    // Takes the effect off the goblin while the event that holds it still exists; the event is
    // destroyed before the combat is.
    event->undo();
}

// The effect's own amount is 5, and "answer" is what the question would return. Mode 2 makes the
// program ask, while mode -1 uses the 5, unless the creature resists ongoing damage.
void TestEffectEvents::ongoingDamageAndRegeneration_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("resist");
    QTest::addColumn<bool>("resistEffect");
    QTest::addColumn<int>("hitPoints");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("recorded");

    const int ongoing = EffectKind::OngoingDamage;
    const int regeneration = EffectKind::Regeneration;
    // The answer 9 is there to be ignored: the question count of 0 and the recorded 5 both show
    // that nobody was asked.
    QTest::newRow("ongoing, stored amount") << ongoing << -1 << "" << false << 20 << 9 << 0
                                            << "Ongoing Damage 5 (fire): Goblin Cutter (1)";
    QTest::newRow("ongoing, asked") << ongoing << 2 << "" << false << 20 << 9 << 1
                                    << "Ongoing Damage 9 (fire): Goblin Cutter (1)";
    // Resistance brings the question even with mode -1, because the full 5 might not apply; the
    // answer 3 is what gets recorded.
    QTest::newRow("ongoing, resistant") << ongoing << -1 << "5 fire" << false << 20 << 3 << 1
                                        << "Ongoing Damage 3 (fire): Goblin Cutter (1)";
    // The same through an effect of kind Resist in place of the creature's own data.
    QTest::newRow("ongoing, resisting effect") << ongoing << -1 << "" << true << 20 << 2 << 1
                                               << "Ongoing Damage 2 (fire): Goblin Cutter (1)";
    // An answer of 0 means no damage, and then no event is added at all.
    QTest::newRow("ongoing, refused") << ongoing << 2 << "" << false << 20 << 0 << 1 << "";
    // With nothing to heal the question is left out despite mode 2, and the event is recorded with
    // the effect's own 5.
    QTest::newRow("regeneration at full hit points") << regeneration << 2 << "" << false << 20 << 9
                                                     << 0 << "Regeneration 5: Goblin Cutter (1)";
    QTest::newRow("regeneration, asked") << regeneration << 2 << "" << false << 12 << 9 << 1
                                         << "Regeneration 9: Goblin Cutter (1)";
    // Resistance has no say in regeneration, so the amount is used without a question.
    QTest::newRow("regeneration, stored amount") << regeneration << -1 << "5 fire" << false << 12
                                                 << 9 << 0 << "Regeneration 5: Goblin Cutter (1)";
}

void TestEffectEvents::ongoingDamageAndRegeneration()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(QString, resist);
    QFETCH(bool, resistEffect);
    QFETCH(int, hitPoints);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QString, recorded);
    Combat combat;
    History *history = combat.history();
    Creature *goblin = combat.goblin1;
    // The data are changed in a copy and set as a whole, which gives this goblin its resistance
    // before the effect is laid on it.
    CreatureData data = goblin->dataCopy();
    data.resist = resist;
    goblin->setData(data);
    goblin->setHP(hitPoints);
    if (resistEffect)
        addEffect(combat, effectData(nullptr, EffectKind::Resist, EffectDuration::Special, 5), {goblin});
    EffectData tick = effectData(combat.fighter, kind, EffectDuration::SaveEnds, 5,
                                 kind == EffectKind::OngoingDamage ? QStringLiteral("fire") : QString());
    tick.mode = mode;
    addEffect(combat, tick, {goblin});
    // Counted after the effects are added, one or two by row, so that the comparison below sees
    // just what the scans add.
    const int count = history->count();

    // Each scan acts on its own kind only.
    AmountAnswer amount(answer);
    goblin->applyOngoingDamage();
    goblin->applyRegeneration();
    // Both scans ran, so a scan that also acted on the other kind would show here as an extra
    // question or below as a second event.
    QCOMPARE(amount.questions, questions);
    // An empty expectation stands for no event at all, not for an event with an empty text.
    QCOMPARE(eventTexts(history).mid(count), recorded.isEmpty() ? QStringList() : QStringList{recorded});
}

// The main() made here creates a QCoreApplication, which textsInTheLanguageFile needs in order to
// install its translator.
QTEST_GUILESS_MAIN(TestEffectEvents)
#include "tst_effectevents.moc"
