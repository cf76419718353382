#pragma once

#include "powers/powerprogram.h"

#include <QList>
#include <QPointer>
#include <QString>

class QSpinBox;
class QTabWidget;
class QWidget;
class StepEditor;

// The target picker as the stage walk sees it.
class StagePicker
{
public:
    virtual bool containsFocus() const = 0;
    // Whether the walk should land on the pick list (more creatures wanted) rather than on the
    // list of those chosen, for the result list.
    virtual bool wantsMoreTargets(PowerProgram::List list) = 0;
    virtual void focusList(bool pickList) = 0;
    virtual void selectFirstRowIfNone(bool pickList) = 0;
    // Whether the creatures missed are picked from those hit.
    virtual bool picksMissedFromTargets() const = 0;

protected:
    ~StagePicker() = default;
};

// What a stage asks for; it picks the prompt.
enum class StageKind { Done, HitTargets, MissTargets, EffectTargets, DamagePerTarget, Damage, Healing };

// One field of the power dialog that still needs input: whose it is, where the focus goes for
// it and which tab shows it.
struct PowerStage
{
    QPointer<StepEditor> step;
    StagePicker *picker = nullptr;
    QPointer<QSpinBox> spinBox;
    // Null once the widget is gone; a picker's stage goes with its pick list.
    QPointer<QWidget> focus;
    int tab = 3;
    StageKind kind = StageKind::Done;
};

// What the stage walk shows: the prompt line and the label of the GO button.
struct StagePrompt
{
    QString prompt;
    QString button;
};

// The walk through the fields that need input when a power is used: the creatures each result
// reaches, the damage and healing amounts, and last the OK button. Ctrl+G moves to the next
// stage, Ctrl+Shift+G to the previous one; every move starts from the widget holding the focus.
class PowerStages
{
public:
    using Kind = StageKind;
    // The tab of a stage that counts on every tab.
    static constexpr int AnyTab = 3;

    // Removes every stage; the tab stays.
    void setProgram(const PowerProgram *program);
    void setTabWidget(QTabWidget *tabs) { m_tabs = tabs; }
    // The tab that the stages added next belong to.
    void setTab(int tab) { m_tab = tab; }
    int tab() const { return m_tab; }

    void addStage(StagePicker *picker, QWidget *focus, Kind kind);
    void addStepStage(StepEditor *step, QSpinBox *box, Kind kind);
    QList<PowerStage> stages() const { return m_stages; }

    StagePrompt current() const;
    StagePrompt next();
    StagePrompt previous();

private:
    struct Position
    {
        int index = 0;
        bool inStage = false;
    };

    int shownTab() const;
    bool holdsFocus(const PowerStage &stage, int shown) const;
    Position find() const;
    bool goTo(const PowerStage &stage);
    StagePrompt move(int step);
    StagePrompt prompt(bool started, int index) const;
    QString stageText(const PowerStage &stage) const;

    const PowerProgram *m_program = nullptr;
    QTabWidget *m_tabs = nullptr;
    QList<PowerStage> m_stages;
    int m_tab = AnyTab;
};
