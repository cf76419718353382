#pragma once

#include "core/objecttracker.h"
#include "creaturepanel/panellabel.h"
#include "creaturepanel/panelstyles.h"
#include "model/creature.h"

#include <QPointer>

class CreaturePower;
class QFrame;

// The title line of one power in the creature panel. It underlines the title while the mouse is
// over it and reports a press of any button. The panel is rebuilt a tick after its creature
// changed, so until then the power may be gone: the label checks that the creature still holds
// it before it reads it.
class PowerLabel : public PanelLabel
{
    Q_OBJECT

public:
    PowerLabel(Creature *creature, CreaturePower *power, QFrame *frame, PanelElement kind,
               PanelFlags flags);

    // The label shows another state of its power, or another power, in the same place.
    void setPower(Creature *creature, CreaturePower *power, PanelFlags flags);

signals:
    void doPressed(CreaturePower *power);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool powerIsHeld() const;
    void showHover(bool hover);

    QPointer<Creature> m_creature;
    CreaturePower *m_power;
    QFrame *m_frame;
    PanelElement m_kind;
    PanelFlags m_flags;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
