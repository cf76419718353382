#pragma once

#include "core/objecttracker.h"
#include "model/creatureindex.h"
#include "model/creaturedata.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Creature;

// The library of monsters: the templates, one per stored stat block, kept in order of their
// names (the creature's group), and the instances made from them for encounters, each a copy of
// a template named by its identifier within the group.
class Monsters : public QObject
{
    Q_OBJECT

public:
    explicit Monsters(QObject *parent = nullptr);
    ~Monsters() override;

    int count() const { return int(m_templates.size()); }
    // Null when the index is out of range.
    Creature *at(int index) const;
    int indexOf(const Creature *creature) const;
    ChangeCounts changeCounts() const { return *m_counters; }

    // Takes ownership and files the template by its name.
    void add(Creature *creature);
    Creature *findByName(const QString &name) const;
    // The instance of a template for an identifier, made when create is set. A template that
    // does not exist is made as a placeholder flagged missing, whatever create says; the
    // template name is set to the template's own spelling.
    Creature *findOrCreate(QString &templateName, const QString &id, bool create);
    int instanceCount() const { return int(m_instances.size()); }
    // Deletes the instance; nothing when the creature is not one.
    void removeInstance(Creature *creature);
    // Takes the instance out without deleting it: the library keeps it, out of reach of the
    // look-ups, until it is restored or the library is deleted.
    void detachInstance(Creature *creature);
    void restoreInstance(Creature *creature);

private slots:
    void onCreatureUpdated(Creature *creature);

private:
    void fileInstance(Creature *creature);

    std::unique_ptr<ChangeCounts> m_counters;
    QList<Creature *> m_templates;
    QList<Creature *> m_instances;
    QList<Creature *> m_detached;
    CreatureIndex m_templateIndex;
    CreatureIndex m_instanceIndex;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
