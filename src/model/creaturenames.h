#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVarLengthArray>

class Creature;
class ObjectStream;

// Creature::historyName of each creature, joined with ", "; for the players without the
// creatures hidden from them.
QString historyNames(const QList<Creature *> &creatures, bool forPlayers);

// "Goblin Cutter (2)" gives the outer part "Goblin Cutter" and the inner part "2". A text not
// of that form is all inner part, and the result is false.
bool splitDisplayName(QString text, QString &inner, QString &outer);
// The inner part of a display name, or the first word of another text.
QString shortDisplayName(const QString &text);

// Natural order: the texts without their trailing digits compared ignoring case, then the
// trailing numbers as numbers, so that "Orc 9" sorts before "Orc 10". Negative, 0 or positive.
int compareNames(const QString &a, const QString &b);
// Groups ignoring case, then names in natural order.
int compareCreatures(const Creature &a, const Creature &b);

// The creature of a display name: a character first, then a monster instance of a template. For
// a name no library holds, a placeholder flagged missing is made when create is set (a monster
// template is made even without it). Null for an empty name.
Creature *findCreatureByName(const QString &displayName, bool create);
// The same for a display name in UTF-8, as the history log holds it.
Creature *findCreatureByUtf8Name(QByteArrayView displayName, bool create);

// A creature reference in the history log is the creature's display name.
void writeCreatureRef(Creature *creature, ObjectStream &stream);
// Null for a reference to no creature. complete, when given, is cleared when the data ended
// before the reference did.
Creature *readCreatureRef(ObjectStream &stream, bool *complete = nullptr);
void writeCreatureRefList(const QList<Creature *> &creatures, ObjectStream &stream);
QList<Creature *> readCreatureRefList(ObjectStream &stream);
// The same into a list on the stack, for a reader that keeps the creatures elsewhere: most lists
// name a handful.
using CreatureRefList = QVarLengthArray<Creature *, 8>;
void readCreatureRefList(ObjectStream &stream, CreatureRefList &creatures);
