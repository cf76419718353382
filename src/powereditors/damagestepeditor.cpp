/*
 * Shows one damage step as a row of inputs and keeps the two in agreement in both directions. User
 * input runs through takeUserChange, which changes the step while m_busy is set and then reports
 * to the owner. Signals from the step arrive in the slots whose names begin with on; these do
 * nothing unless the widgets and the step both exist. A roll spans both paths: startRoll locks the
 * inputs and turns the button, diceRolled ends the roll in the step, and onRollFinished unlocks
 * and reloads. createWidgets has to run before methods that use the boxes without a null check.
 */
#include "powereditors/damagestepeditor.h"

#include "powerapply/effectcreatures.h"
#include "powereditors/powerstages.h"
#include "powers/damagestep.h"
#include "powers/powerprogram.h"
#include "widgets/disablecombobox.h"
#include "widgets/keyspinbox.h"
#include "widgets/rotatingiconbutton.h"
#include "widgets/tabhandler.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The first key of d10 or d12 waits this long for the second.
constexpr qint64 PendingMilliseconds = 2000;

// Null arguments are skipped, so one helper serves rows of two to six widgets. The layout belongs
// to the frame, which becomes the parent of the widgets added to it.
QFrame *sunkenRow(QWidget *w1, QWidget *w2, QWidget *w3 = nullptr, QWidget *w4 = nullptr,
                  QWidget *w5 = nullptr, QWidget *w6 = nullptr)
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(5, 2, 5, 1);
    layout->setSpacing(3);
    for (QWidget *widget : {w1, w2, w3, w4, w5, w6}) {
        if (widget)
            layout->addWidget(widget);
    }
    return frame;
}

// The range is in place before createWidgets writes the step's values into the box and connects
// its signal.
KeySpinBox *keySpinBox(KeyboardInterface *keys, int min, int max)
{
    auto *box = new KeySpinBox(keys);
    box->setRange(min, max);
    return box;
}

// The leading space belongs to the hint, so "Roll the dice%1" becomes either "Roll the dice (R)"
// or "Roll the dice" without a trailing blank.
QString keyHint(bool show, const char *key)
{
    return show ? QStringLiteral(" (%1)").arg(QLatin1String(key)) : QString();
}

} // namespace

// The step must not be null: both inner editors are given addresses of parts inside it. The type
// editor also gets this object twice, as the owner it notifies and as the receiver of keys from
// its combos.
DamageStepEditor::DamageStepEditor(DamageStep *step, QObject *parent)
    : StepEditor(step, parent),
      m_damageTypeEditor(&step->damageType(), this, this),
      m_multiDamageEditor(&step->perTarget(), this)
{
    // These connections exist before any widget does, which is why each of the four slots tests
    // isLive first.
    connect(step, &PowerStep::doRefresh, this, &DamageStepEditor::onRefresh);
    connect(step, &DamageStep::doAmountChanged, this, &DamageStepEditor::onAmountChanged);
    connect(step, &DamageStep::doRollFinished, this, &DamageStepEditor::onRollFinished);
    connect(step, &DamageStep::doRefreshMultiDamage, this, &DamageStepEditor::onRefreshMultiDamage);
    // The editor of a removed step stays on screen until the list is rebuilt.
    connect(step, &QObject::destroyed, this, [this] {
        // QObject emits destroyed from its own destructor, when the DamageStep part is already
        // gone, so the inner editors may only drop their pointers here and not read through them.
        m_damageTypeEditor.detach();
        m_multiDamageEditor.detach();
    });
}

DamageStepEditor::~DamageStepEditor() = default;

// The cast holds because the constructor accepts nothing but a DamageStep. A null step stays null,
// so callers that can run after the step's removal test for it.
DamageStep *DamageStepEditor::damageStep() const
{
    return static_cast<DamageStep *>(step());
}

