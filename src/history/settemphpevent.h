#pragma once

#include "history/changestateevent.h"

#include <QList>
#include <QString>

class Creature;
class ObjectStream;

// Temporary hit points granted to each target; they replace only fewer temporary hit points.
class SetTempHPEvent : public ChangeStateEvent
{
    Q_DECLARE_TR_FUNCTIONS(SetTempHPEvent)

public:
    SetTempHPEvent(const QList<Creature *> &targets, int amount, ObjectStream *log);
    explicit SetTempHPEvent(ObjectStream *log);

    QString text(bool forPlayers) const override;
    void redo() override;

    int amount() const { return m_amount; }

private:
    int m_amount = 0;
};
