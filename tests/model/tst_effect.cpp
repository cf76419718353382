/*
 * Checks effects and the list a creature keeps of them: reading and writing their keys, wording
 * names and durations, deciding when they end, and summing what they do to defenses. The helpers
 * turn letter codes into flags and structs into plain strings, so a data row can hold both input
 * and expected result as text. The tests fill an EffectData, build an Effect on a creature, and
 * ask it directly or through the creature's list. The test about the running turn sets turn counts
 * and current index before building its effects, because those values at that moment decide when
 * an effect ends.
 */
#include "modeltestsupport.h"

#include "model/effect.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Only the presence of a letter counts, so "AS" and "SA" give the same flags. Lower case and
// unknown letters are ignored, and an empty string leaves all seven flags off. modifiersText
// prints its numbers in the order A F R W H D S, so a row's letters can be matched with the
// positions in its expected sum.
StatFlags flags(const QString &letters)
{
    StatFlags stats;
    stats.armourClass = letters.contains(QLatin1Char('A'));
    stats.fortitude = letters.contains(QLatin1Char('F'));
    stats.reflex = letters.contains(QLatin1Char('R'));
    stats.will = letters.contains(QLatin1Char('W'));
    stats.toHit = letters.contains(QLatin1Char('H'));
    stats.damage = letters.contains(QLatin1Char('D'));
    stats.savingThrows = letters.contains(QLatin1Char('S'));
    return stats;
}

// The defaults suit a plain condition, which needs no amount, text or origin. The mode, stats,
// source and groupId fields keep their EffectData defaults; tests that need them set them on the
// returned struct. The origin is a bare pointer, so that creature has to stay alive as long as
// anything made from the data asks for it.
EffectData effectData(int kind, int duration = EffectDuration::Special, int amount = 0,
                      const QString &text = QString(), Creature *origin = nullptr)
{
    EffectData data;
    data.kind = kind;
    data.duration = duration;
    data.amount = amount;
    data.text = text;
    data.origin = origin;
    return data;
}

// Puts the seven numbers on one line, so that a failed comparison shows the whole sum at once. For
// example, "-2 0 0 0 -2 0 -2" is a penalty of 2 to armour class, to-hit and saving throws.
QString modifiersText(const StatModifiers &m)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(m.armourClass)
        .arg(m.fortitude)
        .arg(m.reflex)
        .arg(m.will)
        .arg(m.toHit)
        .arg(m.damage)
        .arg(m.savingThrows);
}

// The rows of a creature's grouped list as "kind:group:names".
QStringList entriesText(const Creature &creature)
{
    QStringList rows;
    for (int i = 0; i < creature.effectEntryCount(); ++i) {
        const EffectEntry *entry = creature.effectEntryAt(i);
        // The names go in last because each arg() call fills the lowest-numbered marker still in
        // the string. Free text containing something like %2 would otherwise be changed by a later
        // call.
        rows << QStringLiteral("%1:%2:%3").arg(entry->kind).arg(entry->groupId).arg(entry->namesText());
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row. The column names and
// types there must match the QFETCH lines, or the test fails at run time.
class TestEffect : public QObject
{
    Q_OBJECT

private slots:
    void kindFromText_data();
    void kindFromText();
    void keysReadBack();
    void statFlagTexts_data();
    void statFlagTexts();
    void statFlagRecord();

    void nameText_data();
    void nameText();
    void effectText_data();
    void effectText();
    void entryTexts();
    void isGoodFor_data();
    void isGoodFor();

    void endsAtEndOfTurnAfterTheNextTurn();
    void timedEndings_data();
    void timedEndings();
    void defenseModifiers_data();
    void defenseModifiers();

    void grouping();
    void listChanges();
    void endingRowsLeaveOutMembers();
    void sectionFlags();
};

void TestEffect::kindFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // "concealment" is also the tail of "total-concealment", so these two rows fail if the lookup
    // settles for part of a text.
    QTest::newRow("total concealment") << "total-concealment" << 27;
    QTest::newRow("concealment") << "concealment" << 26;
    QTest::newRow("grants combat advantage") << "grants-combat-advantage" << 34;
    QTest::newRow("grabbed") << "grabbed" << 5;
    // The stored key and the shown name of kind 15 are spelled differently, and both must be
    // found. Correcting the key would make data stored with the present spelling unreadable.
    QTest::newRow("key spelling") << "surprized" << 15;
    QTest::newRow("name, any case") << "Surprised" << 15;
    // A text that matches no kind gives 0, the same number that free text effects use in
    // nameText_data.
    QTest::newRow("no kind") << "ongoing" << 0;
}

void TestEffect::kindFromText()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QCOMPARE(effectKindFromText(text), kind);
}

