/*
 * Keeps an ordered list of fields needing input and moves the keyboard focus along it, wrapping at
 * both ends. The order in which stages are added is the order of the walk, and each takes the tab
 * set last, so setTab() has to come before the stages of that tab. No current stage is stored:
 * every query and move works it out from the focus, the shown tab and the program's steps. The
 * text shown for a stage depends on its kind, its list and its place in the walk.
 */
#include "powereditors/powerstages.h"

#include "powereditors/stepeditor.h"
#include "powers/powerprogram.h"

#include <QCoreApplication>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>

namespace {

// The prompts belong to the power dialog, which shows them.
class StageText
{
    Q_DECLARE_TR_FUNCTIONS(PowerDialog)
};

using List = PowerProgram::List;

// A stage counted on every tab reads as the effect's.
List listOf(const PowerStage &stage)
{
    return PowerProgram::listAt(stage.tab).value_or(List::Effect);
}

} // namespace

// The pointer is kept and read again by find() and stageText(), so the program must live until
// another one is set.
void PowerStages::setProgram(const PowerProgram *program)
{
    m_program = program;
    m_stages.clear();
}

void PowerStages::addStage(StagePicker *picker, QWidget *focus, Kind kind)
{
    PowerStage stage;
    stage.picker = picker;
    stage.focus = focus;
    stage.tab = m_tab;
    stage.kind = kind;
    m_stages.append(stage);
}

// The box serves both as focus target and as the field whose text is selected on arrival.
void PowerStages::addStepStage(StepEditor *step, QSpinBox *box, Kind kind)
{
    PowerStage stage;
    stage.step = step;
    stage.spinBox = box;
    stage.focus = box;
    stage.tab = m_tab;
    stage.kind = kind;
    m_stages.append(stage);
}

StagePrompt PowerStages::current() const
{
    const Position position = find();
    return prompt(position.inStage, position.index);
}

StagePrompt PowerStages::next()
{
    return move(1);
}

StagePrompt PowerStages::previous()
{
    return move(-1);
}

int PowerStages::shownTab() const
{
    return m_tabs ? m_tabs->currentIndex() : 0;
}

bool PowerStages::holdsFocus(const PowerStage &stage, int shown) const
{
    // A stage on a tab that is not shown cannot hold the focus; one for any tab is tested
    // whichever tab is shown.
    if (stage.tab != AnyTab && stage.tab != shown)
        return false;
    if (!stage.focus)
        return false;
    // The whole step editor is asked here, not just the box.
    if (stage.step)
        return stage.step->hasFocus();
    if (stage.picker)
        return stage.picker->containsFocus();
    return stage.focus->hasFocus();
}

// The stage holding the focus; else the first stage of the first list, from the tab shown on,
// that has steps.
PowerStages::Position PowerStages::find() const
{
    const int shown = shownTab();
    for (int index = 0; index < m_stages.size(); ++index) {
        if (holdsFocus(m_stages.at(index), shown))
            return {index, true};
    }
    // With three lists and tab 1 shown, the lists are tried in the order 1, 2, 0. Without a
    // program or any steps, the shown tab stays the choice.
    int list = shown;
    for (int look = 0; look < PowerProgram::ListCount && m_program; ++look) {
        const int candidate = (shown + look) % PowerProgram::ListCount;
        const std::optional<List> candidateList = PowerProgram::listAt(candidate);
        if (candidateList && m_program->stepCount(*candidateList) > 0) {
            list = candidate;
            break;
        }
    }
    for (int index = 0; index < m_stages.size(); ++index) {
        if (m_stages.at(index).tab == list)
            return {index, false};
    }
    return {0, false};
}