// A rebuilt editor shows full damage, so the step deals full damage again; a roll whose button
// went with the former editor lands now.
QLayout *DamageStepEditor::createWidgets(EffectCreatures *selection)
{
    DamageStep *step = damageStep();
    // Both calls come before the boxes are filled, so showAmount below reads the undivided amount
    // after the roll has ended, in agreement with the divisor combo, which is set to 1.
    step->setDivide(1);
    step->finishRoll();

    QVBoxLayout *layout = headedLayout(DamageStep::tr("Damage"));

    QLabel *amountLabel = label(DamageStep::tr("<b>HP</b>"));
    amountLabel->setToolTip(DamageStep::tr("Amount of HP damage"));
    m_multiDamageButton = new IconButton(QStringLiteral(":/images/multi-close24.png"), 24, 18,
                                         QString());
    m_multiDamageButton->setCheckable(true);
    m_multiDamageButton->setCheckedImage(QStringLiteral(":/images/multi-open24.png"), QString());
    m_amountBox = keySpinBox(this, 0, 1000);

    QLabel *diceLabel = label(DamageStep::tr("<b>Dice</b>"));
    diceLabel->setToolTip(DamageStep::tr("Specify the damage dice"));
    m_diceNumberBox = keySpinBox(this, 0, 100);
    m_diceTypeCombo = new DisableComboBox(this);
    // The number of sides travels as item data, and setDice later receives it through comboValue.
    // A die type of 0 is shown as "dn".
    for (int sides : {0, 4, 6, 8, 10, 12})
        m_diceTypeCombo->addItem(sides ? QStringLiteral("d%1").arg(sides) : QStringLiteral("dn"),
                                 sides);
    m_adjustmentBox = keySpinBox(this, -200, 200);
    m_rollButton = new RotatingIconButton(QStringLiteral(":/images/dice24.png"), 24, 24, QString());

    QLabel *typeLabel = label(DamageStep::tr("<b>Type</b>"));
    typeLabel->setToolTip(DamageStep::tr("Specify the type of damage"));

    QHBoxLayout *row = controlRow();
    row->addWidget(amountLabel);
    row->addWidget(sunkenRow(m_multiDamageButton, m_amountBox));
    row->addWidget(diceLabel);
    // The character 0x00B1 is the plus-minus sign, as the adjustment may be negative.
    row->addWidget(sunkenRow(m_diceNumberBox, label(QStringLiteral("x")), m_diceTypeCombo,
                             label(QString(QChar(0x00B1))), m_adjustmentBox, m_rollButton));
    row->addWidget(typeLabel);
    row->addWidget(m_damageTypeEditor.createWidgets());
    // Just one of m_halfDamageBox and m_divideCombo is created and the other pointer stays null.
    // Later code tests these pointers to tell a miss step from the others.
    if (step->resultList() == PowerProgram::List::Miss) {
        m_halfDamageBox = new QCheckBox(DamageStep::tr("Half damage "));
        row->addWidget(m_halfDamageBox);
    } else {
        m_divideCombo = new DisableComboBox(this);
        m_divideCombo->addItem(DamageStep::tr("Full Damage (F)"), 1);
        m_divideCombo->addItem(DamageStep::tr("1/2 Damage (H)"), 2);
        m_divideCombo->addItem(DamageStep::tr("1/4 Damage (Q)"), 4);
        row->addWidget(m_divideCombo);
    }
    row->addStretch();
    layout->addWidget(layoutWidget(row));
    // An edit-only selection gets no widgets for single targets; a null selection still does.
    if (!selection || !selection->editOnly())
        layout->addWidget(m_multiDamageEditor.createWidgets(selection, step->resultList()));

    // The step's values are loaded before the signals are connected below, so filling the boxes
    // does not write back into the step or notify the owner.
    setComboValue(m_diceTypeCombo, step->diceType());
    m_diceNumberBox->setValue(step->diceNumber());
    m_adjustmentBox->setValue(step->diceAdjustment());
    showAmount();
    if (m_halfDamageBox)
        m_halfDamageBox->setChecked(step->halfDamage());
    else
        setComboValue(m_divideCombo, 1);
    updateEnabled();
    // A click on these controls leaves the keyboard focus where it was, for example in the amount
    // box.
    m_rollButton->setFocusPolicy(Qt::NoFocus);
    if (m_halfDamageBox)
        m_halfDamageBox->setFocusPolicy(Qt::NoFocus);
    else
        m_divideCombo->setFocusPolicy(Qt::NoFocus);
    m_multiDamageButton->setFocusPolicy(Qt::NoFocus);

    // A Qt combo emits activated for a user's choice but not when code sets the index, so
    // selectDie and selectDivide call the slots themselves. A spin box's valueChanged does fire
    // for setValue, which is what m_busy has to filter out.
    connect(m_diceTypeCombo, &DisableComboBox::activated, this, &DamageStepEditor::damageDiceChanged);
    connect(m_diceNumberBox, &KeySpinBox::valueChanged, this, &DamageStepEditor::damageDiceChanged);
    connect(m_adjustmentBox, &KeySpinBox::valueChanged, this, &DamageStepEditor::damageDiceChanged);
    connect(m_rollButton, &RotatingIconButton::clicked, this, &DamageStepEditor::rollDiceClicked);
    connect(m_amountBox, &KeySpinBox::valueChanged, this, &DamageStepEditor::damageAmountChanged);
    if (m_halfDamageBox)
        connect(m_halfDamageBox, &QCheckBox::stateChanged, this,
                &DamageStepEditor::useHalfDamageChanged);
    else
        connect(m_divideCombo, &DisableComboBox::activated, this,
                &DamageStepEditor::divideDamageChanged);
    connect(m_multiDamageButton, &IconButton::clicked, this, &DamageStepEditor::multiDamageToggled);
    connect(m_rollButton, &RotatingIconButton::rotationChanged, this, &DamageStepEditor::diceRolling);
    connect(m_rollButton, &RotatingIconButton::rotationComplete, this,
            &DamageStepEditor::diceRolled);
    updateKeyHints(false);
    return layout;
}

