/*
 * Grants one amount of temporary hit points to a list of creatures, either logging the grant as a
 * new record or rebuilding it from one.
 */
#include "history/settemphpevent.h"

#include "core/gamelimits.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"

SetTempHPEvent::SetTempHPEvent(const QList<Creature *> &targets, int amount, ObjectStream *log)
    : m_amount(amount)
{
    startRecord(log, EventCode::SetTempHP);
    // The grant names no actor, yet the empty reference keeps its place because the reading
    // constructor takes one before the targets.
    writeCreatureRef(nullptr, *log);
    writeCreatureRefList(targets, *log);
    log->writeInt(ID_SET_THP_RESOURCE_AMOUNT, amount);
    finishRecord(log, ID_SET_THP_RESOURCE_END);
    setCreatures(nullptr, targets);
}

SetTempHPEvent::SetTempHPEvent(ObjectStream *log)
{
    Creature *actor = readCreatureRef(*log);
    const CreatureRefList targets = readCreatureRefs(log);
    // A logged amount outside the range moves to its nearer end, so -5 becomes 0.
    m_amount = qBound(0, log->readInt(ID_SET_THP_RESOURCE_AMOUNT), GameLimit::Points);
    finishReading(log, ID_SET_THP_RESOURCE_END);
    setCreatures(actor, targets);
}

QString SetTempHPEvent::text(bool forPlayers) const
{
    return tr("Gained Temporary HP %1: ").arg(m_amount) + targetNames(forPlayers);
}

void SetTempHPEvent::redo()
{
    for (int i = 0; i < targetCount(); ++i)
        targetAt(i)->setTempHP(m_amount);
}
