#pragma once

#include "core/objecttracker.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Creature;
class KeyValueReader;
class KeyValueWriter;
class ObjectStream;
class PowerProgram;
class PowerStep;

// Records the events of one step's use; the history implements it, so that the steps, which are
// read and written with the creatures' files, need nothing of the history.
class PowerStepApplier
{
public:
    virtual ~PowerStepApplier() = default;
    virtual void apply(PowerStep &step, const QString &powerName, Creature *origin,
                       const QList<Creature *> &targets, PowerStep *endCondition, int groupId,
                       ObjectStream *log) = 0;
};

// One step of a power's program: what it stores and how it reads and writes its keys of the
// power text. The history events it posts when the power is used are made by the history's
// PowerStepApplier (history/stepevents.h). Its editor lives with the
// windows and follows the step through the signals below.
class PowerStep : public QObject
{
    Q_OBJECT

public:
    // The step kinds; the power text names them by the words of stepKindWord().
    enum class Kind { Healing, Damage, Condition, OnGoing, Bonus, Resistance, Resource, EndCondition };

    explicit PowerStep(Kind kind);

    Kind kind() const { return m_kind; }

    // Asks the editor showing the step to catch up with the power and its targets; the damage
    // step's editor rolls its dice when roll is set.
    void refresh(bool roll);

    // Writes "effect" with the kind word, then the step's own keys.
    virtual void write(KeyValueWriter &writer) const = 0;
    // Reads the step's keys up to the first one it does not know, which is rewound.
    virtual void read(KeyValueReader &reader) = 0;
    // Posts the step's events for the targets. endCondition is the end-condition step that ends
    // the effects made here (null when none); groupId ties the effects of one use together. The
    // step only holds its values: it hands over to the applier that the history installed, and
    // does nothing while there is none.
    void apply(const QString &powerName, Creature *origin, const QList<Creature *> &targets,
               PowerStep *endCondition, int groupId, ObjectStream *log);
    // A new step of the same class with the same stored values, belonging to owner.
    virtual std::unique_ptr<PowerStep> clone(PowerProgram *owner) const = 0;

    // The applier lives as long as the program; null takes it away.
    static void setApplier(PowerStepApplier *applier);

    virtual bool isEndCondition() const { return false; }
    // The duration code the effects ended by this step get.
    virtual int endCondition() const { return 0; }
    // Whether those effects may be sustained.
    virtual bool isSustainable() const { return false; }

signals:
    void doRefresh(bool roll);

private:
    const Kind m_kind;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