// Power files store kinds, durations and stat flags by key: each must read back as itself.
void TestEffect::keysReadBack()
{
    // Numbers in the range that have no key are skipped, since there is nothing to read back. A
    // kind that loses its key would therefore pass unnoticed here. When a kind is added, this
    // bound and the check for 35 below have to move together.
    for (int kind = 0; kind <= 34; ++kind) {
        const QString key = effectKindKey(kind);
        if (!key.isEmpty())
            QCOMPARE(effectKindFromText(key), kind);
    }
    QVERIFY(effectKindKey(35).isEmpty());
    for (int duration = 0; duration <= 6; ++duration)
        QCOMPARE(effectDurationFromText(effectDurationKey(duration)), duration);
    // An empty duration text reads as 0, the special duration, so a missing entry is not an error.
    // The first number past the range, 7, has no key.
    QCOMPARE(effectDurationFromText(QString()), 0);
    QVERIFY(effectDurationKey(7).isEmpty());

    const StatFlags all = flags(QStringLiteral("AFRWHDS"));
    StatFlags read;
    statFlagsFromText(read, statFlagsKeys(all));
    QCOMPARE(read, all);
    // Reading adds to the flags already set instead of replacing them: S is on beforehand,
    // "armor-class" adds A, and the result is both. A caller that wants just the flags from the
    // text must start with a cleared struct, as the case above does.
    read = flags(QStringLiteral("S"));
    statFlagsFromText(read, QStringLiteral("armor-class"));
    QCOMPARE(read, flags(QStringLiteral("AS")));
}

void TestEffect::statFlagTexts_data()
{
    QTest::addColumn<QString>("stats");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << "" << "" << "";
    QTest::newRow("fortitude and damage") << "FD" << "fortitude,damage" << "Fort, Damage";
    QTest::newRow("to-hit") << "H" << "to-hit" << "Hit";
    // The order of the output comes from the functions, not from the input, because flags() drops
    // the order of the letters. The keys are joined by a bare comma and the shown texts by a comma
    // and a space.
    QTest::newRow("AC first") << "AS" << "armor-class,saving-throw" << "AC, Saving Throws";
}

void TestEffect::statFlagTexts()
{
    QFETCH(QString, stats);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QCOMPARE(statFlagsKeys(flags(stats)), keys);
    QCOMPARE(statFlagsText(flags(stats)), text);
}

void TestEffect::statFlagRecord()
{
    LogFile file;
    std::unique_ptr<ObjectStream> log = file.open();
    QVERIFY(log);
    // The position is taken before mark(), and seeking back to it later leads to the first record
    // written inside the group.
    const qint64 start = log->position();
    log->mark();
    writeStatFlags(flags(QStringLiteral("AS")), *log);
    // A record without the flags, as a foreign writer may leave it.
    log->writeEmpty(ID_EFFECTED_ATTR_END);
    // This record belongs to neither set of flags. It stands behind them to show that the reader
    // stops at the end record and does not swallow what follows.
    log->writeInt(ID_EFFECT_EVENT_SUSTAINABLE, 1);
    QVERIFY(log->finishGroup() > 0);

    log->seek(start);
    QCOMPARE(log->peekRecord().tag(), int(ID_EFFECTED_ATTR_FLAGS));
    // 65 is 64 + 1, so two bits are set, as many as the flags that were written. The number is
    // part of the stored format and has to stay the same for existing data to be read. Peeking
    // twice gives the same record, because it does not move the position.
    QCOMPARE(log->peekRecord().intValue(), 65);
    QCOMPARE(readStatFlags(*log), flags(QStringLiteral("AS")));
    // The second read meets the end record straight away and returns cleared flags; nothing is
    // carried over from the first read.
    QCOMPARE(readStatFlags(*log), StatFlags());
    QVERIFY(log->peekIs(ID_EFFECT_EVENT_SUSTAINABLE));
}

