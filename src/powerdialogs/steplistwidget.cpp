/*
 * Lays out one editor per step in a striped column and relays each editor's signals as its own, so
 * that the holder connects to the list and not to every editor. The editors are made once, in the
 * constructor; a changed program needs a new list widget.
 */
#include "powerdialogs/steplistwidget.h"

#include "powereditors/stepeditor.h"
#include "powereditors/stepeditorfactory.h"
#include "powers/powerprogram.h"
#include "widgets/iconbutton.h"

#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>

namespace {

QFrame *stepFrame(int index, QLayout *layout)
{
    auto *frame = new QFrame;
    frame->setContentsMargins(6, 4, 6, 4);
    frame->setLayout(layout);
    // The leading dot limits the rule to plain QFrame objects. Without it, subclasses such as
    // QLabel inside the step would take the stripe and padding too.
    frame->setStyleSheet(QStringLiteral(".QFrame { background-color: %1; color: #000000; "
                                        "padding-left: 0px; padding-right: 0px; "
                                        "padding-top: 0px; padding-bottom: 0px }")
                             .arg(stripeColour(index)));
    return frame;
}

} // namespace

QString stripeColour(int n)
{
    return n % 2 == 1 ? QStringLiteral("#eef3fe") : QStringLiteral("#fcfcfc");
}

StepListWidget::StepListWidget(const PowerStepList &steps, EffectCreatures *creatures)
{
    setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int index = 0; index < steps.count(); ++index) {
        PowerStep *step = steps.at(index);
        // The first null step ends the column, so m_editors can be shorter than the list.
        if (!step)
            break;
        StepEditor *editor = createStepEditor(step, this);
        connect(editor, &StepEditor::doPowerStepUp, this, &StepListWidget::doPowerStepUp);
        connect(editor, &StepEditor::doPowerStepDown, this, &StepListWidget::doPowerStepDown);
        connect(editor, &StepEditor::doDeletePowerStep, this, &StepListWidget::doDeletePowerStep);
        connect(editor, &StepEditor::doUpdatePowerStep, this, &StepListWidget::doUpdatePowerStep);
        column->addWidget(stepFrame(index, editor->createWidgets(creatures)));
        m_editors << editor;
    }
    if (!m_editors.isEmpty()) {
        // The first step cannot go up nor the last one down. A single step is both and loses both
        // buttons.
        m_editors.first()->upButton()->setEnabled(false);
        m_editors.last()->downButton()->setEnabled(false);
    }
    column->addStretch();
    setObjectName(QStringLiteral("panel"));
    // Gives the space below the editors the stripe that would come next.
    setStyleSheet(QStringLiteral("#panel { background-color: %1 }").arg(stripeColour(int(m_editors.size()))));
}

// Compares by address; null when no editor here holds the step.
StepEditor *StepListWidget::editorOf(const PowerStep *step) const
{
    for (StepEditor *editor : m_editors) {
        if (editor->step() == step)
            return editor;
    }
    return nullptr;
}
