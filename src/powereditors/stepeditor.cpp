/*
 * Builds the header row with a step's title and its up, down and remove buttons, and turns clicks
 * and input changes into signals that carry the step. createWidgets() reaches createFrame()
 * through headedLayout(), and further controls can be added to the returned layout below that row.
 * The step itself is not changed here; that is left to the receivers of the signals. It is held by
 * a guarded pointer, so once the step is deleted no signal is sent for it.
 */
#include "powereditors/stepeditor.h"

#include "powers/powerstepfactory.h"
#include "widgets/iconbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int ButtonSize = 14;

// The header row's texts belong to the steps' translation context.
class FrameText
{
    Q_DECLARE_TR_FUNCTIONS(PowerStep)
};

IconButton *frameButton(const QString &image, const QString &toolTip)
{
    auto *button = new IconButton(image, ButtonSize, ButtonSize, toolTip);
    // Clicking a header button leaves the keyboard focus where it is, for instance in an input of
    // the step.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

StepEditor::StepEditor(PowerStep *step, QObject *parent)
    : QObject(parent), m_step(step)
{
}

QLayout *StepEditor::createWidgets(EffectCreatures *)
{
    // Without a step the word stays null, from which fromLatin1() makes an empty title.
    const char *word = m_step ? stepKindWord(m_step->kind()) : nullptr;
    return headedLayout(QString::fromLatin1(word));
}

void StepEditor::effectChanged(EffectPart)
{
    if (m_step)
        emit doUpdatePowerStep(m_step);
}

QVBoxLayout *StepEditor::headedLayout(const QString &title)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createFrame(title));
    return layout;
}

QHBoxLayout *StepEditor::controlRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    return row;
}

QWidget *StepEditor::createFrame(const QString &title)
{
    // Kept in members for upButton() and downButton(), which return null until a header row has
    // been built.
    m_upButton = frameButton(QStringLiteral(":/images/up16.png"), FrameText::tr("Move effect up"));
    m_downButton = frameButton(QStringLiteral(":/images/down16.png"),
                               FrameText::tr("Move effect down"));
    IconButton *removeButton = frameButton(QStringLiteral(":/images/x16.png"),
                                           FrameText::tr("Remove effect"));
    connect(m_upButton, &IconButton::clicked, this, &StepEditor::upClicked);
    connect(m_downButton, &IconButton::clicked, this, &StepEditor::downClicked);
    connect(removeButton, &IconButton::clicked, this, &StepEditor::deleteClicked);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    // The title is put into markup, so a "<" or "&" in it has to be escaped to show as itself.
    row->addWidget(label(QStringLiteral("<font size=-1>%1</font>").arg(title.toHtmlEscaped())));
    row->addStretch(100);
    row->addWidget(m_upButton);
    row->addWidget(m_downButton);
    row->addWidget(removeButton);
    return layoutWidget(row);
}

void StepEditor::upClicked()
{
    if (m_step)
        emit doPowerStepUp(m_step);
}

void StepEditor::downClicked()
{
    if (m_step)
        emit doPowerStepDown(m_step);
}

void StepEditor::deleteClicked()
{
    if (m_step)
        emit doDeletePowerStep(m_step);
}