void TestEffect::nameText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("stats");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withOrigin");
    QTest::addColumn<QString>("name");
    QTest::newRow("condition") << 2 << 0 << "" << "" << false << "Dazed";
    // For a named condition the text is a comment and goes in parentheses behind the name. The
    // same holds for the damage type in the ongoing damage and resist rows.
    QTest::newRow("condition with comment") << 2 << 0 << "" << "no reactions" << false
                                            << "Dazed (no reactions)";
    QTest::newRow("marked") << 9 << 0 << "" << "" << false << "Marked";
    // The origin becomes part of the name for a mark. A dazed effect with an origin keeps its
    // plain name, as the "start of origin's turn" row of effectText_data shows.
    QTest::newRow("marked by origin") << 9 << 0 << "" << "" << true << "Marked by Orc (2)";
    QTest::newRow("ongoing damage") << 20 << 5 << "" << "fire" << false << "Ongoing 5 Damage (fire)";
    QTest::newRow("regeneration") << 21 << 3 << "" << "" << false << "Regeneration 3";
    // Amounts are stored as positive numbers and the kind supplies the sign: kind 22 with 2 gives
    // -2, kind 23 with 2 gives +2. The four defenses together are shortened to "all Defenses",
    // while fewer are listed by name. With no flag set, the word Penalty or Bonus takes the place
    // of the list.
    QTest::newRow("penalty to all defenses") << 22 << 2 << "AFRW" << "" << false
                                             << "-2 to all Defenses";
    QTest::newRow("penalty to two") << 22 << 1 << "AR" << "" << false << "-1 to AC, Reflex";
    QTest::newRow("penalty") << 22 << 2 << "" << "" << false << "-2 Penalty";
    QTest::newRow("bonus") << 23 << 1 << "" << "" << false << "+1 Bonus";
    // A lone fortitude flag is written out in full here, although statFlagsText shortens it to
    // "Fort" in its list.
    QTest::newRow("bonus to fortitude") << 23 << 1 << "F" << "" << false << "+1 to Fortitude";
    QTest::newRow("bonus to hit and damage") << 23 << 2 << "HD" << "" << false
                                             << "+2 to Hit & Damage";
    QTest::newRow("resist") << 28 << 10 << "" << "cold" << false << "Resist 10 (cold)";
    QTest::newRow("vulnerable") << 29 << 5 << "" << "" << false << "Vulnerable 5";
    // For kind 0, for 30 and 31, and for a number outside the known range, the text itself is the
    // whole name, without parentheses. Data with an unknown kind thus still shows something
    // readable.
    QTest::newRow("free text") << 0 << 0 << "" << "Hexed" << false << "Hexed";
    QTest::newRow("free beneficial") << 30 << 0 << "" << "Blessed" << false << "Blessed";
    QTest::newRow("free harmful") << 31 << 0 << "" << "Cursed" << false << "Cursed";
    QTest::newRow("unknown kind") << 99 << 0 << "" << "Strange" << false << "Strange";
    QTest::newRow("surprised") << 15 << 0 << "" << "" << false << "Surprised";
}

void TestEffect::nameText()
{
    QFETCH(int, kind);
    QFETCH(int, amount);
    QFETCH(QString, stats);
    QFETCH(QString, text);
    QFETCH(bool, withOrigin);
    QFETCH(QString, name);
    // The orc is built for each row, even when the row does not use it, and lives to the end of
    // the test because the data points to it. Its number follows the name in parentheses, hence
    // "Orc (2)".
    const auto orc = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    EffectData data = effectData(kind, EffectDuration::Special, amount, text,
                                 withOrigin ? orc.get() : nullptr);
    data.stats = flags(stats);
    QCOMPARE(data.nameText(), name);
}

void TestEffect::effectText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("withOrigin");
    QTest::addColumn<QString>("text");
    // The special duration is the odd one out: its wording has no "until".
    QTest::newRow("special") << 2 << 0 << false << "Dazed end special";
    QTest::newRow("end of origin's turn") << 9 << 1 << true
                                          << "Marked by Orc (2) until end of Orc (2)'s next turn";
    // An effect without an origin falls back to the word "origin's" where the creature's name
    // would stand. The target is never named in these texts; its turn is "my next turn".
    QTest::newRow("end of origin's turn, no origin") << 2 << 1 << false
                                                     << "Dazed until end of origin's next turn";
    QTest::newRow("end of my turn") << 2 << 2 << false << "Dazed until end of my next turn";
    QTest::newRow("save ends") << 2 << 3 << false << "Dazed until save ends";
    QTest::newRow("end of encounter") << 2 << 4 << false << "Dazed until end of encounter";
    QTest::newRow("start of origin's turn") << 2 << 5 << true
                                            << "Dazed until start of Orc (2)'s next turn";
    QTest::newRow("start of origin's turn, no origin") << 2 << 5 << false
                                                       << "Dazed until start of origin's next turn";
    QTest::newRow("start of my turn") << 2 << 6 << false << "Dazed until start of my next turn";
}

