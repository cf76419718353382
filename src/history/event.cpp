/*
 * Gives events their common base: the framing of a record group in the log, the readers for
 * creature lists and shared texts, and the rules for what players see. A live event goes through
 * startRecord() and finishRecord(), a read one through finishReading(). Both paths leave the
 * group's length in m_recordLength, which logForward() and logBack() later use to step over the
 * whole group without parsing it. The showIf functions set the flag that isShownToPlayers()
 * returns unless a subclass overrides it.
 */
#include "history/event.h"

#include "core/globals.h"
#include "logstream/objectstream.h"
#include "model/creature.h"
#include "model/creaturenames.h"
#include "model/encounter.h"

#include <algorithm>

namespace {

bool isCharacter(const Creature *creature)
{
    return creature && !creature->data().isMonster;
}

// Not the negation of isCharacter(): a null creature is neither, so both return false for it.
bool isMonster(const Creature *creature)
{
    return creature && creature->data().isMonster;
}

template<typename Creatures>
bool anyCharacter(const Creature *actor, const Creatures &creatures)
{
    return isCharacter(actor) || std::any_of(creatures.cbegin(), creatures.cend(), isCharacter);
}

} // namespace

Event::~Event() = default;

void Event::logForward(ObjectStream *log)
{
    if (log)
        log->skipForward(m_recordLength);
}

void Event::logBack(ObjectStream *log)
{
    if (log)
        log->skipBack(m_recordLength);
}

bool Event::isShownToPlayers() const
{
    return m_shownToPlayers;
}

bool Event::isForPlayers() const
{
    // Goes through the virtual call, so a subclass that overrides isShownToPlayers() decides here
    // instead of the stored flag.
    if (!isShownToPlayers())
        return false;
    const QList<Creature *> creatures = changedCreatures();
    // An empty list passes, but a list holding just a null creature is not empty and finds no
    // visible one, so the result is false.
    return creatures.isEmpty()
        || std::any_of(creatures.cbegin(), creatures.cend(), [](const Creature *creature) {
               return creature && !creature->isHiddenFromPlayers();
           });
}

bool Event::isEncounterStart() const
{
    return false;
}

void Event::startRecord(ObjectStream *log, int code)
{
    log->mark();
    log->writeInt(ID_EVENT_TYPE, code);
}

void Event::finishRecord(ObjectStream *log, int endTag)
{
    // The end tag goes in before the group is closed, since the recorded length includes it.
    log->writeEmpty(endTag);
    m_recordLength = log->finishGroup();
}

void Event::finishReading(ObjectStream *log, int endTag)
{
    const bool complete = log->findTag(endTag);
    const qint64 length = log->rewindGroup();
    // With -1 isRecorded() is false, which is how createEventFromStream() notices a group that was
    // cut short.
    m_recordLength = complete ? length : -1;
}

QList<Creature *> Event::readCreatures(ObjectStream *log)
{
    const CreatureRefList creatures = readCreatureRefs(log);
    return QList<Creature *>(creatures.cbegin(), creatures.cend());
}

CreatureRefList Event::readCreatureRefs(ObjectStream *log)
{
    CreatureRefList creatures;
    readCreatureRefList(*log, creatures);
    creatures.removeAll(nullptr);
    return creatures;
}

namespace {

// A missing or empty text reads as an empty one, never a null one, as readString() gives it.
QString sharedTextOf(QByteArrayView bytes)
{
    return bytes.isEmpty() ? QStringLiteral("") : SharedText::fromUtf8(bytes).text();
}

} // namespace

// Looked up where the text lies in the stream; only a new text is copied.
void Event::readSharedTextIfNext(ObjectStream *log, int id, QString *text)
{
    QByteArrayView bytes;
    if (log->readTextIfNext(id, &bytes))
        *text = sharedTextOf(bytes);
}

SharedText Event::readTextHandleIfNext(ObjectStream *log, int id)
{
    QByteArrayView bytes;
    return log->readTextIfNext(id, &bytes) ? SharedText::fromUtf8(bytes) : SharedText();
}

void Event::releaseSharedTexts()
{
    SharedText::releaseUnused();
}

void Event::showIfCharacter(const Creature *creature)
{
    if (isCharacter(creature))
        m_shownToPlayers = true;
}

void Event::showIfCharacter(const Creature *first, const Creature *second)
{
    if (isCharacter(first) || isCharacter(second))
        m_shownToPlayers = true;
}

void Event::showIfNotHidden(const Creature *creature)
{
    if (creature && !creature->hidden())
        m_shownToPlayers = true;
}

void Event::showIfAllCharacters(const QList<Creature *> &creatures)
{
    // Assigns the flag, so it can also clear it. An empty list shows the event and null entries do
    // not count against it: a character and a null give true, a character and a monster give
    // false.
    m_shownToPlayers = std::none_of(creatures.cbegin(), creatures.cend(), isMonster);
}

void Event::showIfAnyCharacter(const Creature *actor, const QList<Creature *> &creatures)
{
    if (anyCharacter(actor, creatures))
        m_shownToPlayers = true;
}

void Event::showIfAnyCharacter(const Creature *actor, const CreatureRefList &creatures)
{
    if (anyCharacter(actor, creatures))
        m_shownToPlayers = true;
}

QList<Creature *> livingCharacters()
{
    QList<Creature *> characters;
    if (!Globals::encounter)
        return characters;
    for (Creature *creature : Globals::encounter->characters()) {
        if (!creature->isDead(true))
            characters.append(creature);
    }
    return characters;
}
