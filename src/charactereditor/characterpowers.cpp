// The "Program Powers" tab of the character editor: one power of the selected character in the
// power program editor. The editor changes the power in place; the character's text is rendered
// again only once a burst of edits has settled.

#include "charactereditor/characterlistmodel.h"
#include "charactereditor/characterwindow.h"
#include "model/creature.h"
#include "powerdialogs/powerwidget.h"
#include "powers/creaturepower.h"
#include "widgets/disablecombobox.h"
#include "widgets/resizablescrollarea.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Both waits are in milliseconds.
constexpr int StepChangeWait = 700;
constexpr int RebuildWait = 500;

// Serves as the fingerprint of a power: commitPowerEdits compares it with m_lastPowerText to tell
// whether anything was edited.
QString powerText(const CreaturePower &power)
{
    return QString::fromUtf8(power.toText("\n", true));
}

} // namespace

QWidget *CharacterWindow::powersTab()
{
    m_powerCheckTimer.setSingleShot(true);
    connect(&m_powerCheckTimer, &QTimer::timeout, this, &CharacterWindow::onPowerChecked);
    m_powerArea = new ResizableScrollArea(false, false);
    QVBoxLayout *page = vBox(nullptr);
    page->setContentsMargins(5, 5, 5, 5);
    page->addLayout(hBox(m_powerHeader.createPowerCombo(false),
                         m_powerHeader.createAddPowerButton(),
                         m_powerHeader.createDuplicatePowerButton()));
    page->addWidget(m_powerArea, 1);
    return layoutWidget(page);
}

// Looks the power up by name at each call, so a power the character no longer has gives null. This
// depends on powerChanged keeping m_powerName in step with the header.
CreaturePower *CharacterWindow::shownPower() const
{
    Creature *owner = m_powerOwner;
    return owner && !m_powerName.isEmpty() ? findPower(owner->powers(), m_powerName) : nullptr;
}

void CharacterWindow::startPowerCheck(int milliseconds)
{
    // Starting a running timer replaces its deadline: step edits at 0 and 400 ms lead to one check
    // at 1100 ms.
    m_powerCheckTimer.start(milliseconds);
}

void CharacterWindow::onPowerChecked()
{
    commitPowerEdits();
}

// The owner's change announcement comes back through onCreatureChanged, which finds the text
// committed already and leaves the editor as it is.
bool CharacterWindow::commitPowerEdits()
{
    const CreaturePower *power = shownPower();
    if (!power) {
        m_powerName.clear();
        return false;
    }
    const QString text = powerText(*power);
    // Returns true just when new text was committed; setPowerOwner uses that to decide whether the
    // editor must be rebuilt.
    if (text == m_lastPowerText)
        return false;
    m_lastPowerText = text;
    Creature *owner = m_powerOwner;
    owner->refreshText();
    // putText also records the text as the shown one, so showChangedCharacter does not mistake it
    // for typing.
    putText(owner->text());
    owner->updateModified();
    updateButtons();
    m_listModel->refreshNames();
    return true;
}

void CharacterWindow::setPowerOwner(Creature *creature)
{
    bool changed = true;
    // For the same character with its power still present, the editor is kept, focus and scroll
    // positions included, unless the power's text differs from the last one committed. Otherwise
    // the name is cleared and the rebuild leaves the area empty.
    if (creature && creature == m_powerOwner && shownPower()) {
        changed = commitPowerEdits();
    } else {
        m_lastPowerText.clear();
        m_powerOwner = creature;
        m_powerName.clear();
    }
    m_powerHeader.setOriginAndPower(m_powerOwner, m_powerName);
    if (changed)
        rebuildPowerWidget(nullptr, 0, 0, 0, 0, false, false);
}

void CharacterWindow::rebuildPowerWidget(PowerStep *focus, int tab, int hitScroll,
                                         int missScroll, int effectScroll, bool, bool keep)
{
    if (keep)
        return;
    // The request may come from a button of the editor being replaced.
    if (QWidget *old = m_powerArea->takeWidget())
        old->deleteLater();
    // Both still refer to the editor just taken out. They are filled again below if there is a
    // power to show.
    m_powerWidget = nullptr;
    m_tabHandler.clear();

    CreaturePower *power = shownPower();
    if (!power) {
        m_powerName.clear();
        startPowerCheck(RebuildWait);
        return;
    }
    auto *editor = new PowerWidget(this, &m_powerHeader, power, false, tab, hitScroll,
                                   missScroll, effectScroll);
    editor->setContentsMargins(8, 5, 8, 5);
    editor->setScrollPositions(hitScroll, missScroll, effectScroll);
    m_powerArea->setWidget(editor);
    m_powerArea->setFitHeight(true);
    m_powerArea->fitWidget();
    editor->addToTabHandler(&m_tabHandler);
    m_powerWidget = editor;
    // A tab that stands for no list has no first step, and without a requested focus step the
    // focus is then left alone.
    const std::optional<PowerProgram::List> list = PowerProgram::listAt(tab);
    PowerStep *first = list ? power->program.step(0, *list) : nullptr;
    if (PowerStep *target = focus ? focus : first)
        editor->focusStep(target);
    power->refreshSteps(false);
    // A rebuild may follow a real change or a mere display. The check compares texts, so after
    // showPower, which has just stored the text, an untouched power commits nothing.
    startPowerCheck(RebuildWait);
}

void CharacterWindow::powerStepChanged(PowerStep *)
{
    startPowerCheck(StepChangeWait);
}

void CharacterWindow::powerChanged(bool full)
{
    bool isAction = false;
    const CreaturePower *power = m_powerHeader.currentPower(&isAction, nullptr);
    // The header may have switched to another power, so its name is read back before shownPower()
    // is used again. m_lastPowerText still holds the former text, so the coming check commits if
    // the two differ.
    m_powerName = power ? power->name : QString();
    if (full)
        rebuildPowerWidget(nullptr, 0, 0, 0, 0, false, false);
    startPowerCheck(RebuildWait);
}

void CharacterWindow::showPower(Creature *creature, CreaturePower *power, int tab)
{
    if (creature == m_powerOwner && power && power->name == m_powerName)
        return;
    // Must come before the owner and name change, since the commit finds the edited power through
    // them.
    commitPowerEdits();
    if (creature && power) {
        // The text as it stands becomes the baseline, so opening a power does not count as an
        // edit.
        m_lastPowerText = powerText(*power);
        m_powerOwner = creature;
        m_powerName = power->name;
    } else {
        m_lastPowerText.clear();
        m_powerOwner = nullptr;
        m_powerName.clear();
    }
    m_powerHeader.setOriginAndPower(m_powerOwner, m_powerName);
    rebuildPowerWidget(nullptr, tab, 0, 0, 0, true, false);
}

void CharacterWindow::onPowerClicked(Creature *creature, CreaturePower *power)
{
    showPower(creature, power, 0);
    // The tab is raised even if showPower returned early because this power was already shown.
    m_tabs->setCurrentIndex(PowersTab);
}
