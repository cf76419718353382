#pragma once

#include "core/objecttracker.h"
#include "model/creatureindex.h"
#include "model/creaturedata.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Creature;

// The library of player characters, kept in order of their names. Characters take part in
// encounters as themselves; one taken out of the library stays alive in the removed list, since
// the history may still refer to it.
class Characters : public QObject
{
    Q_OBJECT

public:
    explicit Characters(QObject *parent = nullptr);
    ~Characters() override;

    int count() const { return int(m_characters.size()); }
    // Null when the index is out of range.
    Creature *at(int index) const;
    int indexOf(const Creature *creature) const;
    ChangeCounts changeCounts() const { return *m_counters; }

    // Takes ownership and files the character by its name.
    void add(Creature *creature);
    // With keep the library still owns the character in its removed list; without it the
    // caller owns it.
    void removeAt(int index, bool keep);
    void remove(Creature *creature);
    // Puts a character that remove() took out back into the library.
    void restore(Creature *creature);
    int removedCount() const { return int(m_removed.size()); }

    Creature *findByName(const QString &name, const Creature *exclude = nullptr) const;
    // A character that does not exist is made as a placeholder flagged missing when create is set.
    Creature *findOrCreate(const QString &name, bool create);

    // Re-reads a creature linked to an outside file, as an extended rest asks for. The creature
    // file loaders provide the reader; without one nothing is re-read.
    using AutoImport = std::function<void(Creature *creature)>;
    void setAutoImport(const AutoImport &autoImport) { m_autoImport = autoImport; }
    void autoImport(Creature *creature) const;

private slots:
    void onCreatureUpdated(Creature *creature);

private:
    std::unique_ptr<ChangeCounts> m_counters;
    QList<Creature *> m_characters;
    QList<Creature *> m_removed;
    CreatureIndex m_index;
    AutoImport m_autoImport;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