void TestEffect::effectText()
{
    QFETCH(int, kind);
    QFETCH(int, duration);
    QFETCH(bool, withOrigin);
    QFETCH(QString, text);
    const auto orc = makeMonster(QStringLiteral("Orc"), QStringLiteral("2"));
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    const Effect effect(effectData(kind, duration, 0, QString(), withOrigin ? orc.get() : nullptr),
                        hero.get());
    QCOMPARE(effect.text(), text);
}

// Goes through the kinds of row by building entries by hand, without a creature's list. A heading
// gives source and duration, a member just its name, and a single row its name with the duration.
void TestEffect::entryTexts()
{
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    EffectData burning = effectData(EffectKind::OngoingDamage, EffectDuration::EndOfTargetsNextTurn,
                                    5, QStringLiteral("fire"));
    burning.source = QStringLiteral("Fire Burst");
    EffectData dazed = effectData(EffectKind::Dazed, EffectDuration::EndOfTargetsNextTurn);
    dazed.source = burning.source;
    Effect first(burning, hero.get());
    Effect second(dazed, hero.get());

    // The heading takes source and duration from effects that share both, so here they are set
    // alike in the two structs. Names appear in namesText(), joined by a semicolon, and not in the
    // heading's own text.
    EffectEntry heading{EffectEntry::Heading, 7, {&first, &second}};
    QCOMPARE(heading.text(), QStringLiteral("Fire Burst: Until end of my next turn:"));
    QCOMPARE(heading.namesText(), QStringLiteral("Ongoing 5 Damage (fire); Dazed"));
    QVERIFY(!heading.isGroupMember());

    burning.duration = EffectDuration::SaveEnds;
    Effect saveEnds(burning, hero.get());
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QCOMPARE((EffectEntry{EffectEntry::Heading, 7, {&saveEnds}}.text()),
             QStringLiteral("Fire Burst: Save ends all:"));
    // Without a source the heading drops the colon that would follow it, too, and starts with the
    // duration.
    burning.source.clear();
    Effect withoutSource(burning, hero.get());
    QCOMPARE((EffectEntry{EffectEntry::Heading, 7, {&withoutSource}}.text()),
             QStringLiteral("Save ends all:"));

    const EffectEntry member{EffectEntry::Member, 7, {&second}};
    QCOMPARE(member.text(), QStringLiteral("Dazed"));
    QVERIFY(member.isGroupMember());
    QCOMPARE((EffectEntry{EffectEntry::Single, 0, {&second}}.text()),
             QStringLiteral("Dazed until end of my next turn"));
    // A default entry has no effects, and asking it for a text or a first effect must still work:
    // it gives an empty string and a null pointer.
    QCOMPARE(EffectEntry().text(), QString());
    QCOMPARE(EffectEntry().firstEffect(), nullptr);

    const DyingEffect dying(hero.get());
    QCOMPARE(dying.nameText(), QStringLiteral("Death Saving Throw"));
}

// Mode 0 forces harmful and 1 forces beneficial; with -1 or 2 the kind decides. An effect is good
// for the viewer when it helps a creature of the viewer's side or harms one of the other side. In
// the "asked amount" row, kind 21 is beneficial but rests on a monster, so a character sees it as
// bad.
void TestEffect::isGoodFor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("viewerIsMonster");
    QTest::addColumn<bool>("beneficial");
    QTest::addColumn<bool>("good");
    QTest::newRow("harmful, seen by the other side") << 2 << -1 << false << false << true;
    QTest::newRow("harmful, seen by its side") << 2 << -1 << true << false << false;
    QTest::newRow("beneficial by kind") << 24 << -1 << true << true << true;
    QTest::newRow("harmful by mode") << 24 << 0 << true << false << false;
    QTest::newRow("beneficial by mode") << 2 << 1 << true << true << true;
    QTest::newRow("asked amount counts by kind") << 21 << 2 << false << true << false;
    QTest::newRow("unknown kind") << 99 << -1 << false << false << true;
}

