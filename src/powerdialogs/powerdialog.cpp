/*
 * Lets the user edit and apply one power or action, working on a copy of what the header has
 * chosen. The power widget and the target picker share that copy and the header, and report back
 * through the change methods, which bring the OK and Save buttons, the walk through the open
 * inputs and its prompt up to date. A new origin or power reloads the copy and replaces the whole
 * content, so pointers to its widgets last only until the next rebuild. The dialog ends with a
 * result code, after which the caller can still read the copy and the action point box.
 */
#include "powerdialogs/powerdialog.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "core/switchboard.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "powerdialogs/powerwidget.h"
#include "powerdialogs/targetpickerwidget.h"
#include "powers/damagestep.h"
#include "widgets/dialogbuttonbox.h"
#include "widgets/disablecombobox.h"
#include "widgets/flowlayout.h"
#include "widgets/tabhandler.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Who a result list reaches (a range's who).
constexpr int AnyCreature = 1;
constexpr int NoTargets = 9;
constexpr int NotTrackable = 10;
constexpr int PromptMinimumWidth = 120;

QString nativeKeys(QKeyCombination keys)
{
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

void showAtWork(Creature *creature)
{
    if (Globals::mainWindow)
        Globals::mainWindow->showCreatureAtWork(creature);
}

QGroupBox *comboGroup(WindowsAndDialogs *maker, const QString &title, QWidget *combo)
{
    auto *group = new QGroupBox(title);
    group->setLayout(maker->hBoxWithMargin(5, combo));
    return group;
}

} // namespace

// The two last-focus members start at the dialog itself rather than null, so that a first focus
// change coming from no widget is not taken for a repeat in onFocusChanged().
PowerDialog::PowerDialog(Creature *origin, const QString &lastPower, const QString &lastAction,
                         const QList<Creature *> &targets, const QList<Creature *> &effected)
    : m_header(false, origin, lastPower, lastAction, targets, effected, this)
    , m_tabHandler(std::make_unique<TabHandler>())
    , m_lastFocusOld(this)
    , m_lastFocusNew(this)
{
    loadSelection();
    setWindowTitle(tr("Apply Conditions and Effects"));
    connect(SwitchBoard::instance(), &SwitchBoard::doMultiDamageRequiresResize, this,
            &PowerDialog::onMultiDamageRequiresResize);
    // This signal reports focus changes in the whole application; onFocusChanged() picks out those
    // that enter the dialog's own inputs.
    connect(qApp, &QApplication::focusChanged, this, &PowerDialog::onFocusChanged);
}

// The widgets give up the focus while they are destroyed, after the dialog around them is gone.
PowerDialog::~PowerDialog()
{
    disconnect(qApp, &QApplication::focusChanged, this, &PowerDialog::onFocusChanged);
    // The content goes while the members are still alive, because its widgets hold pointers to the
    // header and the working copy.
    delete m_content.data();
}

// The working copy follows the header's choice: a copy of the chosen power or action with its
// usage state, or an empty power when nothing is chosen.
void PowerDialog::loadSelection()
{
    int usageState = 0;
    // The call also sets m_isAction, so the flag and the copy change together.
    CreaturePower *chosen = m_header.currentPower(&m_isAction, &usageState);
    if (chosen) {
        m_workingPower = *chosen;
        // The state comes from the header's answer and must be set after the copy, which would
        // overwrite it.
        m_workingPower.usageState = usageState;
    } else if (!m_workingPower.name.isEmpty()) {
        // A copy without a name counts as empty already and is left alone.
        m_workingPower = CreaturePower();
    }
}

// Hands out the working copy itself, not the power the header chose: edits made in the dialog are
// in it, and the pointer lasts as long as the dialog.
CreaturePower *PowerDialog::power(bool *isAction)
{
    if (isAction)
        *isAction = m_isAction;
    return &m_workingPower;
}

// Asked once the dialog has ended, when its content hangs in no window: only the box's own
// state counts, not that of the window it stood in.
bool PowerDialog::useActionPoint() const
{
    return m_actionPointBox && m_actionPointBox->isEnabledTo(nullptr)
           && m_actionPointBox->isChecked();
}

bool PowerDialog::targetsFit() const
{
    return m_okMessage.isEmpty();
}