// With amounts per target switched on and at least one target present, the focus belongs to the
// target list. Otherwise the amount is selected as a whole, so typing replaces it.
void DamageStepEditor::setFocus()
{
    const DamageStep *step = damageStep();
    if (step && step->multiDamage() && m_multiDamageEditor.targetCount() > 0) {
        m_multiDamageEditor.setFocus();
        return;
    }
    m_amountBox->selectAll();
    m_amountBox->setFocus(Qt::OtherFocusReason);
}

// The order follows the row from left to right and ends with the inputs per target.
void DamageStepEditor::addToTabHandler(TabHandler *handler)
{
    handler->add(m_amountBox);
    handler->add(m_diceNumberBox);
    handler->add(m_diceTypeCombo);
    handler->add(m_adjustmentBox);
    m_damageTypeEditor.addToTabHandler(handler);
    m_multiDamageEditor.addToTabHandler(handler);
}

void DamageStepEditor::addStages(PowerStages *stages)
{
    DamageStep *step = damageStep();
    if (!step)
        return;
    // This is the same test as in setFocus, so the stage stands for the input that would take the
    // focus. Amounts per target without targets still use the amount box.
    if (step->multiDamage() && m_multiDamageEditor.targetCount() > 0)
        m_multiDamageEditor.addStage(this, stages);
    else
        stages->addStepStage(this, m_amountBox, PowerStages::Kind::Damage);
}

bool DamageStepEditor::hasFocus() const
{
    const QList<QWidget *> widgets = {m_diceTypeCombo, m_diceNumberBox, m_adjustmentBox,
                                      m_rollButton, m_amountBox, m_halfDamageBox,
                                      m_divideCombo, m_multiDamageButton};
    // At least one entry is null, as a step has either the half damage box or the divisor combo,
    // and before createWidgets all of them are.
    for (QWidget *widget : widgets) {
        if (widget && widget->hasFocus())
            return true;
    }
    return m_multiDamageEditor.hasFocus() || m_damageTypeEditor.hasFocus();
}