bool PowerStages::goTo(const PowerStage &stage)
{
    // The tab is switched first, because a widget on a hidden page is not visible and would fail
    // the next test.
    if (m_tabs && PowerProgram::listAt(stage.tab))
        m_tabs->setCurrentIndex(stage.tab);
    if (!stage.focus || !stage.focus->isVisible() || !stage.focus->isEnabled())
        return false;
    if (stage.picker) {
        const bool pickList = stage.picker->wantsMoreTargets(listOf(stage));
        stage.picker->focusList(pickList);
        stage.picker->selectFirstRowIfNone(pickList);
        return true;
    }
    // With the old amount selected, typing replaces it.
    if (stage.spinBox)
        stage.spinBox->selectAll();
    stage.focus->setFocus(Qt::OtherFocusReason);
    return true;
}

// From a stage to its neighbour in the direction; from outside every stage to the stage found.
// Stages that cannot take the focus are passed over, each at most once.
StagePrompt PowerStages::move(int step)
{
    const int count = int(m_stages.size());
    if (count == 0)
        return prompt(false, 0);
    const Position position = find();
    // Adding count keeps the remainder from going negative: from index 0 of 4, step -1 gives (0 -
    // 1 + 4) % 4 = 3. From outside, the found stage itself is the goal, so it is not skipped.
    int candidate = position.inStage ? (position.index + step + count) % count : position.index;
    for (int attempt = 0; attempt < count; ++attempt) {
        // The stage is copied: going to it may rebuild the list through the tab change.
        const PowerStage stage = m_stages.at(candidate);
        if (goTo(stage))
            break;
        candidate = (candidate + step + count) % count;
    }
    // The tab change may have left a shorter list, so the index is clamped; for an empty list it
    // becomes -1 and prompt() gives its general text.
    return prompt(true, qMin(candidate, int(m_stages.size()) - 1));
}

StagePrompt PowerStages::prompt(bool started, int index) const
{
    const int count = int(m_stages.size());
    // A single stage leaves nothing to walk through, so no count is shown.
    if (count < 2 || index < 0)
        return {StageText::tr("Add conditions and effects"), StageText::tr("Start")};
    QString button = StageText::tr("Next");
    // Of 4 stages, index 1 reads "(2/4)" with Next, and index 3 reads "(4/4)" with Restart, since
    // the next move wraps to the first.
    if (!started)
        button = StageText::tr("Start");
    else if (index == count - 1)
        button = StageText::tr("Restart");
    return {QStringLiteral("%1 (%2/%3)").arg(stageText(m_stages.at(index))).arg(index + 1).arg(count),
            button};
}

QString PowerStages::stageText(const PowerStage &stage) const
{
    const bool fromTargets = stage.picker && stage.picker->picksMissedFromTargets();
    const bool missSteps = m_program && m_program->stepCount(List::Miss) > 0;
    const List list = listOf(stage);
    switch (stage.kind) {
    case Kind::Done:
        return StageText::tr("You're done, hit ENTER");
    case Kind::HitTargets:
        // The attack's targets are asked for only when the missed are picked from them and there
        // are miss steps; otherwise those picked are simply the ones hit.
        return fromTargets && missSteps ? StageText::tr("Select targets of attack")
                                        : StageText::tr("Select creatures hit");
    case Kind::MissTargets:
        return fromTargets ? StageText::tr("Select targets missed")
                           : StageText::tr("Select creatures missed");
    case Kind::EffectTargets:
        return StageText::tr("Select effected creatures");
    case Kind::DamagePerTarget:
        switch (list) {
        case List::Hit:
            return StageText::tr("Enter hit damage/target");
        case List::Miss:
            return StageText::tr("Enter miss damage/target");
        case List::Effect:
            return StageText::tr("Enter effect damage/target");
        }
        break;
    case Kind::Damage:
        switch (list) {
        case List::Hit:
            return StageText::tr("Enter hit damage");
        case List::Miss:
            return StageText::tr("Enter miss damage");
        case List::Effect:
            return StageText::tr("Enter effect damage");
        }
        break;
    case Kind::Healing:
        // Hit and miss share the general wording.
        return list == List::Effect ? StageText::tr("Enter effect healing")
                                    : StageText::tr("Enter healing amount");
    }
    return QString();
}
