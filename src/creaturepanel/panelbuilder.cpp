#include "creaturepanel/panelbuilder.h"

#include "core/textutil.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int BulletWidth = 15;
constexpr int WidgetSpacing = 3;

// The frame's padding applies to the labels inside too (a label is a frame): they cancel it.
const QString LabelStyleSheet = QStringLiteral("QLabel { padding: 0px }");

QHBoxLayout *rowBox(QFrame *frame)
{
    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return box;
}

} // namespace

PanelBuilder::PanelBuilder(QVBoxLayout *rows)
    : m_rows(rows)
{
}

QFrame *PanelBuilder::rowFrame(PanelElement kind, PanelFlags flags) const
{
    auto *frame = new QFrame;
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setStyleSheet(panelStyleSheet(kind, flags, m_creature));
    return frame;
}

void PanelBuilder::addRow(QWidget *row)
{
    m_rows->addWidget(row);
}

void PanelBuilder::addTextRow(PanelElement kind, PanelFlags flags, const QString &text)
{
    QFrame *frame = rowFrame(kind, flags);
    rowBox(frame)->addWidget(panelLabel(text, true, true));
    addRow(frame);
}

void PanelBuilder::addTwoColumnRow(PanelElement kind, PanelFlags flags, const QString &left,
                                   const QString &right, bool leftWrap, bool rightWrap)
{
    QFrame *frame = rowFrame(kind, flags);
    QHBoxLayout *box = rowBox(frame);
    box->addWidget(panelLabel(left, leftWrap, true), htmlTextLength(left));
    box->addWidget(panelLabel(right, rightWrap, true), htmlTextLength(right),
                   Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
    addRow(frame);
}

void PanelBuilder::addBulletRow(PanelElement kind, PanelFlags flags, bool bullet,
                                const QString &text)
{
    QFrame *frame = rowFrame(kind, flags);
    QHBoxLayout *box = rowBox(frame);
    QLabel *bulletLabel =
        panelLabel(bullet ? QStringLiteral("&diams;") : QString(), true, true, BulletWidth);
    bulletLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    box->addWidget(bulletLabel);
    box->addWidget(panelLabel(text, true, true));
    addRow(frame);
}

void PanelBuilder::addWidgetRow(PanelElement kind, PanelFlags flags, QWidget *first,
                                QWidget *second)
{
    QFrame *frame = rowFrame(kind, flags);
    QHBoxLayout *box = rowBox(frame);
    if (second)
        box->setSpacing(WidgetSpacing);
    box->addWidget(first);
    if (second)
        box->addWidget(second);
    addRow(frame);
}

QLabel *PanelBuilder::panelLabel(const QString &text, bool wordWrap, bool richText, int fixedWidth)
{
    auto *label = new QLabel(text);
    setUpLabel(label, wordWrap, richText);
    if (fixedWidth > 0)
        label->setFixedWidth(fixedWidth);
    return label;
}

void PanelBuilder::setUpLabel(QLabel *label, bool wordWrap, bool richText)
{
    label->setTextFormat(richText ? Qt::RichText : Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
    label->setContentsMargins(0, 0, 0, 0);
    label->setWordWrap(wordWrap);
    label->setStyleSheet(LabelStyleSheet);
}