bool DamageStepEditor::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // The type combos send their keys here too, and those are declined so that a letter pressed
    // there does not halve the damage or start a roll.
    if (!step() || modifiers != Qt::NoModifier || m_damageTypeEditor.hasFocus())
        return false;
    switch (key) {
    case Qt::Key_F:
        if (!m_divideCombo)
            return false;
        selectDivide(1);
        return true;
    case Qt::Key_H:
        // Toggling the check box emits stateChanged, which runs useHalfDamageChanged, so nothing
        // more is needed here.
        if (m_halfDamageBox)
            m_halfDamageBox->toggle();
        else
            selectDivide(2);
        return true;
    case Qt::Key_Q:
        if (!m_divideCombo)
            return false;
        selectDivide(4);
        return true;
    case Qt::Key_M:
        // toggle does not emit clicked, the signal createWidgets connected, so the slot has to be
        // called by hand.
        m_multiDamageButton->toggle();
        multiDamageToggled(m_multiDamageButton->isChecked());
        return true;
    case Qt::Key_R:
        // R counts as handled even while the button is disabled; it then simply starts no roll.
        if (m_rollButton->isEnabled())
            rollDiceClicked();
        return true;
    default:
        return m_diceTypeCombo->hasFocus() && dieKeyPressed(key);
    }
}

void DamageStepEditor::focusChanged(bool focusIn)
{
    updateKeyHints(focusIn && !m_damageTypeEditor.textHasFocus());
}

// A change the user made in one of the step's inputs: the step takes it under the busy guard,
// so that what the editor writes back into its own widgets is not taken for input, and the
// owner hears of the new amount.
void DamageStepEditor::takeUserChange(const std::function<void(DamageStep *)> &change)
{
    // Nested calls end here. When showAmount writes to the amount box, its valueChanged leads to
    // damageAmountChanged, which would otherwise store the displayed amount as if it had been
    // typed.
    if (m_busy || !step())
        return;
    m_busy = true;
    change(damageStep());
    // The guard is lifted before the owner is told. Amount changes the step signalled meanwhile
    // were not reported by onAmountChanged, so this one call covers them.
    m_busy = false;
    effectChanged(EffectPart::Value);
}

void DamageStepEditor::rollDiceClicked()
{
    takeUserChange([this](DamageStep *) { startRoll(true); });
}

// The three dice inputs are handed over together whichever one changed, and the roll button then
// follows what the step says about the new dice.
void DamageStepEditor::damageDiceChanged()
{
    takeUserChange([this](DamageStep *step) {
        step->setDice(comboValue(m_diceTypeCombo), m_diceNumberBox->value(),
                      m_adjustmentBox->value());
        m_rollButton->setEnabled(step->canRoll());
    });
}

// The box shows the damage after division, so it is multiplied back before it is stored: 10 typed
// at half damage is stored as 20.
void DamageStepEditor::damageAmountChanged()
{
    takeUserChange([this](DamageStep *step) {
        step->setAmount(m_amountBox->value() * step->divide());
        step->pushHalfDamage();
    });
}

// A state the step already has is ignored. Otherwise the flag is set first, because showAmount and
// updateEnabled both read the step, and the half amount is pulled before it is pushed on.
void DamageStepEditor::useHalfDamageChanged()
{
    takeUserChange([this](DamageStep *step) {
        const bool on = m_halfDamageBox->isChecked();
        if (on != step->halfDamage()) {
            step->setHalfDamage(on);
            showAmount();
            step->pullHalfDamage();
            step->pushHalfDamage();
            updateEnabled();
            updatePerTarget(true);
        }
    });
}

