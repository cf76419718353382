/*
 * Shows a power's program as three tabs of step editors and turns clicks into changes of that
 * program. An add button or a signal from a StepListWidget first alters the program and then asks
 * the owner for a rebuild, handing over the tab, the scroll positions and the step to focus,
 * because no editor is added or removed here once the pages are built. The tab index, the List
 * value and the index into m_areas and m_stepLists are the same number, so the pages must stay in
 * the order Hit, Miss, Effect. A changed value inside a step is only passed on.
 */
#include "powerdialogs/powerwidget.h"

#include "powerdialogs/effectcreaturesheader.h"
#include "powerdialogs/powereditinterface.h"
#include "powerdialogs/steplistwidget.h"
#include "powereditors/stepeditor.h"
#include "powers/creaturepower.h"
#include "powers/powerstep.h"
#include "powers/powertexts.h"
#include "widgets/flowlayout.h"
#include "widgets/resizablescrollarea.h"
#include "widgets/scalingtabwidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QtGlobal>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One button of the grid. The strings are marked with QT_TR_NOOP in the table and translated only
// when the button is made, so the static table does not depend on the language loaded at that
// time.
struct AddButton
{
    const char *text;
    const char *toolTip;
    const char *keys;
    PowerStep::Kind kind;
};

using List = PowerProgram::List;

} // namespace