// Null until bottomRow() has made the button box. updateOkButton() uses the result unchecked, so
// it may run only after that.
QPushButton *PowerDialog::okButton() const
{
    return m_buttonBox ? m_buttonBox->button(QDialogButtonBox::Ok) : nullptr;
}

void PowerDialog::setupSwitchButton(QAbstractButton *button)
{
    button->setText(tr("Classic C&&E Dialog"));
    button->setToolTip(tr("Click to switch to the classic Conditions and Effects dialog"));
    button->setVisible(true);
    // A repeated setup must not connect twice, or one click would end the dialog twice.
    connect(button, &QAbstractButton::clicked, this, &PowerDialog::toggleDialogClicked,
            Qt::UniqueConnection);
}

// The content is built on first request, on the first tab and scrolled to the top; later calls
// return the same widget until a rebuild replaces it.
QWidget *PowerDialog::content()
{
    if (!m_content)
        buildContent(0, 0, 0, 0);
    return m_content;
}

// Ignores the widget offered and picks a tab instead. A power that reaches creatures only through
// its effect list opens on tab 2, any other on tab 0.
void PowerDialog::setInitialFocus(QWidget *)
{
    m_workingPower.refreshSteps(true);
    const bool effectOnly = m_workingPower.targetKind(PowerProgram::List::Hit) == NoTargets
                            && m_workingPower.targetKind(PowerProgram::List::Effect) != NoTargets;
    if (m_powerWidget)
        m_powerWidget->tabWidget()->setCurrentIndex(effectOnly ? 2 : 0);
}

int PowerDialog::exec()
{
    showAtWork(m_header.origin());
    const int result = FlatDialog::exec();
    // Previews go whatever the result was. The origin may have changed while the dialog ran, so
    // the header is asked again before the current creature is put back on show.
    if (Globals::encounter) {
        Globals::encounter->clearPreviews();
        if (Globals::encounter->currentCreature() != m_header.origin())
            showAtWork(Globals::encounter->currentCreature());
    }
    return result;
}

bool PowerDialog::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_powerWidget && m_picker) {
        // The power widget sees the key first, then the dialog's shortcuts, then the base class.
        // The modifiers are compared as a whole, so Ctrl+Shift+G does not also count as Ctrl+G.
        if (m_powerWidget->keyPressed(key, modifiers))
            return true;
        if (modifiers == Qt::ControlModifier) {
            switch (key) {
            case Qt::Key_T:
                m_picker->focusList(true);
                return true;
            case Qt::Key_S:
                m_picker->focusList(false);
                return true;
            case Qt::Key_G:
                nextStage();
                return true;
            default:
                break;
            }
        }
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_G) {
            previousStage();
            return true;
        }
    }
    return FlatDialog::keyPressed(key, modifiers);
}

void PowerDialog::accept()
{
    // The check does not rely on OK being disabled: with a message pending the dialog stays open
    // and shows it both in the prompt and as a tool tip at the button.
    if (targetsFit()) {
        FlatDialog::accept();
        return;
    }
    // The prompt label takes rich text, so the message is escaped to keep characters such as <
    // readable.
    m_promptLabel->setText(
        QStringLiteral("<font color=red>%1</font>").arg(m_okMessage.toHtmlEscaped()));
    if (QPushButton *ok = okButton())
        QToolTip::showText(ok->mapToGlobal(QPoint(0, 0)), m_okMessage, ok);
}