// The effect rests on a monster.
void TestEffect::isGoodFor()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, viewerIsMonster);
    QFETCH(bool, beneficial);
    QFETCH(bool, good);
    const auto goblin = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    const auto ally = makeMonster(QStringLiteral("Goblin"), QStringLiteral("2"));
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    EffectData data = effectData(kind);
    data.mode = mode;
    const Effect effect(data, goblin.get());
    QCOMPARE(effect.isBeneficial(), beneficial);
    // The first argument is the creature bearing the effect and the second the one looking at it.
    // isBeneficial() above takes no viewer, so its result is the same for both sides.
    QCOMPARE(effect.isGoodFor(goblin.get(), viewerIsMonster ? ally.get() : hero.get()), good);
}

// The turn counter grows when a creature's turn ends; an effect applied during the turn of the
// creature that ends it must outlast that turn.
void TestEffect::endsAtEndOfTurnAfterTheNextTurn()
{
    ModelGlobals globals;
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    const auto goblin = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    Globals::encounter->insertCreature(0, hero.get());
    Globals::encounter->insertCreature(1, goblin.get());
    hero->setTurnCount(3);
    goblin->setTurnCount(3);
    // The hero's turn is running from here on, and the effects below are created under that
    // condition. Moving this line or the turn counts below them would change what the effects
    // start from.
    Globals::encounter->setCurrentIndex(0);

    const EffectData untilMyTurnEnds = effectData(EffectKind::Dazed,
                                                  EffectDuration::EndOfTargetsNextTurn);
    const Effect duringOwnTurn(untilMyTurnEnds, hero.get());
    const Effect duringOtherTurn(untilMyTurnEnds, goblin.get());
    EffectData saveEnds = untilMyTurnEnds;
    saveEnds.duration = EffectDuration::SaveEnds;
    const Effect saveDuringOwnTurn(saveEnds, hero.get());
    EffectData originsTurn = untilMyTurnEnds;
    originsTurn.duration = EffectDuration::EndOfOriginsNextTurn;
    originsTurn.origin = hero.get();
    const Effect byCurrent(originsTurn, goblin.get());
    // byCurrent has already been built and must keep the hero as its origin, which the checks
    // after the next turn confirm. An Effect therefore cannot share the struct it was made from.
    originsTurn.origin = nullptr;
    const Effect withoutOrigin(originsTurn, goblin.get());

    // The hero's count is still 3, the value at which the effects were applied during the hero's
    // own turn, so the end of this turn must not end them. The same waiting applies to a saving
    // throw and to an effect on the goblin that hangs on the hero's turn.
    QVERIFY(!duringOwnTurn.endsAtEndOfTurn(hero.get(), false));
    QVERIFY(!saveDuringOwnTurn.needsSavingThrow(hero.get()));
    QVERIFY(!byCurrent.endsAtEndOfTurn(hero.get(), false));
    // The goblin's count is 3 as well, but its turn was not running when the effect was applied.
    // The next end of its turn is already the right one, without any growth of the counter.
    QVERIFY(duringOtherTurn.endsAtEndOfTurn(goblin.get(), false));
    QVERIFY(!duringOtherTurn.endsAtEndOfTurn(hero.get(), false));

    // With the count at 4, past the 3 at which they were applied, the same effects now end or call
    // for a save. The duration still picks the creature: the target for its own turn and for
    // saves, the origin for the origin's turn.
    hero->setTurnCount(4);
    QVERIFY(duringOwnTurn.endsAtEndOfTurn(hero.get(), false));
    QVERIFY(saveDuringOwnTurn.needsSavingThrow(hero.get()));
    QVERIFY(!saveDuringOwnTurn.needsSavingThrow(goblin.get()));
    QVERIFY(byCurrent.endsAtEndOfTurn(hero.get(), false));
    QVERIFY(!byCurrent.endsAtEndOfTurn(goblin.get(), false));
    QVERIFY(!withoutOrigin.endsAtEndOfTurn(goblin.get(), false));
    // An effect without an origin does not match a null creature either; comparing the two bare
    // pointers would wrongly call them equal.
    QVERIFY(!withoutOrigin.endsAtEndOfTurn(nullptr, false));

    // Only what the ending creature would like to keep: a harmful effect on a foe is.
    QVERIFY(byCurrent.endsAtEndOfTurn(hero.get(), true));
    QVERIFY(!duringOwnTurn.endsAtEndOfTurn(hero.get(), true));
}