PowerWidget::PowerWidget(PowerEditInterface *owner, EffectCreaturesHeader *header,
                         CreaturePower *power, bool isAction, int tab, int hitScroll,
                         int missScroll, int effectScroll)
    : m_owner(owner), m_header(header), m_power(power)
{
    m_tabs = new ScalingTabWidget;
    // Neither the tabs nor the add buttons take the focus, so a click on them does not pull it out
    // of a step's input.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setToolTip(tr("Set conditions and effects for both hit and miss results %1")
                           .arg(QKeySequence(QStringLiteral("Ctrl+I"))
                                    .toString(QKeySequence::NativeText)));
    // Each page is stored under its List value but found by its tab index, so these three calls
    // must keep the order of the enum.
    addPage(List::Hit, QStringLiteral("hitarea"), tr("Hit"));
    addPage(List::Miss, QStringLiteral("missarea"), tr("Miss"));
    addPage(List::Effect, QStringLiteral("effectarea"), tr("Effect"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(createTitleBox(header, isAction));
    column->addWidget(m_tabs, 100);
    column->addWidget(createButtonGrid());

    updateTitle();
    // The tab and the scroll positions are set before currentChanged is connected; the other way
    // round, opening on Miss or Effect would ask the owner for a rebuild from inside this
    // constructor.
    m_tabs->setCurrentIndex(tab);
    setScrollPositions(hitScroll, missScroll, effectScroll);
    connect(m_tabs, &QTabWidget::currentChanged, this, &PowerWidget::hitAndMissChanged);
}

// Taking the pages down changes the tab shown, which must not ask the owner for a rebuild.
PowerWidget::~PowerWidget()
{
    m_tabs->blockSignals(true);
}

// Leaves the title label empty for updateTitle() to fill, which therefore must run after this.
// Without a header the box has no Delete and Edit buttons. Whether the box is hidden is decided
// here, once; updateTitle() changes only the text.
QWidget *PowerWidget::createTitleBox(EffectCreaturesHeader *header, bool isAction)
{
    m_titleLabel = label(QString());
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    m_titleLabel->setWordWrap(true);
    auto *titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(0);
    titleColumn->addWidget(m_titleLabel);
    titleColumn->addStretch();

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(5);
    buttonColumn->addStretch();
    if (header) {
        buttonColumn->addWidget(header->createDeleteButton());
        buttonColumn->addWidget(header->createEditButton());
    }

    auto *row = new QHBoxLayout;
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(0);
    row->addLayout(titleColumn);
    row->addLayout(buttonColumn);
    auto *box = new QGroupBox(isAction ? tr("Action") : tr("Power"));
    box->setLayout(row);
    box->setSizePolicy(m_titleLabel->sizePolicy());
    // Hidden only: a box shown before the layout gives it a parent would be a window of its own.
    if (!m_power || m_power->name.isEmpty())
        box->hide();
    return box;
}

QWidget *PowerWidget::createButtonGrid()
{
    // In the order of the rows of the grid they form.
    static const AddButton buttons[] = {
        {QT_TR_NOOP("Add Damage"),
         QT_TR_NOOP("Add Damage, roll damage dice (for monsters) and specify damage type"), "Ctrl+D",
         PowerStep::Kind::Damage},
        {QT_TR_NOOP("Add Condition"),
         QT_TR_NOOP("Add standard Condition and/or specify custom condition text"), "Ctrl+N",
         PowerStep::Kind::Condition},
        {QT_TR_NOOP("Damage/Regeneration"), QT_TR_NOOP("Add Ongoing Damage or Regeneration"),
         "Ctrl+O", PowerStep::Kind::OnGoing},
        {QT_TR_NOOP("Bonus/Penalty"), QT_TR_NOOP("Add Bonus or Penalty to hit, damage, defenses, etc."),
         "Ctrl+B", PowerStep::Kind::Bonus},
        {QT_TR_NOOP("Add Healing"), QT_TR_NOOP("Add Healing, Temporary Hit Points and use Healing Surges"),
         "Ctrl+H", PowerStep::Kind::Healing},
        {QT_TR_NOOP("Resist/Vulnerable"),
         QT_TR_NOOP("Add Resistance or Vulnerability to certain damage types"), "Ctrl+R",
         PowerStep::Kind::Resistance},
        {QT_TR_NOOP("Use Resource"), QT_TR_NOOP("Add the use of an Action Point or Second Wind"),
         "Ctrl+U", PowerStep::Kind::Resource},
        {QT_TR_NOOP("End Condition"), QT_TR_NOOP("Add an End Condition for the effects listed above"),
         "Ctrl+E", PowerStep::Kind::EndCondition},
    };
    // A grid of four columns, fewer where the width runs out.
    auto *grid = new FlowLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setUniformWidth(true);
    grid->setMaximumColumns(4);
    for (const AddButton &entry : buttons) {
        QToolButton *button = shortcutButton(tr(entry.text), tr(entry.toolTip),
                                             QString::fromLatin1(entry.keys));
        button->setFocusPolicy(Qt::NoFocus);
        // The kind is copied into the lambda, so each button keeps its own.
        const PowerStep::Kind kind = entry.kind;
        connect(button, &QToolButton::clicked, this, [this, kind] { addStep(kind); });
        grid->addWidget(button);
    }
    return layoutWidget(grid);
}

// Builds the scroll area and step list of one result list and files both under the list's index.
// The name serves as the style sheet's selector, so the background reaches the area alone and not
// the widgets inside it.
void PowerWidget::addPage(List list, const QString &name, const QString &title)
{
    auto *area = new ResizableScrollArea(false, true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setObjectName(name);
    const PowerStepList &steps = m_power->program.stepList(list);
    // The count is the index the next step would have, so the space below the steps continues the
    // stripes: after three steps, coloured as 0, 1 and 2, the area takes the colour of 3.
    area->setStyleSheet(QStringLiteral("#%1 { background-color: %2 }")
                            .arg(name, stripeColour(steps.count())));
    auto *stepList = new StepListWidget(steps, m_header ? m_header->creatures() : nullptr);
    connect(stepList, &StepListWidget::doPowerStepUp, this, &PowerWidget::powerStepUp);
    connect(stepList, &StepListWidget::doPowerStepDown, this, &PowerWidget::powerStepDown);
    connect(stepList, &StepListWidget::doDeletePowerStep, this, &PowerWidget::powerDeleteStep);
    connect(stepList, &StepListWidget::doUpdatePowerStep, this, &PowerWidget::powerUpdateStep);
    area->setWidget(stepList);
    m_tabs->addTab(area, title);
    m_areas[size_t(list)] = area;
    m_stepLists[size_t(list)] = stepList;
}

// Takes in the editors of all three lists, including those on tabs that are not shown.
void PowerWidget::addToTabHandler(TabHandler *handler)
{
    for (const StepListWidget *stepList : m_stepLists) {
        for (StepEditor *editor : stepList->editors())
            editor->addToTabHandler(handler);
    }
}

void PowerWidget::addStages(PowerStages *stages, List list)
{
    for (StepEditor *editor : m_stepLists[size_t(list)]->editors())
        editor->addStages(stages);
}

// QScrollBar clamps a value to the range it has at the moment of the call, so both a stored
// position and the maximum that stands for -1 depend on how far the contents have been laid out by
// then.
void PowerWidget::setScrollPositions(int hitScroll, int missScroll, int effectScroll)
{
    const int positions[] = {hitScroll, missScroll, effectScroll};
    for (int list = 0; list < PowerProgram::ListCount; ++list) {
        QScrollBar *bar = m_areas[list]->verticalScrollBar();
        bar->setValue(positions[list] == -1 ? bar->maximum() : positions[list]);
    }
}

int PowerWidget::scrollPosition(List list) const
{
    return m_areas[size_t(list)]->verticalScrollBar()->value();
}

// The title and header text are shown as the creature panels show them; flavour and description
// come from stat blocks and are filtered the same way.
void PowerWidget::updateTitle()
{
    QString html = m_power->titleHtml(false);
    // An empty flavour is left out altogether, as its line break alone would leave a gap under the
    // title.
    if (!m_power->current.flavor.isEmpty())
        html += QStringLiteral("<br><i>%1</i>").arg(inlineHtml(m_power->current.flavor));
    for (const QString &line : m_power->current.description)
        html += QStringLiteral("<br>") + inlineHtml(line);
    m_titleLabel->setText(html);
}

bool PowerWidget::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers != Qt::ControlModifier || key != Qt::Key_I)
        return false;
    // Wraps round: with three tabs, index 2 gives (2 + 1) % 3 = 0, back to Hit. The change of
    // index emits currentChanged, through which the owner hears of it.
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % m_tabs->count());
    return true;
}

