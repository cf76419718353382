#pragma once

#include "core/globals.h"
#include "datafiles/datapaths.h"
#include "history/damageevent.h"
#include "history/event.h"
#include "history/healevent.h"
#include "history/history.h"
#include "history/settemphpevent.h"
#include "logstream/objectstream.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/creaturerecords.h"
#include "model/encounter.h"
#include "model/monsters.h"
#include "powers/creaturepower.h"

#include "../support/recordingmainwindow.h"
#include "../support/testglobals.h"

#include <QFile>
#include <QtGlobal>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>


// The global objects that events and the history reach, a data folder of its own, and four
// creatures from the libraries: two characters and two monster instances, as a replay finds
// them by name.
class Combat
{
public:
    Combat()
    {
        Globals::mainWindow = &window;
        globals.emplace();
        setDataPath(folder.path());

        fighter = addCharacter(QStringLiteral("Brannoc"), 40, 8);
        cleric = addCharacter(QStringLiteral("Ysolde"), 30, 6);
        auto goblin = std::make_unique<Creature>();
        CreatureData data;
        data.group = QStringLiteral("Goblin Cutter");
        data.maxHitPoints = 20;
        goblin->setData(data);
        Globals::monsters->add(std::move(goblin));
        goblin1 = addMonster(QStringLiteral("1"));
        goblin2 = addMonster(QStringLiteral("2"));
    }

    ~Combat()
    {
        globals.reset();
        Globals::mainWindow = nullptr;
        setDataPath(QString());
    }

    Combat(const Combat &) = delete;
    Combat &operator=(const Combat &) = delete;

    History *history() const { return Globals::history; }
    ObjectStream *log() const { return Globals::history->logStream(true); }
    QList<Creature *> creatures() const { return {fighter, cleric, goblin1, goblin2}; }
    QString logPath() const { return folder.filePath(QStringLiteral("history.log")); }

    QByteArray logBytes() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Back to the start of a day, as before the log was written, so that a replay starts from
    // the same state as the live events did.
    void resetCreatures()
    {
        for (Creature *creature : creatures())
            creature->reset(Creature::ResetPart::Effects);
    }

    RecordingMainWindow window;
    QTemporaryDir folder;
    std::optional<HistoryGlobals> globals;
    Creature *fighter = nullptr;
    Creature *cleric = nullptr;
    Creature *goblin1 = nullptr;
    Creature *goblin2 = nullptr;

    static Creature *addCharacter(const QString &name, int maxHitPoints, int healingSurges,
                                  int initiativeBonus = Unset::Number,
                                  const QList<CreaturePower> &powers = {})
    {
        auto creature = std::make_unique<Creature>();
        CreatureData data;
        data.isMonster = false;
        data.name = name;
        data.maxHitPoints = maxHitPoints;
        data.healingSurges = healingSurges;
        data.surgeValue = maxHitPoints / 4;
        data.actionPoints = 1;
        data.initiativeBonus = initiativeBonus;
        for (const CreaturePower &power : powers)
            data.powers.append(power);
        creature->setData(data);
        creature->reset();
        // As the library makes a character: the log knows its values and its name.
        creature->vitality().applyLogged();
        creature->setLoggedName(name);
        return Globals::characters->add(std::move(creature));
    }

private:
    static Creature *addMonster(const QString &id)
    {
        QString group = QStringLiteral("Goblin Cutter");
        Creature *creature = Globals::monsters->findOrCreate(group, id, true);
        creature->reset();
        return creature;
    }
};

// One of a varied run of events, as a fight produces them.
inline Event *makeEvent(Combat &c, int i, ObjectStream *log)
{
    switch (i % 8) {
    case 0:
        return new DamageEvent(QString(), c.goblin1, QList<Creature *>{c.fighter, c.cleric}, 3 + i % 5,
                               QString(), log);
    case 1:
        return new DamageEvent(QStringLiteral("Flame Strike"), c.cleric, c.goblin2, 2 + i % 4,
                               QStringLiteral("fire"), log);
    case 2:
        return new SetTempHPEvent({c.fighter, c.goblin1}, 1 + i % 6, log);
    case 3:
        return new HealEvent(QStringLiteral("Healing Word"), c.cleric, c.fighter, 1, 4 + i % 3, log);
    case 4:
        return new OnGoingDamageEvent(QStringLiteral("Burning"), c.goblin1, c.cleric, 2, QString(), log);
    case 5:
        return new RegenerationEvent(QString(), c.goblin2, 2, log);
    case 6:
        return new GainHealingSurgeEvent(c.cleric, log);
    default:
        return new SecondWindEvent(c.fighter, log);
    }
}