void TestEffect::timedEndings_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("hasDuration");
    QTest::addColumn<bool>("startOfOriginsTurn");
    QTest::addColumn<bool>("startOfTargetsTurn");
    // Special is the one duration here that counts as having no duration. Durations 5 and 6 end at
    // the start of a turn, of the origin and of the target respectively, and must not answer for
    // the other creature.
    QTest::newRow("special") << 0 << false << false << false;
    QTest::newRow("end of origin's turn") << 1 << true << false << false;
    QTest::newRow("end of encounter") << 4 << true << false << false;
    QTest::newRow("start of origin's turn") << 5 << true << true << false;
    QTest::newRow("start of target's turn") << 6 << true << false << true;
}

void TestEffect::timedEndings()
{
    QFETCH(int, duration);
    QFETCH(bool, hasDuration);
    QFETCH(bool, startOfOriginsTurn);
    QFETCH(bool, startOfTargetsTurn);
    const auto origin = makeCharacter(QStringLiteral("Brannoc"));
    const auto target = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    const Effect effect(effectData(EffectKind::Slowed, duration, 0, QString(), origin.get()),
                        target.get());
    QCOMPARE(effect.hasDuration(), hasDuration);
    QCOMPARE(effect.endsAtStartOfTurn(origin.get()), startOfOriginsTurn);
    QCOMPARE(effect.endsAtStartOfTurn(target.get()), startOfTargetsTurn);
}

void TestEffect::defenseModifiers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("stats");
    QTest::addColumn<int>("origin"); // 0 none, 1 the target itself, 2 another creature
    QTest::addColumn<QString>("sum");
    // Total defense and second wind give 2 to the four defenses, whatever the amount, which is 0
    // in these rows. A second wind counts if its origin is the target or is not given; one that
    // comes from another creature adds nothing.
    QTest::newRow("total defense") << 18 << 0 << "" << 0 << "2 2 2 2 0 0 0";
    QTest::newRow("own second wind") << 19 << 0 << "" << 1 << "2 2 2 2 0 0 0";
    QTest::newRow("second wind without origin") << 19 << 0 << "" << 0 << "2 2 2 2 0 0 0";
    QTest::newRow("second wind from another") << 19 << 0 << "" << 2 << "0 0 0 0 0 0 0";
    QTest::newRow("penalty") << 22 << 2 << "AHS" << 2 << "-2 0 0 0 -2 0 -2";
    QTest::newRow("bonus") << 23 << 1 << "FRWD" << 2 << "0 1 1 1 0 1 0";
    // Amount and flags are filled in on purpose: a kind that is no modifier must ignore both.
    QTest::newRow("condition") << 2 << 5 << "AFRWHDS" << 2 << "0 0 0 0 0 0 0";
}

void TestEffect::defenseModifiers()
{
    QFETCH(int, kind);
    QFETCH(int, amount);
    QFETCH(QString, stats);
    QFETCH(int, origin);
    QFETCH(QString, sum);
    const auto target = makeCharacter(QStringLiteral("Brannoc"));
    const auto other = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    // The position in this list is the number used in the origin column, so the two must change
    // together.
    const QList<Creature *> origins{nullptr, target.get(), other.get()};
    EffectData data = effectData(kind, EffectDuration::Special, amount, QString(), origins.at(origin));
    data.stats = flags(stats);
    const Effect effect(data, target.get());
    StatModifiers modifiers;
    effect.addDefenseModifiers(modifiers);
    QCOMPARE(modifiersText(modifiers), sum);
}