// Only the divisor is written here, not the amount. Choosing the divisor already in force, for
// example by pressing F at full damage, leaves the step and the targets' amounts untouched.
void DamageStepEditor::divideDamageChanged()
{
    takeUserChange([this](DamageStep *step) {
        const int divide = comboValue(m_divideCombo);
        if (divide != step->divide()) {
            step->setDivide(divide);
            showAmount();
            step->pullHalfDamage();
            step->pushHalfDamage();
            updateEnabled();
            updatePerTarget(true);
        }
    });
}

void DamageStepEditor::multiDamageToggled(bool on)
{
    takeUserChange([this, on](DamageStep *step) {
        step->setMultiDamage(on);
        m_multiDamageEditor.setEnabled(false, on, step->damage());
        // This comes last because setFocus reads the new mode from the step to choose between the
        // target list and the amount box.
        setFocus();
    });
}

// The owner is notified at every change of the button's rotation, though nothing in the step is
// altered here.
void DamageStepEditor::diceRolling()
{
    effectChanged(EffectPart::Value);
}

// This only ends the roll in the step. Unlocking the inputs is left to onRollFinished, which
// answers the step's doRollFinished signal.
void DamageStepEditor::diceRolled()
{
    if (m_busy || !step())
        return;
    damageStep()->finishRoll();
}

void DamageStepEditor::onRefresh(bool roll)
{
    if (!isLive())
        return;
    DamageStep *step = damageStep();
    // A roll started by a refresh does not move the focus when it ends, unlike one the user asked
    // for. Without the roll flag, no roll is attempted.
    const bool started = roll && startRoll(false);
    step->pushHalfDamage();
    step->pullHalfDamage();
    // setChecked does not emit clicked, so multiDamageToggled is not run and the focus stays put.
    m_multiDamageButton->setChecked(step->multiDamage());
    m_multiDamageEditor.setEnabled(started, step->multiDamage(), step->damage());
}

// The amount changed from outside the amount box: the step's own half of the hit damage, its
// counterpart's push, or a roll.
void DamageStepEditor::onAmountChanged()
{
    if (!isLive())
        return;
    // The signal can arrive in the middle of takeUserChange, so the former state is restored;
    // plain clearing would lift the guard too early. In that case the report is also left to
    // takeUserChange.
    const bool wasBusy = m_busy;
    m_busy = true;
    showAmount();
    m_busy = wasBusy;
    updatePerTarget(true);
    if (!wasBusy)
        effectChanged(EffectPart::Value);
}

void DamageStepEditor::onRollFinished()
{
    if (!isLive())
        return;
    m_rollButton->stopRotation();
    const bool wasBusy = m_busy;
    m_busy = true;
    // startRoll disabled the amount box and updateEnabled does not touch it, so it is enabled
    // here. That must precede setFocus, as a disabled widget cannot take the focus.
    m_amountBox->setEnabled(true);
    updateEnabled();
    showAmount();
    updatePerTarget(true);
    if (m_focusAfterRoll)
        setFocus();
    m_busy = wasBusy;
    effectChanged(EffectPart::Value);
}

// The per-target editor is refreshed without the reset that accompanies a new amount.
void DamageStepEditor::onRefreshMultiDamage()
{
    if (isLive())
        updatePerTarget(false);
}

// The step decides whether a roll begins; if it refuses, nothing is locked and false is returned.
// Otherwise the amount and the dice stay locked until onRollFinished, which also consults
// m_focusAfterRoll.
bool DamageStepEditor::startRoll(bool focusAfter)
{
    if (!damageStep()->startRoll())
        return false;
    m_focusAfterRoll = focusAfter;
    m_amountBox->setEnabled(false);
    m_diceTypeCombo->setEnabled(false);
    m_diceNumberBox->setEnabled(false);
    m_adjustmentBox->setEnabled(false);
    m_rollButton->startRotation();
    return true;
}

