#include "mainwindow/healthcommands.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "history/damageevent.h"
#include "history/healevent.h"
#include "history/history.h"
#include "history/recordevent.h"
#include "history/settemphpevent.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QSpinBox>
#include <QWidget>

namespace {

bool hasLog()
{
    return Globals::history && Globals::history->logStream(false);
}

void updateSelectionActions()
{
    if (Globals::mainWindow)
        Globals::mainWindow->updateSelectionActions();
}

} // namespace

HealthCommands::HealthCommands(QSpinBox *hpBox, QWidget *table, QObject *parent)
    : QObject(parent)
    , m_hpBox(hpBox)
    , m_table(table)
{
    // An emptied box holds 0, not the value it held before; a spin box would bring that back
    // unseen when the text is read.
    m_hpBox->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(m_hpBox, &QSpinBox::valueChanged, this, &HealthCommands::onHPValueChanged);
}

bool HealthCommands::handleKey(int key)
{
    if (key != Qt::Key_Return || !m_hpBox->hasFocus())
        return false;
    onHit();
    return true;
}

void HealthCommands::focusHPBox()
{
    m_hpBox->setFocus(Qt::OtherFocusReason);
    m_hpBox->selectAll();
}

// An event without targets would change nothing and only clutter the history. The text is read
// first: a command given while the box is still being typed in takes what the box shows.
int HealthCommands::amountForSelection()
{
    m_hpBox->interpretText();
    return Globals::encounter->selection().isEmpty() ? 0 : m_hpBox->value();
}

void HealthCommands::finish(bool focusBox)
{
    m_surgeInBox = false;
    if (focusBox) {
        focusHPBox();
    } else {
        m_hpBox->selectAll();
        if (m_table)
            m_table->setFocus(Qt::OtherFocusReason);
    }
    updateSelectionActions();
}

void HealthCommands::record(
    const std::function<std::unique_ptr<Event>(int amount, ObjectStream *log)> &build,
    bool emptiesBox, bool focusBox)
{
    if (!hasLog())
        return;
    if (const int amount = amountForSelection(); amount > 0) {
        recordEvent([&build, amount](ObjectStream *log) { return build(amount, log); });
        if (emptiesBox)
            m_hpBox->setValue(0);
    }
    finish(focusBox);
}

void HealthCommands::onHit()
{
    record(
        [](int amount, ObjectStream *log) {
            const Encounter *encounter = Globals::encounter;
            return std::make_unique<DamageEvent>(QString(), encounter->currentCreature(),
                                                 encounter->selection(), amount, QString(), log);
        },
        false, false);
}

void HealthCommands::onHeal()
{
    const int surges = m_surgeInBox ? 1 : 0;
    record(
        [surges](int amount, ObjectStream *log) {
            const Encounter *encounter = Globals::encounter;
            return std::make_unique<HealEvent>(QString(), encounter->currentCreature(),
                                               encounter->selection(), surges, amount, log);
        },
        true, false);
}

void HealthCommands::onSetTempHP()
{
    record(
        [](int amount, ObjectStream *log) {
            return std::make_unique<SetTempHPEvent>(Globals::encounter->selection(), amount, log);
        },
        true, true);
}

void HealthCommands::onSurge()
{
    if (const Creature *first = Globals::encounter->selectedCreature(false)) {
        const bool wasInBox = m_surgeInBox;
        m_surgeInBox = !wasInBox;
        m_hpBox->setValue(wasInBox ? 0 : first->data().surgeValue);
        focusHPBox();
    } else {
        m_hpBox->setValue(0);
    }
    updateSelectionActions();
}

// A value typed over a surge's value keeps the surge: healing then spends one and heals the
// typed amount.
void HealthCommands::onHPValueChanged()
{
    if (m_surgeInBox && (Globals::encounter->selection().isEmpty() || m_hpBox->value() == 0))
        m_surgeInBox = false;
    updateSelectionActions();
}
