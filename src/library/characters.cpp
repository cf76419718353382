/*
 * Keeps the library's characters in a list sorted by name, beside a list of removed ones and an
 * index by name. add() files a character, hands it the shared change counters and listens for its
 * updates; removeAt() undoes the filing and the listening, and restore() goes through add() again.
 * The index takes its key from a character's data, so it is told whenever a filed character
 * reports an update.
 */
#include "library/characters.h"

#include "model/creature.h"

namespace {

QString nameKey(const Creature *creature)
{
    return creature->data().name;
}

} // namespace

Characters::Characters(QObject *parent)
    : QObject(parent),
      m_counters(std::make_unique<ChangeCounts>()),
      m_index(nameKey)
{
}

Characters::~Characters()
{
    qDeleteAll(m_characters);
    qDeleteAll(m_removed);
}

Creature *Characters::at(int index) const
{
    return index >= 0 && index < count() ? m_characters.at(index) : nullptr;
}

int Characters::indexOf(const Creature *creature) const
{
    return int(m_characters.indexOf(const_cast<Creature *>(creature)));
}

// After the characters of an equal name, so that equal names keep the order they came in.
void Characters::add(Creature *creature)
{
    creature->setChangeCounts(m_counters.get());
    int index = 0;
    // Equal names compare as 0, so the walk passes them: with Ann and Bob filed, a new bob gets
    // index 2.
    while (index < count()
           && QString::compare(m_characters.at(index)->data().name, creature->data().name,
                               Qt::CaseInsensitive) <= 0)
        ++index;
    m_characters.insert(index, creature);
    m_index.insert(creature);
    connect(creature, &Creature::doCreatureUpdated, this, &Characters::onCreatureUpdated);
}

void Characters::removeAt(int index, bool keep)
{
    Creature *creature = at(index);
    if (!creature)
        return;
    m_characters.removeAt(index);
    m_index.remove(creature);
    // Otherwise a later update of the removed character would still reach the index, which no
    // longer files it.
    disconnect(creature, nullptr, this, nullptr);
    if (keep)
        m_removed.append(creature);
}

void Characters::remove(Creature *creature)
{
    const int index = indexOf(creature);
    if (index >= 0)
        removeAt(index, true);
}

void Characters::restore(Creature *creature)
{
    if (m_removed.removeOne(creature))
        add(creature);
}

Creature *Characters::findByName(const QString &name, const Creature *exclude) const
{
    return m_index.find(name, exclude);
}

Creature *Characters::findOrCreate(const QString &name, bool create)
{
    if (Creature *character = findByName(name))
        return character;
    if (!create)
        return nullptr;
    auto *character = new Creature;
    character->initNewCharacter(name);
    character->setMissing(true);
    character->reset(false, false);
    character->vitality().applyLogged();
    character->setLoggedName(name);
    // Filed last: add() reads the name for both the sorted place and the index, so it has to be
    // set by now.
    add(character);
    return character;
}

void Characters::autoImport(Creature *creature) const
{
    if (m_autoImport)
        m_autoImport(creature);
}

// Every rename ends in doCreatureUpdated(), so the index follows the names here.
void Characters::onCreatureUpdated(Creature *creature)
{
    m_index.update(creature);
}