void TestEffect::grouping()
{
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    // Group id 0 means ungrouped. The effects returned here are owned by the test, and the hero's
    // list gets bare pointers to them.
    auto make = [&](int kind, int groupId, int amount = 0, const QString &stats = QString()) {
        EffectData data = effectData(kind, EffectDuration::Special, amount);
        data.groupId = groupId;
        data.stats = flags(stats);
        return std::make_unique<Effect>(data, hero.get());
    };
    const auto a = make(EffectKind::Bonus, 0, 2, QStringLiteral("AH"));
    const auto b = make(EffectKind::Penalty, 7, 1, QStringLiteral("A"));
    const auto c = make(EffectKind::TotalDefense, 0);
    const auto d = make(EffectKind::Slowed, 7);
    const auto e = make(EffectKind::Prone, 3);
    hero->addEffect(a.get());
    hero->addEffect(b.get());
    hero->addEffect(c.get());
    hero->addEffect(d.get());

    // The leading number is the kind of row: 0 single, 1 heading, 2 member. Ungrouped effects come
    // first in the order they were added, then the group with its heading and members.
    // effectsText() below ignores the groups and keeps the order of adding, so the penalty stands
    // second there but fourth among the rows.
    QCOMPARE(entriesText(*hero), (QStringList{"0:0:+2 to AC, Hit", "0:0:Total Defense",
                                              "1:7:-1 to AC; Slowed", "2:7:-1 to AC", "2:7:Slowed"}));
    QCOMPARE(hero->effectsText(), QStringLiteral("+2 to AC, Hit; -1 to AC; Total Defense; Slowed"));
    QVERIFY(hero->isEffectEntryGroupMember(3));
    QVERIFY(!hero->isEffectEntryGroupMember(2));
    // Five rows have the indexes 0 to 4, so 5 is just outside. Indexes out of range give false, a
    // null pointer or an empty text. effectText() counts effects instead of rows, and with four
    // effects its first invalid index is 4.
    QVERIFY(!hero->isEffectEntryGroupMember(5));
    QCOMPARE(hero->effectEntryAt(5), nullptr);
    QCOMPARE(hero->effectEntryText(2), QStringLiteral("End special:"));
    QCOMPARE(hero->effectEntryText(-1), QString());
    QCOMPARE(hero->effectText(1), QStringLiteral("-1 to AC end special"));
    QCOMPARE(hero->effectText(4), QString());

    StatModifiers modifiers;
    hero->addDefenseModifiers(modifiers);
    // Armour class is 2 from the bonus, -1 from the penalty and 2 from total defense, which makes
    // 3. The other defenses get the 2 from total defense, and to-hit the 2 from the bonus.
    QCOMPARE(modifiersText(modifiers), QStringLiteral("3 2 2 2 2 0 0"));

    // A group of one is a single row, and groups follow in order of their ids.
    hero->addEffect(e.get());
    QCOMPARE(entriesText(*hero), (QStringList{"0:0:+2 to AC, Hit", "0:0:Total Defense",
                                              "0:3:Prone", "1:7:-1 to AC; Slowed", "2:7:-1 to AC",
                                              "2:7:Slowed"}));

    hero->removeEffectsWithId(7);
    QCOMPARE(entriesText(*hero), (QStringList{"0:0:+2 to AC, Hit", "0:0:Total Defense",
                                              "0:3:Prone"}));
    QCOMPARE(hero->effectCount(), 3);

    const auto empty = makeCharacter(QStringLiteral("Ysolde"));
    // The sum is added to what the struct already holds. A creature without effects must leave the
    // 4 as it is, not clear it.
    StatModifiers untouched;
    untouched.will = 4;
    empty->addDefenseModifiers(untouched);
    QCOMPARE(modifiersText(untouched), QStringLiteral("0 0 0 4 0 0 0"));
}

void TestEffect::listChanges()
{
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    Effect a(effectData(EffectKind::Dazed), hero.get());
    Effect b(effectData(EffectKind::Prone), hero.get());
    Effect c(effectData(EffectKind::Slowed), hero.get());
    Effect stranger(effectData(EffectKind::Blinded), hero.get());
    // The same effect is added twice, so that the search below has two places to choose from.
    for (Effect *effect : {&a, &b, &c, &a})
        hero->addEffect(effect);

    // The spies start after the four additions, which are therefore not counted.
    QSignalSpy effectsChanged(hero.get(), &Creature::doCreatureEffectsChanged);
    QSignalSpy updated(hero.get(), &Creature::doCreatureUpdated);
    // The search takes the last occurrence: a stands at 0 and 3, and 3 is found and removed. The
    // list is then a, b, c, which puts b at 1.
    QCOMPARE(hero->indexOfEffect(&a), 3);
    QCOMPARE(hero->removeEffect(&a), 3);
    QCOMPARE(hero->removeEffect(&b), 1);
    QCOMPARE(hero->effectsText(), QStringLiteral("Dazed; Slowed"));
    QCOMPARE(hero->effectEntryCount(), 2);
    hero->insertEffect(1, &b);
    QCOMPARE(hero->effectsText(), QStringLiteral("Dazed; Prone; Slowed"));
    QCOMPARE(hero->effectAt(1), &b);
    QCOMPARE(hero->effectAt(3), nullptr);
    QCOMPARE(effectsChanged.count(), 3);
    QCOMPARE(updated.count(), 3);

    // An effect that is not in the list gives -1 and changes nothing, yet both signals are still
    // sent, so their counts go from 3 to 4.
    QCOMPARE(hero->removeEffect(&stranger), -1);
    QCOMPARE(hero->effectsText(), QStringLiteral("Dazed; Prone; Slowed"));
    QCOMPARE(effectsChanged.count(), 4);
    QCOMPARE(updated.count(), 4);

    // The list refers to the effects without owning them: a reset leaves them to their owner.
    hero->reset(Creature::ResetPart::Effects);
    QCOMPARE(hero->effectCount(), 0);
    QCOMPARE(hero->effectEntryCount(), 0);
    QCOMPARE(b.nameText(), QStringLiteral("Prone"));
}

