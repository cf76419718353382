#pragma once

#include "core/objecttracker.h"
#include "model/creature.h"
#include "model/creaturelist.h"
#include "model/encounterentry.h"
#include "model/removeddead.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class CreaturePower;

// What a turn changes in the encounter; turn events keep the one from before their
// change and restore it on undo.
struct TurnState
{
    int round = 0;
    int currentIndex = -1;
    RemovedDead removedDead;
};

// What the player's display shows: positions of the order, and the defeated monsters by the
// order in which they were last hit.
struct PlayerViewRows
{
    QList<int> rows;
    QMap<int, Creature *> defeated;
};

// The one running fight: its title data, the initiative order, whose turn it is and which round,
// and the creatures the game master has selected. Events change it when they are redone or
// undone; nothing here records anything in the history log.
class Encounter : public QObject
{
    Q_OBJECT

public:
    explicit Encounter(QObject *parent = nullptr);
    ~Encounter() override;

    int count() const { return m_order.count(); }
    int monsterCount() const { return m_order.monsterCount(); }
    Creature *creatureAt(int index) const { return m_order.at(index); }
    int indexOf(const Creature *creature) const { return m_order.indexOf(creature); }
    int currentIndex() const { return m_currentIndex; }
    Creature *currentCreature() const;
    bool isRunning() const { return m_currentIndex != -1; }
    int round() const { return m_round; }
    int nextIndex() const;
    Creature *nextCreature() const;
    // Where a creature taken out at from lands to stand just before / just after the creature
    // now at to.
    static int indexBefore(int from, int to);
    static int indexAfter(int from, int to);
    const CreatureList &creatures() const { return m_order; }
    CreatureList creatureList() const { return m_order; }
    QList<Creature *> monsters() const { return m_order.byKind(CreatureList::MonsterKind); }
    QList<Creature *> characters() const { return m_order.byKind(CreatureList::CharacterKind); }
    bool hasLivingCharacter() const { return m_order.hasLivingCharacter(); }
    QString typeTextAt(int index) const;
    QString levelTextAt(int index) const;
    QString playerNameAt(int index) const;
    QList<Creature *> potentialTargets(const Creature *origin, int targetKind) const;
    QList<Creature *> sortedCreatures() const;
    PlayerViewRows playerViewRows() const;
    // Whether the player's display may list the creature: a character not hidden from the
    // players, or such a monster while the encounter runs and it is alive.
    bool isListedForPlayers(const Creature *creature) const;
    QSet<Creature *> removedDead() const { return m_removedDead.toSet(); }

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    int level() const { return m_level; }
    int xp() const { return m_xp; }
    // The encounter keeps a stored encounter's name, description, level and xp, not its members.
    EncounterInfo entry() const;
    void setEntry(const EncounterInfo &entry);

    TurnState turnState() const;
    TurnState nextTurnState() const;
    void setCurrentIndex(int index);
    void setTurnState(const TurnState &state);

    void setCreatureList(const CreatureList &list);
    void insertCreature(int index, Creature *creature);
    void addCreatureSorted(Creature *creature);
    void moveCreature(int from, int to);
    // Moves each creature by offset places, wrapping around the ends of the order.
    void moveCreatures(const QList<Creature *> &creatures, int offset);
    // Takes the creature out of the order and keeps the turn with the creature that had it (or,
    // when that was the one removed, with the creature before it).
    void removeCreature(Creature *creature);
    void removeCreatures(const QList<Creature *> &creatures);
    void removeDeadCreature(Creature *creature);
    // Creature::checkDeath() of every creature, from the last to the first.
    void checkDeaths(bool noAdvance);
    void emitCreatureCountChanged();

    bool isSelected(const Creature *creature) const;
    Creature *selectedCreature(bool onlyIfSingle) const;
    QList<int> selectedIndexes() const;
    QList<Creature *> selection() const { return m_selection; }
    void toggleSelection(int index);
    void addToSelection(int index);
    void removeFromSelection(Creature *creature);
    void setSelection(const QList<Creature *> &creatures);
    void clearSelection();
    // Drops the selected creatures that left the order, without a signal.
    void pruneSelection();

    void setPendingEdits() { m_pendingEdits = true; }
    bool hasPendingEdits() const { return m_pendingEdits; }
    // Every command runs it before it records its own event: the direct edits of the order's
    // creatures become events first. False when the log refused one; the stream is then closed.
    bool commitPendingChanges(ObjectStream *log);
    void clearPreviews();
    void setPowerForGroup(const QString &group, const QString &powerName, const CreaturePower &power);
    void removePowerFromGroup(const QString &group, const QString &powerName);

    void updateRoundLabel();
    void updateTitleLabel();
    // While held, the labels' texts are not formatted: a replay changes the round thousands of
    // times and only the last text is seen. Released, the labels get the texts of the moment.
    void setLabelsHeld(bool held);
    void clear();

signals:
    void doCreatureCountChanged();
    void doCurrentCreatureChanged();
    void doCreatureSelectionChanged();

private:
    void emitCurrentCreatureChanged();
    void emitOrderChanged();

    QString m_name;
    QString m_description;
    int m_level = 0;
    int m_xp = 0;
    int m_round = 0;
    int m_currentIndex = -1;
    // The round label's text and the round it shows, 0 for none.
    QString m_roundText;
    int m_roundTextRound = 0;
    bool m_labelsHeld = false;
    RemovedDead m_removedDead;
    CreatureList m_order;
    bool m_pendingEdits = false;
    QList<Creature *> m_selection;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
