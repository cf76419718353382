/*
 * Shows a power's title and restyles the frame around it while the mouse is over it. Hover and
 * press first go through powerIsHeld, since m_power is a plain pointer that may outlive its power.
 */
#include "creaturepanel/powerlabel.h"

#include "creaturepanel/panelbuilder.h"
#include "model/creature.h"
#include "powers/creaturepower.h"

#include <QFrame>

PowerLabel::PowerLabel(Creature *creature, CreaturePower *power, QFrame *frame, PanelElement kind,
                       PanelFlags flags)
    : m_creature(creature), m_power(power), m_frame(frame), m_kind(kind), m_flags(flags)
{
    PanelBuilder::setUpLabel(this, true, true);
    setText(power->titleHtml(false));
    setMouseTracking(true);
}

// Reads the power unchecked, so it has to exist. The frame's style is left to the caller, as
// updateRow does.
void PowerLabel::setPower(Creature *creature, CreaturePower *power, PanelFlags flags)
{
    m_creature = creature;
    m_power = power;
    m_flags = flags;
    setText(power->titleHtml(false));
}

bool PowerLabel::powerIsHeld() const
{
    if (!m_creature)
        return false;
    const PowerList &powers = m_creature->powers();
    // Compares addresses only and never reads through m_power, which may already be dangling.
    for (int i = 0; i < powers.count(); ++i) {
        if (powers.at(i) == m_power)
            return true;
    }
    return false;
}

void PowerLabel::showHover(bool hover)
{
    if (!powerIsHeld())
        return;
    setText(m_power->titleHtml(hover));
    // m_flags itself never gains Hover here, so leaving brings back the style without it.
    m_frame->setStyleSheet(
        panelStyleSheet(m_kind, hover ? m_flags | PanelFlag::Hover : m_flags, m_creature));
}

// Whatever the press starts may rebuild the panel and delete this label: nothing here touches
// the label after the signal.
void PowerLabel::mousePressEvent(QMouseEvent *)
{
    if (powerIsHeld())
        emit doPressed(m_power);
}

// Moves change nothing; the label's own handling is skipped on purpose.
void PowerLabel::mouseMoveEvent(QMouseEvent *) {}

void PowerLabel::enterEvent(QEnterEvent *event)
{
    showHover(true);
    PanelLabel::enterEvent(event);
}

void PowerLabel::leaveEvent(QEvent *event)
{
    showHover(false);
    PanelLabel::leaveEvent(event);
}
