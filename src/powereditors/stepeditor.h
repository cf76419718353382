#pragma once

#include "powereditors/effectinterface.h"
#include "powers/powerstep.h"
#include "widgets/windowsanddialogs.h"

#include <QObject>
#include <QPointer>
#include <QString>

class EffectCreatures;
class IconButton;
class PowerStages;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class QWidget;
class TabHandler;

// The editor of one power step inside the power editor: a header row with the step's title and
// its move and remove buttons, then the step's own controls. The editor is made anew whenever
// the power editor is rebuilt; the list widget showing it relays its signals and answers the
// first three by changing the program.
class StepEditor : public QObject, public EffectInterface, public WindowsAndDialogs
{
    Q_OBJECT

public:
    explicit StepEditor(PowerStep *step, QObject *parent = nullptr);

    // Null once the step is gone.
    PowerStep *step() const { return m_step; }

    // The header row on top, the step's controls below. A step without an editor of its own
    // shows the header row alone, titled with its kind word, so that it can still be moved and
    // removed.
    virtual QLayout *createWidgets(EffectCreatures *creatures);
    // Puts the focus on the step's main input.
    virtual void setFocus() {}
    // Registers the step's inputs for moving through them with Tab.
    virtual void addToTabHandler(TabHandler *) {}
    // Adds the step's inputs that need an entry to the power dialog's walk through them.
    virtual void addStages(PowerStages *) {}
    virtual bool hasFocus() const { return false; }

    void effectChanged(EffectPart part) override;

    IconButton *upButton() const { return m_upButton; }
    IconButton *downButton() const { return m_downButton; }

signals:
    void doPowerStepUp(PowerStep *step);
    void doPowerStepDown(PowerStep *step);
    void doDeletePowerStep(PowerStep *step);
    void doUpdatePowerStep(PowerStep *step);

protected:
    // The editor's layout, holding so far the header row every step editor starts with.
    QVBoxLayout *headedLayout(const QString &title);
    // A row for the step's own controls.
    static QHBoxLayout *controlRow();

private slots:
    void upClicked();
    void downClicked();
    void deleteClicked();

private:
    QWidget *createFrame(const QString &title);

    QPointer<PowerStep> m_step;
    IconButton *m_upButton = nullptr;
    IconButton *m_downButton = nullptr;
};