// Makes every widget anew and points the members at them. The order matters: the picker and the
// bottom row must exist before the OK state is set, and the stages come last because they draw on
// the power widget, the picker and the OK button.
void PowerDialog::buildContent(int tab, int hitScroll, int missScroll, int effectScroll)
{
    DisableComboBox *originCombo = m_header.createOriginCombo();
    DisableComboBox *powerCombo = m_header.createPowerCombo(true);
    DisableComboBox *actionCombo = m_header.createActionCombo();
    // Long names are cut short rather than widening the dialog beyond a narrow main window.
    for (DisableComboBox *combo : {originCombo, powerCombo, actionCombo}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
    }

    auto *column = new QVBoxLayout;
    column->setContentsMargins(8, 3, 8, 5);
    column->setSpacing(0);
    auto *firstRow = new QHBoxLayout;
    firstRow->setSpacing(8);
    firstRow->addWidget(comboGroup(this, tr("Attacker/Origin"), originCombo));
    firstRow->addWidget(comboGroup(this, tr("Powers"), powerCombo));
    firstRow->addWidget(comboGroup(this, tr("Actions"), actionCombo));
    column->addLayout(firstRow);
    m_powerWidget = new PowerWidget(this, &m_header, &m_workingPower, m_isAction, tab, hitScroll,
                                    missScroll, effectScroll);
    column->addWidget(m_powerWidget);
    column->addSpacing(8);
    m_picker = new TargetPickerWidget(this, &m_header, &m_workingPower);
    column->addWidget(m_picker);
    column->addWidget(bottomRow());
    m_content = layoutWidget(column);

    // The tab handler outlives the content, so the widgets of the previous one are dropped first.
    // The order of the calls is the tab order, and onFocusChanged() reacts only to widgets
    // registered here.
    m_tabHandler->clear();
    m_tabHandler->add(originCombo);
    m_tabHandler->add(powerCombo);
    m_tabHandler->add(actionCombo);
    m_powerWidget->addToTabHandler(m_tabHandler.get());
    m_picker->addToTabHandler(m_tabHandler.get());
    m_tabHandler->add(okButton());

    updateOkButton(m_picker->showList(PowerProgram::listAt(tab)));
    // The empty name reports no new edit; it only carries the remembered edit state over to the
    // new Save button.
    updateSaveButton(QString());
    buildStages();
}

QWidget *PowerDialog::bottomRow()
{
    m_buttonBox = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                      Qt::Horizontal);
    m_buttonBox->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::NoFocus);
    // The prompt, not the buttons, takes the room the row leaves.
    m_buttonBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_saveButton = new QPushButton(tr("Save Changes"));
    m_saveButton->setToolTip(
        tr("Save changes to the power or action without applying effects to the target(s)"));
    m_trackableButton = new QPushButton;
    m_actionPointBox = new QCheckBox(tr("Use Action Point"));
    m_goButton = new QToolButton;
    m_goButton->setFixedSize(84, 20);
    m_goButton->setText(tr("GO"));
    // A click on GO must not take the focus away from the input the walk is at.
    m_goButton->setFocusPolicy(Qt::NoFocus);
    m_goButton->setToolTip(tr("Go to the next field that requires input %1 / %2")
                               .arg(nativeKeys(Qt::CTRL | Qt::Key_G),
                                    nativeKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_G)));
    m_promptLabel = new QLabel;
    m_promptLabel->setTextFormat(Qt::RichText);
    m_promptLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // In a narrow window the prompt takes a second line rather than a row of its own.
    m_promptLabel->setWordWrap(true);
    m_promptLabel->setMinimumWidth(PromptMinimumWidth);

    auto *promptFrame = new QFrame;
    promptFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    promptFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    promptFrame->setContentsMargins(2, 5, 2, 5);
    auto *promptRow = new QHBoxLayout(promptFrame);
    promptRow->setContentsMargins(5, 2, 5, 3);
    promptRow->setSpacing(2);
    promptRow->addWidget(m_promptLabel);
    promptRow->addWidget(m_goButton);

    // Needs the trackable button and the action point box made above.
    updateActionControls();

    // One row where the width allows, else the buttons wrap below one another.
    auto *row = new FlowLayout;
    row->setSpacing(5);
    row->setAlignment(Qt::AlignRight);
    row->addWidget(m_saveButton);
    row->addWidget(m_trackableButton);
    row->addWidget(m_actionPointBox);
    row->addWidget(promptFrame);
    row->addWidget(m_buttonBox);

    connect(m_saveButton, &QPushButton::clicked, this, &PowerDialog::saveButtonPressed);
    connect(m_trackableButton, &QPushButton::clicked, this, &PowerDialog::nonTrackablePressed);
    connect(m_goButton, &QToolButton::clicked, this, &PowerDialog::goButtonPressed);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &PowerDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &PowerDialog::reject);
    return layoutWidget(row);
}

