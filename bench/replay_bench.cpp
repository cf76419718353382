// Replays history logs of realistic fights and prints how fast: events per second, and the
// replay time against the time to read the same file's bytes. The cost per event must stay the
// same whatever the number of events and the size of the monster library.

#include "combatglobals.h"

#include "core/dice.h"
#include "history/damageevent.h"
#include "history/event.h"
#include "history/healevent.h"
#include "history/settemphpevent.h"
#include "logstream/objectstream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int CharacterCount = 5;
constexpr int MonsterCount = 25;

class Fight
{
public:
    explicit Fight(int templateCount)
    {
        for (int i = 0; i < CharacterCount; ++i)
            addCreature(CombatGlobals::addCharacter(QStringLiteral("Hero %1").arg(i + 1),
                                                    Unset::Number));
        for (int i = 0; i < templateCount; ++i) {
            auto *monster = new Creature;
            CreatureData data;
            data.group = QStringLiteral("Monster %1").arg(i, 5, 10, QLatin1Char('0'));
            data.maxHitPoints = 20 + i % 80;
            monster->setData(data);
            Globals::monsters->add(monster);
        }
        for (int i = 0; i < MonsterCount; ++i) {
            QString group = QStringLiteral("Monster %1").arg(i * templateCount / MonsterCount, 5, 10,
                                                            QLatin1Char('0'));
            addCreature(Globals::monsters->findOrCreate(group, QString::number(i + 1), true));
        }
    }

    Creature *anyone() const { return m_creatures.at(rollDie(int(m_creatures.size())) - 1); }
    QList<Creature *> some() const
    {
        QList<Creature *> creatures;
        for (int n = rollDie(3); n > 0; --n)
            creatures << anyone();
        return creatures;
    }

    void resetCreatures()
    {
        for (Creature *creature : m_creatures)
            creature->reset(true, false);
    }

    QString logPath() const { return History::logPath(); }

private:
    void addCreature(Creature *creature)
    {
        creature->reset(false, false);
        Globals::encounter->insertCreature(Globals::encounter->count(), creature);
        m_creatures << creature;
    }

    CombatGlobals m_globals;
    QList<Creature *> m_creatures;
};

Event *nextEvent(const Fight &fight, ObjectStream *log)
{
    switch (rollDie(10)) {
    case 1:
    case 2:
    case 3:
        return new DamageEvent(QString(), fight.anyone(), fight.some(), rollDie(12), QString(), log);
    case 4:
        return new DamageEvent(QStringLiteral("Flaming Sphere"), fight.anyone(), fight.some(),
                               rollDie(20), QStringLiteral("fire"), log);
    case 5:
        return new OnGoingDamageEvent(QStringLiteral("Ongoing Poison"), fight.anyone(), fight.anyone(),
                                      5, QStringLiteral("poison"), log);
    case 6:
        return new HealEvent(QStringLiteral("Healing Word"), fight.anyone(), fight.anyone(), 1,
                             rollDie(6) + 4, log);
    case 7:
        return new SetTempHPEvent(fight.some(), rollDie(10), log);
    case 8:
        return new RegenerationEvent(QStringLiteral("Regeneration"), fight.anyone(), 5, log);
    case 9:
        return new SecondWindEvent(fight.anyone(), log);
    default:
        return new GainHealingSurgeEvent(fight.anyone(), log);
    }
}

double secondsToReadBytes(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return bytes.isEmpty() ? 0 : seconds;
}

void run(int eventCount, int templateCount)
{
    seedRandom(7351);
    Fight fight(templateCount);
    History *history = Globals::history;
    for (int i = 0; i < eventCount; ++i)
        history->add(nextEvent(fight, history->logStream(true)), true);
    const qint64 bytes = QFileInfo(fight.logPath()).size();

    history->clear();
    fight.resetCreatures();
    QElapsedTimer timer;
    timer.start();
    const bool ok = history->load();
    const double replay = double(timer.nsecsElapsed()) / 1e9;
    const double read = secondsToReadBytes(fight.logPath());

    std::printf("%7d events, %5d monster templates, %6.2f MB: replay %.3f s, %8.0f events/s, "
                "%5.2f us/event, %6.0f x reading the file%s\n",
                eventCount, templateCount, double(bytes) / 1e6, replay, eventCount / replay,
                replay * 1e6 / eventCount, read > 0 ? replay / read : 0.0,
                ok && history->count() == eventCount ? "" : "  (REPLAY INCOMPLETE)");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    run(10000, 3000);
    run(100000, 3000);
    run(10000, 300);
    run(100000, 300);
    return 0;
}
