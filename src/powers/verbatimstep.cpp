/*
 * Carries a step's entries from reading to writing without interpreting them. Entries are kept as
 * a list in the order read, so repeated keys survive, and cloning copies them along with the kind
 * and the accepted keys.
 */
#include "powers/verbatimstep.h"

#include "powers/keyvalue.h"
#include "powers/powerstepfactory.h"

VerbatimStep::VerbatimStep(int kind, const QStringList &keys)
    : PowerStep(kind), m_keys(keys)
{
}

void VerbatimStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", stepKindWord(kind()));
    for (const auto &entry : m_entries)
        writer.putString(entry.first.toUtf8().constData(), entry.second);
}

void VerbatimStep::read(KeyValueReader &reader)
{
    while (reader.next()) {
        // The first key outside the accepted ones ends the step's entries.
        if (!m_keys.contains(reader.key()))
            break;
        m_entries.append({reader.key(), reader.value()});
    }
    reader.rewind();
}

void VerbatimStep::apply(const QString &, Creature *, const QList<Creature *> &, PowerStep *, int,
                         ObjectStream *)
{
}

PowerStep *VerbatimStep::clone(PowerProgram *) const
{
    auto *copy = new VerbatimStep(kind(), m_keys);
    copy->m_entries = m_entries;
    return copy;
}