void DamageStepEditor::updateEnabled()
{
    DamageStep *step = damageStep();
    // A miss step that takes half of the hit damage has no use for dice or types of its own, so
    // those inputs are disabled. The amount box is left as it is.
    const bool halfOfHit = step->resultList() == PowerProgram::List::Miss && step->halfDamage();
    m_diceNumberBox->setEnabled(!halfOfHit);
    m_diceTypeCombo->setEnabled(!halfOfHit);
    m_adjustmentBox->setEnabled(!halfOfHit);
    m_damageTypeEditor.setEnabled(!halfOfHit);
    m_rollButton->setEnabled(step->canRoll());
}

void DamageStepEditor::updateKeyHints(bool show)
{
    m_amountBox->setToolTip(DamageStep::tr("Amount of damage"));
    m_diceNumberBox->setToolTip(DamageStep::tr("Number of dice"));
    m_diceTypeCombo->setToolTip(DamageStep::tr("Type of dice"));
    m_adjustmentBox->setToolTip(DamageStep::tr("Damage modifier"));
    m_rollButton->setToolTip(DamageStep::tr("Roll the dice%1").arg(keyHint(show, "R")));
    if (m_halfDamageBox)
        m_halfDamageBox->setToolTip(
            DamageStep::tr("Apply half of hit damage%1").arg(keyHint(show, "H")));
    // The combo needs no key hint because its entries already name F, H and Q.
    if (m_divideCombo)
        m_divideCombo->setToolTip(DamageStep::tr("Halve or quarter the damage applied"));
    m_multiDamageButton->setToolTips(
        DamageStep::tr("Click to set damage per target creature%1").arg(keyHint(show, "M")),
        DamageStep::tr("Click to set damage for all targets at once%1").arg(keyHint(show, "M")));
}

void DamageStepEditor::updatePerTarget(bool reset)
{
    const DamageStep *step = damageStep();
    m_multiDamageEditor.update(reset, step->multiDamage(), step->damage());
}

// Writing the box can emit valueChanged, so callers either hold m_busy or, like createWidgets, run
// before the signal is connected.
void DamageStepEditor::showAmount()
{
    m_amountBox->setValue(damageStep()->damage());
}

// The combo must exist: F and Q test for it, and H gets here only when there is no half damage
// box.
void DamageStepEditor::selectDivide(int divide)
{
    setComboValue(m_divideCombo, divide);
    divideDamageChanged();
}

// Choosing a die also forgets a pending 1, so a 0 or 2 typed next does not change the die again.
void DamageStepEditor::selectDie(int sides)
{
    m_pendingOne = false;
    setComboValue(m_diceTypeCombo, sides);
    damageDiceChanged();
}

// d4, d6 and d8 take one key; d10 and d12 take 1 and then 0 or 2, and any other digit disarms
// the 1. A "d" typed first, as the die reads, is swallowed.
bool DamageStepEditor::dieKeyPressed(int key)
{
    // A 1 expires once the full 2000 ms have passed: 0 typed after 1999 ms still gives d10, at
    // 2000 ms it is declined. The time is invalid until the first 1 is typed.
    if (m_pendingTime.isValid()
        && m_pendingTime.msecsTo(QDateTime::currentDateTime()) >= PendingMilliseconds)
        m_pendingOne = false;
    switch (key) {
    case Qt::Key_4:
    case Qt::Key_6:
    case Qt::Key_8:
        // Qt numbers its digit keys consecutively, so Key_8 minus Key_0 is 8.
        selectDie(key - Qt::Key_0);
        return true;
    case Qt::Key_1:
        m_pendingOne = true;
        m_pendingTime = QDateTime::currentDateTime();
        // The 1 is remembered but reported as unhandled, since it does not choose a die yet.
        return false;
    case Qt::Key_0:
    case Qt::Key_2:
        if (!m_pendingOne)
            return false;
        selectDie(key == Qt::Key_0 ? 10 : 12);
        return true;
    case Qt::Key_D:
        return true;
    default:
        // The digits that get here are 3, 5, 7 and 9. Other keys leave a pending 1 armed.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            m_pendingOne = false;
        return false;
    }
}