// The tags of the records from the position to the end of the group, in order.
inline QList<int> groupTags(ObjectStream *log, qint64 start)
{
    QList<int> tags;
    log->seek(start);
    for (ObjectRecord record = log->nextRecord(); !record.isEnd(); record = log->nextRecord())
        tags << record.tag();
    return tags;
}

// The event whose record group starts at the position, as a replay reads it.
inline std::unique_ptr<Event> readEventAt(ObjectStream *log, qint64 start)
{
    log->seek(start);
    bool ok = true;
    bool cut = false;
    std::unique_ptr<Event> event(createEventFromStream(log, &ok, &cut));
    if (!ok || cut)
        return nullptr;
    return event;
}

// Writes a record group by hand, the way a damaged or foreign log may hold it.
inline void writeGroup(ObjectStream *log, const std::function<void(ObjectStream *)> &records)
{
    log->mark();
    records(log);
    log->finishGroup();
}

inline void writeRef(ObjectStream *log, const QString &name)
{
    log->writeString(ID_CREATURE_NAME, name);
    log->writeEmpty(ID_CREATURE_END);
}

inline QStringList eventTexts(const History *history, int from = 0)
{
    QStringList texts;
    for (int i = from; i < history->count(); ++i)
        texts << history->eventText(i);
    return texts;
}

// The list in the order given.
inline CreatureList listOf(const QList<Creature *> &creatures)
{
    CreatureList list;
    for (Creature *creature : creatures)
        list.insert(list.count(), creature);
    return list;
}

// Collects warnings instead of letting them reach the test log, for paths whose warnings come
// partly from Qt itself.
class WarningCatcher
{
public:
    WarningCatcher()
        : m_previous(qInstallMessageHandler(catchMessage))
    {
        warnings().clear();
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    WarningCatcher(const WarningCatcher &) = delete;
    WarningCatcher &operator=(const WarningCatcher &) = delete;

    static QStringList &warnings()
    {
        static QStringList caught;
        return caught;
    }

    bool caught(const QString &text) const
    {
        return std::any_of(warnings().cbegin(), warnings().cend(),
                           [&text](const QString &warning) { return warning.contains(text); });
    }

private:
    static void catchMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            warnings().append(text);
    }

    QtMessageHandler m_previous;
};

// Every changing value of a creature in one line, so that a comparison shows what differs. The
// kill order comes from a counter that only ever grows, so a replay cannot repeat it.
inline QString stateText(const Creature *creature, bool withKillOrder = true)
{
    const CreatureState &s = creature->state();
    return QStringLiteral("hp %1 thp %2 surges %3 ap %4 saves %5 wind %6 spent %7 stable %8 "
                          "delayed %9 readied %10 turns %11 by '%12' kill %13 logged %14/%15/%16 "
                          "tally %17/%18")
        .arg(s.hitPoints)
        .arg(s.temporaryHitPoints)
        .arg(s.surgesLeft)
        .arg(s.actionPointsLeft)
        .arg(s.failedDeathSaves)
        .arg(s.secondWindUsed)
        .arg(s.actionPointsSpent)
        .arg(s.stable)
        .arg(s.delayed)
        .arg(s.readied)
        .arg(s.turnCount)
        .arg(s.damagedBy)
        .arg(withKillOrder ? s.killOrder : -1)
        .arg(s.loggedHitPoints)
        .arg(s.loggedSurgesLeft)
        .arg(s.loggedActionPointsLeft)
        .arg(s.damageTally)
        .arg(s.healTally);
}

inline QStringList statesText(const QList<Creature *> &creatures, bool withKillOrder = true)
{
    QStringList states;
    for (const Creature *creature : creatures)
        states << creature->displayName() + QStringLiteral(": ")
                      + stateText(creature, withKillOrder);
    return states;
}