// The trackable button's text names what a click would do, not the present state: a power that is
// not trackable now offers "Power Trackable". Actions cannot be switched, and with nothing chosen
// the action point box is disabled too.
void PowerDialog::updateActionControls()
{
    int usageState = 0;
    bool isAction = false;
    const bool chosen = m_header.currentPower(&isAction, &usageState) != nullptr;
    m_trackableButton->setEnabled(chosen && !isAction);
    if (m_workingPower.targetKind(PowerProgram::List::Hit) == NotTrackable) {
        m_trackableButton->setText(tr("Power Trackable"));
        m_trackableButton->setToolTip(tr("Click to make the power trackable (can also be changed "
                                         "by editing the power header)"));
    } else {
        m_trackableButton->setText(tr("Non-trackable"));
        m_trackableButton->setToolTip(
            tr("Click if this power has no trackable effects, e.g. movement only"));
    }
    m_actionPointBox->setEnabled(chosen);
    Creature *origin = m_header.origin();
    // Tool tips are shown as rich text when they look like it: a name must stay a name.
    const QString who = origin
                            ? tr("Check if %1 uses an Action Point ")
                                  .arg(origin->displayName().toHtmlEscaped())
                            : tr("Check if an Action Point is required ");
    m_actionPointBox->setToolTip(
        who + (isAction ? tr("to perform this action") : tr("when using this power")));
}

// Save is enabled while the name last reported as edited is that of the working copy. Edit A, then
// choose B: the names differ and the remembered one is cleared, so going back to A, which loads a
// new copy, leaves Save disabled.
void PowerDialog::updateSaveButton(const QString &name)
{
    if (!name.isEmpty())
        m_editedPowerName = name;
    const bool edited = !m_editedPowerName.isEmpty() && m_editedPowerName == m_workingPower.name;
    if (!edited)
        m_editedPowerName.clear();
    m_saveButton->setEnabled(edited);
}

// The message is the single record of whether the targets fit: targetsFit() and accept() read it
// later, and an empty one enables OK.
void PowerDialog::updateOkButton(const QString &message)
{
    m_okMessage = message;
    QPushButton *ok = okButton();
    ok->setEnabled(message.isEmpty());
    ok->setToolTip(message.isEmpty() ? tr("Click to use power/action and apply effects")
                                     : message);
}

// The walk visits the targets of every list that has steps or lacks creatures, then the inputs
// of those lists' steps, and ends on OK.
void PowerDialog::buildStages()
{
    m_stages.setProgram(&m_workingPower.program);
    m_stages.setTabWidget(m_powerWidget->tabWidget());
    QList<PowerProgram::List> lists;
    for (PowerProgram::List list : PowerProgram::Lists) {
        // Missing creatures bring in a list even without steps, except the miss list, which counts
        // only when it has steps.
        const bool targetsMissing =
            list != PowerProgram::List::Miss && !m_picker->validateTargets(list);
        if (m_workingPower.program.stepCount(list) > 0 || targetsMissing)
            lists << list;
    }
    // Two passes keep all targets ahead of all inputs: lists A and B give targets A, targets B,
    // inputs A, inputs B.
    for (PowerProgram::List list : lists) {
        m_stages.setTab(int(list));
        m_picker->addStages(&m_stages);
    }
    for (PowerProgram::List list : lists) {
        m_stages.setTab(int(list));
        m_powerWidget->addStages(&m_stages, list);
    }
    // OK lies outside the tabs, so its stage belongs to none of them.
    m_stages.setTab(PowerStages::AnyTab);
    m_stages.addStage(nullptr, okButton(), PowerStages::Kind::Done);
}

void PowerDialog::nextStage()
{
    showStagePrompt(m_stages.next());
}

void PowerDialog::previousStage()
{
    showStagePrompt(m_stages.previous());
}

void PowerDialog::showStagePrompt(const StagePrompt &shown)
{
    // A prompt can be asked for before bottomRow() has made the label; there is nothing to show it
    // in then.
    if (!m_promptLabel)
        return;
    m_promptLabel->setText(shown.prompt);
    m_goButton->setText(
        QStringLiteral("%1 %2").arg(shown.button, nativeKeys(Qt::CTRL | Qt::Key_G)));
}

