#include "library/monsters.h"

#include "model/creature.h"

namespace {

QString templateKey(const Creature *creature)
{
    return creature->data().group;
}

// Group and identifier, with the group's length in front so that no two pairs give one key.
QString instanceKey(const QString &group, const QString &id)
{
    return QString::number(group.size()) + QLatin1Char(':') + group + id;
}

QString instanceKeyOf(const Creature *creature)
{
    return instanceKey(creature->data().group, creature->data().name);
}

// A creature made from a name found in the log: it carries no edits the log does not know of.
void markAsLogged(Creature *creature)
{
    creature->reset(false, false);
    creature->vitality().applyLogged();
    creature->setLoggedName(creature->data().name);
}

} // namespace

Monsters::Monsters(QObject *parent)
    : QObject(parent),
      m_counters(std::make_unique<ChangeCounts>()),
      m_templateIndex(templateKey),
      m_instanceIndex(instanceKeyOf)
{
}

Monsters::~Monsters()
{
    qDeleteAll(m_instances);
    qDeleteAll(m_detached);
    qDeleteAll(m_templates);
}

Creature *Monsters::at(int index) const
{
    return index >= 0 && index < count() ? m_templates.at(index) : nullptr;
}

int Monsters::indexOf(const Creature *creature) const
{
    return int(m_templates.indexOf(const_cast<Creature *>(creature)));
}

// After the templates of an equal name, so that equal names keep the order they came in.
void Monsters::add(Creature *creature)
{
    creature->setChangeCounts(m_counters.get());
    int index = 0;
    while (index < count()
           && QString::compare(m_templates.at(index)->data().group, creature->data().group,
                               Qt::CaseInsensitive) <= 0)
        ++index;
    m_templates.insert(index, creature);
    m_templateIndex.insert(creature);
    connect(creature, &Creature::doCreatureUpdated, this, &Monsters::onCreatureUpdated);
}

Creature *Monsters::findByName(const QString &name) const
{
    return m_templateIndex.find(name);
}

Creature *Monsters::findOrCreate(QString &templateName, const QString &id, bool create)
{
    Creature *monsterTemplate = findByName(templateName);
    if (!monsterTemplate) {
        monsterTemplate = new Creature;
        CreatureData data;
        data.group = templateName;
        monsterTemplate->setData(data);
        monsterTemplate->setMissing(true);
        markAsLogged(monsterTemplate);
        add(monsterTemplate);
    }
    templateName = monsterTemplate->data().group;

    if (Creature *instance = m_instanceIndex.find(instanceKey(templateName, id)))
        return instance;
    if (!create)
        return nullptr;
    auto *instance = new Creature;
    instance->copyFrom(*monsterTemplate);
    instance->setName(id);
    markAsLogged(instance);
    fileInstance(instance);
    return instance;
}

void Monsters::fileInstance(Creature *creature)
{
    m_instances.append(creature);
    m_instanceIndex.insert(creature);
    connect(creature, &Creature::doCreatureUpdated, this, &Monsters::onCreatureUpdated);
}

void Monsters::removeInstance(Creature *creature)
{
    if (!m_instances.removeOne(creature))
        return;
    m_instanceIndex.remove(creature);
    delete creature;
}

void Monsters::detachInstance(Creature *creature)
{
    if (!m_instances.removeOne(creature))
        return;
    m_instanceIndex.remove(creature);
    disconnect(creature, nullptr, this, nullptr);
    m_detached.append(creature);
}

void Monsters::restoreInstance(Creature *creature)
{
    if (m_detached.removeOne(creature))
        fileInstance(creature);
}

// Every rename ends in doCreatureUpdated(), so the indexes follow the names here.
void Monsters::onCreatureUpdated(Creature *creature)
{
    m_templateIndex.update(creature);
    m_instanceIndex.update(creature);
}
