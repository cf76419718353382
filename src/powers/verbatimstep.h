#pragma once

#include "powers/powerstep.h"

#include <QList>
#include <QPair>
#include <QStringList>

// A step whose class is not part of this build. It keeps the entries of its keys as it read
// them and writes them back unchanged, so that a power holding it loses nothing; it has nothing
// to post when the power is used.
class VerbatimStep : public PowerStep
{
    Q_OBJECT

public:
    VerbatimStep(int kind, const QStringList &keys);

    void write(KeyValueWriter &writer) const override;
    void read(KeyValueReader &reader) override;
    void apply(const QString &powerName, Creature *origin, const QList<Creature *> &targets,
               PowerStep *endCondition, int groupId, ObjectStream *log) override;
    PowerStep *clone(PowerProgram *owner) const override;

private:
    QStringList m_keys;
    QList<QPair<QString, QString>> m_entries;
};