void PowerDialog::rebuildPowerWidget(PowerStep *focus, int tab, int hitScroll, int missScroll,
                                     int effectScroll, bool fresh, bool keep)
{
    // With keep the widgets stay and only the picker's list and the OK state follow the tab.
    // Otherwise the content is replaced, and fresh tells whether the copy was newly loaded or has
    // just been edited.
    if (keep) {
        updateOkButton(m_picker->showList(PowerProgram::listAt(tab)));
    } else {
        updateSaveButton(fresh ? QString() : m_workingPower.name);
        // Previews of the old content are dropped before refreshSteps() below runs on the new one.
        if (Globals::encounter)
            Globals::encounter->clearPreviews();
        // The request may come from inside a button of the old content.
        if (m_content)
            m_content->deleteLater();
        // This overwrites m_content, so the old content has to be scheduled for deletion before
        // it.
        buildContent(tab, hitScroll, missScroll, effectScroll);
        showContent(m_content);
        m_powerWidget->setScrollPositions(hitScroll, missScroll, effectScroll);
        m_workingPower.refreshSteps(fresh);
    }
    if (focus)
        m_powerWidget->focusStep(focus);
}

// Any change to a step counts as an edit and can alter which inputs are still open, so the stages
// are built again before the prompt is read from them.
void PowerDialog::powerStepChanged(PowerStep *)
{
    updateSaveButton(m_workingPower.name);
    buildStages();
    updateStagePrompt();
}

void PowerDialog::rebuild(bool fresh)
{
    rebuildPowerWidget(nullptr, 0, 0, 0, 0, fresh, false);
}

// The copy must be reloaded before the rebuild, since the new widgets are built from it.
void PowerDialog::originChanged(Creature *origin)
{
    showAtWork(origin);
    loadSelection();
    rebuild(true);
}

void PowerDialog::powerChanged(bool full)
{
    int usageState = 0;
    CreaturePower *chosen = m_header.currentPower(&m_isAction, &usageState);
    // When only the header data changed, just that is copied over, so edits to the steps survive
    // and the widgets stay. A full change, or no choice at all, replaces the copy and drops such
    // edits.
    if (chosen && !full) {
        m_workingPower.copyHeaders(*chosen);
        m_powerWidget->updateTitle();
        updateActionControls();
        updateOkButton(m_picker->showList(std::nullopt));
        return;
    }
    if (chosen) {
        m_workingPower = *chosen;
        m_workingPower.usageState = usageState;
    } else {
        m_workingPower = CreaturePower();
    }
    rebuild(true);
}

// The damage steps are refreshed for the new choice of creatures first; then OK takes the picker's
// message, and the stages are rebuilt because a list may have gained or lost its missing targets.
void PowerDialog::pickListChanged(const QString &message)
{
    refreshMultiDamage(m_workingPower.program);
    updateOkButton(message);
    buildStages();
}

void PowerDialog::updateStagePrompt()
{
    showStagePrompt(m_stages.current());
}

void PowerDialog::toggleDialogClicked()
{
    done(SwitchToClassicDialog);
}

// Ends the dialog without going through accept(), so targets that do not fit do not prevent
// saving.
void PowerDialog::saveButtonPressed()
{
    done(StoreOnly);
}

void PowerDialog::nonTrackablePressed()
{
    TargetRange &hit = m_workingPower.current.hit;
    // The switch works on the copy and ends the dialog at once with StoreOnly. Switching back
    // gives AnyCreature, whatever the range was before.
    hit.who = hit.who == NotTrackable ? AnyCreature : NotTrackable;
    done(StoreOnly);
}

void PowerDialog::goButtonPressed()
{
    nextStage();
}

void PowerDialog::onFocusChanged(QWidget *old, QWidget *now)
{
    // A change is skipped when either end equals the one last handled, which stops the same move
    // from being treated twice. Moves to widgets outside the tab order are not recorded.
    if (!m_picker || !m_tabHandler->contains(now) || old == m_lastFocusOld
        || now == m_lastFocusNew)
        return;
    m_lastFocusOld = old;
    m_lastFocusNew = now;
    // Leaving a list clears its selection, so a selection does not linger where the user no longer
    // works.
    if (auto *view = qobject_cast<QAbstractItemView *>(old))
        m_picker->clearSelectionOf(view);
    updateStagePrompt();
}

void PowerDialog::onMultiDamageRequiresResize()
{
    if (!m_powerWidget)
        return;
    // The areas are fitted first because the size hint read next depends on them.
    m_powerWidget->fitAreas();
    m_content->resize(m_content->sizeHint());
}
