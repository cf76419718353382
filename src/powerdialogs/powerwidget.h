#pragma once

#include "powers/powerprogram.h"
#include "widgets/windowsanddialogs.h"

#include <QWidget>

class CreaturePower;
class EffectCreaturesHeader;
class PowerEditInterface;
class PowerStages;
class QLabel;
class QTabWidget;
class QToolButton;
class ResizableScrollArea;
class ScalingTabWidget;
class StepListWidget;
class TabHandler;

// The editor of a power's program: the power's title, flavour and description with its Edit and
// Delete buttons, the Hit, Miss and Effect tabs each showing the editors of one result list's
// steps, and the buttons that add a step to the list of the tab shown. It changes the power's
// program in place; after a step is added, moved or deleted and after a change of tab it asks
// its owner to rebuild it, and it tells the owner of every value changed inside a step.
class PowerWidget : public QWidget, public WindowsAndDialogs
{
    Q_OBJECT

public:
    // owner and power must outlive the widget; header, which makes the Edit and Delete buttons
    // and holds the creatures the steps read, may be null.
    PowerWidget(PowerEditInterface *owner, EffectCreaturesHeader *header, CreaturePower *power,
                bool isAction, int tab, int hitScroll, int missScroll, int effectScroll);
    ~PowerWidget() override;

    // Every step's inputs, Hit, Miss and Effect in list order, move with Tab.
    void addToTabHandler(TabHandler *handler);
    // The steps of the list add the inputs that the stage walk visits.
    void addStages(PowerStages *stages, PowerProgram::List list);
    // -1 scrolls to the end.
    void setScrollPositions(int hitScroll, int missScroll, int effectScroll);
    void updateTitle();
    // Ctrl+I shows the next tab; true when the key was taken.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void fitAreas();
    QTabWidget *tabWidget() const;
    // Puts the focus into the step's editor; nothing for a step not shown here.
    void focusStep(PowerStep *step);
    // The vertical scroll position of the list's tab.
    int scrollPosition(PowerProgram::List list) const;

    QSize sizeHint() const override;

private slots:
    void hitAndMissChanged();
    void powerStepUp(PowerStep *step);
    void powerStepDown(PowerStep *step);
    void powerDeleteStep(PowerStep *step);
    void powerUpdateStep(PowerStep *step);

private:
    QWidget *createTitleBox(EffectCreaturesHeader *header, bool isAction);
    QWidget *createButtonGrid();
    void addPage(PowerProgram::List list, const QString &name, const QString &title);
    void addStep(PowerStep::Kind kind);
    PowerProgram::List shownList() const;
    // After a structural change: the shown tab, focus on the step.
    void requestRebuild(PowerStep *focus, bool scrollShownToEnd);

    PowerEditInterface *m_owner;
    EffectCreaturesHeader *m_header;
    CreaturePower *m_power;
    QLabel *m_titleLabel = nullptr;
    ScalingTabWidget *m_tabs = nullptr;
    ResizableScrollArea *m_areas[3] = {};
    StepListWidget *m_stepLists[3] = {};
};