// The areas are fitted first, so that sizeHint() is asked only when the pages have their new
// sizes.
void PowerWidget::fitAreas()
{
    for (ResizableScrollArea *area : m_areas)
        area->fitWidgetToHint();
    resize(sizeHint());
}

QTabWidget *PowerWidget::tabWidget() const
{
    return m_tabs;
}

// Searches the lists of all tabs, not just the one shown, and stops at the first match.
void PowerWidget::focusStep(PowerStep *step)
{
    for (const StepListWidget *stepList : m_stepLists) {
        if (StepEditor *editor = stepList->editorOf(step)) {
            editor->setFocus();
            return;
        }
    }
}

// The tab widget's own hint only grows, so the editor keeps the largest size it has needed.
QSize PowerWidget::sizeHint() const
{
    const QSize plain = QWidget::sizeHint();
    // Keeps the room around the tabs and swaps their present size for their hint. At 600 x 500
    // with tabs of 580 x 300 and a hint of 580 x 420, this gives 600 x 620.
    const QSize grown = size() - m_tabs->size() + m_tabs->sizeHint();
    return plain.expandedTo(grown);
}

// The tab widget has already switched when this runs, so the focus asked for is the first step of
// the newly shown list. The last argument, keep, tells the owner that the program is unchanged and
// the widget can stay.
void PowerWidget::hitAndMissChanged()
{
    m_owner->rebuildPowerWidget(m_power->program.step(0, shownList()), m_tabs->currentIndex(),
                                scrollPosition(List::Hit), scrollPosition(List::Miss),
                                scrollPosition(List::Effect), false, true);
}

void PowerWidget::powerStepUp(PowerStep *step)
{
    m_power->program.moveStepUp(step);
    requestRebuild(step, false);
}

void PowerWidget::powerStepDown(PowerStep *step)
{
    m_power->program.moveStepDown(step);
    requestRebuild(step, false);
}

// The deleted step must not be handed on as the focus, hence the null.
void PowerWidget::powerDeleteStep(PowerStep *step)
{
    m_power->program.deleteStep(step);
    requestRebuild(nullptr, false);
}

// No rebuild here: the list's structure is the same, and replacing the editors would interrupt the
// input in progress.
void PowerWidget::powerUpdateStep(PowerStep *step)
{
    m_owner->powerStepChanged(step);
}

// The new step goes to the list of the shown tab, which is scrolled to its end to bring the step
// into view.
void PowerWidget::addStep(PowerStep::Kind kind)
{
    PowerStep *step = m_power->program.addStep(kind, shownList());
    requestRebuild(step, true);
}

// The tabs are the lists, in their order.
List PowerWidget::shownList() const
{
    // An index that has no list counts as Hit, so callers need not handle an empty result.
    return PowerProgram::listAt(m_tabs->currentIndex()).value_or(List::Hit);
}

// The owner may replace this widget in answer to the call, so callers make it their last action,
// after the program has been changed.
void PowerWidget::requestRebuild(PowerStep *focus, bool scrollShownToEnd)
{
    int positions[] = {scrollPosition(List::Hit), scrollPosition(List::Miss),
                       scrollPosition(List::Effect)};
    // Only the shown list moves: on Miss, positions 0, 40 and 10 become 0, -1 and 10.
    if (scrollShownToEnd)
        positions[size_t(shownList())] = -1;
    m_owner->rebuildPowerWidget(focus, m_tabs->currentIndex(), positions[0], positions[1],
                                positions[2], false, false);
}
