#pragma once

#include <QList>

#include <functional>

class Creature;

// Drops the unsaved changes of creatures of one library, as Revert All does: each of them,
// changed and saved before (none new), is read back from its saved text, and reverted is called
// with it then (where a list keeps the creatures in name order, it puts the creature in its
// place). Names that went round among them (A renamed X, B renamed A, X renamed B) come back as
// they were, not numbered as if another creature still held them. The windows hear of each
// creature once, with its name back.
void revertCreatures(const QList<Creature *> &creatures,
                     const std::function<void(Creature *)> &reverted);