void TestEffect::endingRowsLeaveOutMembers()
{
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    EffectData grouped = effectData(EffectKind::Dazed, EffectDuration::EndOfTargetsNextTurn);
    grouped.groupId = 4;
    Effect first(grouped, hero.get());
    grouped.kind = EffectKind::Slowed;
    Effect second(grouped, hero.get());
    Effect alone(effectData(EffectKind::Prone, EffectDuration::EndOfTargetsNextTurn), hero.get());
    Effect lasting(effectData(EffectKind::Weakened, EffectDuration::SaveEnds), hero.get());
    for (Effect *effect : {&first, &alone, &second, &lasting})
        hero->addEffect(effect);

    // The list starts with an entry in it to show that rows are appended and earlier ones stay, so
    // one list can collect from several calls.
    QList<EffectEntry> ending{EffectEntry{EffectEntry::Single, 0, {&lasting}}};
    hero->effectEntriesEndingAtEndOfTurn(ending, hero.get(), false);
    QCOMPARE(ending.size(), 3);
    QCOMPARE(ending.at(1).kind, int(EffectEntry::Single));
    QCOMPARE(ending.at(1).firstEffect(), &alone);
    // The group gives one heading that carries both effects, although another effect was added
    // between them. Its members get no rows of their own, and the effect that lasts until a save
    // adds none.
    QCOMPARE(ending.at(2).kind, int(EffectEntry::Heading));
    QCOMPARE(ending.at(2).effects, (QList<Effect *>{&first, &second}));

    const auto goblin = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    QList<EffectEntry> none;
    // The effects hang on the hero's turn, so the goblin's brings nothing. With true, just effects
    // the hero would like to keep are asked for, and these harm the hero.
    hero->effectEntriesEndingAtEndOfTurn(none, goblin.get(), false);
    hero->effectEntriesEndingAtEndOfTurn(none, hero.get(), true);
    QVERIFY(none.isEmpty());
}

void TestEffect::sectionFlags()
{
    const auto hero = makeCharacter(QStringLiteral("Brannoc"));
    const auto goblin = makeMonster(QStringLiteral("Goblin"), QStringLiteral("1"));
    // The starting state depends on the creature: section 5 is on for a character and off for a
    // monster. Toggling must flip whichever it is, and leave neighbouring sections alone.
    QVERIFY(hero->sectionFlag(5));
    QVERIFY(!goblin->sectionFlag(5));

    goblin->toggleSectionFlag(5);
    QVERIFY(goblin->sectionFlag(5));
    QVERIFY(!goblin->sectionFlag(6));
    goblin->toggleSectionFlag(5);
    QVERIFY(!goblin->sectionFlag(5));

    CreaturePower power;
    // A power is looked up under the number of its action: 2 falls in the section just switched
    // off, 3 in one that is still on.
    power.current.action = 2;
    hero->toggleSectionFlag(2);
    QVERIFY(!hero->powerSectionFlag(power));
    power.current.action = 3;
    QVERIFY(hero->powerSectionFlag(power));
}

// The guiless main starts a core application without any GUI. The include below it pulls in the
// meta-object code, which moc writes separately because the class with Q_OBJECT is declared in a
// source file.
QTEST_GUILESS_MAIN(TestEffect)
#include "tst_effect.moc"
