/*
 * Builds the boxes, labels, buttons and other small widgets that forms are made of, and reads and
 * sets combo boxes. The box builders stack on each other: a plain box is filled by a shared
 * helper, the stretched variants add stretches to it, and the widget variants wrap the finished
 * layout in a widget. They call one another through virtual methods, so an override of a basic
 * builder also changes those built on it.
 */
#include "widgets/windowsanddialogs.h"

#include "widgets/clickablelabel.h"
#include "widgets/dynamiclabel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace {

// Clears the margins on each call, so a caller that wants margins sets them afterwards. Null
// entries stand for the unused default arguments of the builders.
void addWidgets(QBoxLayout *layout, std::initializer_list<QWidget *> widgets)
{
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets) {
        if (widget)
            layout->addWidget(widget);
    }
}

// A stretch before the widgets pushes them to the end, one after them keeps them at the start, and
// both together centre them.
void addStretches(QBoxLayout *layout, bool before, bool after)
{
    if (before)
        layout->insertStretch(0, 2);
    if (after)
        layout->addStretch(2);
}

// A button as wide as the width it was made with, or as its text needs in the language in use
// when that is more: a translation never cuts the text short. A button that shows only its
// arrow or icon keeps the width.
class MinimumWidthToolButton : public QToolButton
{
public:
    explicit MinimumWidthToolButton(int width) : m_width(width)
    {
        // With a fixed policy a layout takes the size hint as the size to give, so the width
        // worked out in sizeHint() takes effect.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        QSize hint = QToolButton::sizeHint();
        // Made with a width of 40, a button whose text needs 65 gets 65 and one whose text needs
        // 30 gets 40; with only an arrow or icon it gets 40 in both cases.
        hint.setWidth(showsText() ? std::max(m_width, hint.width()) : m_width);
        return hint;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    // Without an icon and an arrow, Qt shows the text whatever the style says.
    bool showsText() const
    {
        return toolButtonStyle() != Qt::ToolButtonIconOnly
            || (icon().isNull() && arrowType() == Qt::NoArrow);
    }

    int m_width;
};

} // namespace

WindowsAndDialogs::~WindowsAndDialogs() = default;

QHBoxLayout *WindowsAndDialogs::hBox(QWidget *w1, QWidget *w2, QWidget *w3, QWidget *w4,
                                     QWidget *w5, QWidget *w6)
{
    auto *layout = new QHBoxLayout;
    addWidgets(layout, {w1, w2, w3, w4, w5, w6});
    return layout;
}

QHBoxLayout *WindowsAndDialogs::hBoxWithMargin(int margin, QWidget *w1, QWidget *w2)
{
    auto *layout = new QHBoxLayout;
    addWidgets(layout, {w1, w2});
    // This has to follow addWidgets(), which sets the margins to 0.
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

QBoxLayout *WindowsAndDialogs::hBoxStretched(bool before, bool after, QWidget *w1, QWidget *w2,
                                             QWidget *w3, QWidget *w4, QWidget *w5, QWidget *w6)
{
    QBoxLayout *layout = hBox(w1, w2, w3, w4, w5, w6);
    addStretches(layout, before, after);
    return layout;
}

QWidget *WindowsAndDialogs::hBoxWidget(QWidget *w1, QWidget *w2, QWidget *w3, QWidget *w4,
                                       QWidget *w5, QWidget *w6)
{
    return layoutWidget(hBox(w1, w2, w3, w4, w5, w6));
}

QWidget *WindowsAndDialogs::hBoxWithMarginWidget(int margin, QWidget *w1, QWidget *w2)
{
    return layoutWidget(hBoxWithMargin(margin, w1, w2));
}

QVBoxLayout *WindowsAndDialogs::vBox(QWidget *w1, QWidget *w2, QWidget *w3, QWidget *w4,
                                     QWidget *w5, QWidget *w6)
{
    auto *layout = new QVBoxLayout;
    addWidgets(layout, {w1, w2, w3, w4, w5, w6});
    return layout;
}

QBoxLayout *WindowsAndDialogs::vBoxStretched(bool before, bool after, QWidget *w1, QWidget *w2,
                                             QWidget *w3, QWidget *w4, QWidget *w5, QWidget *w6)
{
    QBoxLayout *layout = vBox(w1, w2, w3, w4, w5, w6);
    addStretches(layout, before, after);
    return layout;
}

QWidget *WindowsAndDialogs::vBoxWidget(QWidget *w1, QWidget *w2, QWidget *w3, QWidget *w4,
                                       QWidget *w5, QWidget *w6)
{
    return layoutWidget(vBox(w1, w2, w3, w4, w5, w6));
}

QWidget *WindowsAndDialogs::hBoxStretchedWidget(bool before, bool after, QWidget *w1, QWidget *w2,
                                                QWidget *w3, QWidget *w4, QWidget *w5, QWidget *w6)
{
    return layoutWidget(hBoxStretched(before, after, w1, w2, w3, w4, w5, w6));
}

QWidget *WindowsAndDialogs::layoutWidget(QLayout *layout)
{
    auto *widget = new QWidget;
    widget->setContentsMargins(0, 0, 0, 0);
    // The widget takes ownership of the layout, and the widgets already in the layout become
    // children of this widget.
    widget->setLayout(layout);
    return widget;
}

QSpinBox *WindowsAndDialogs::spinBox(int max, int min, int value, bool setValue)
{
    auto *box = new QSpinBox;
    // The range comes before the value, because setValue() clamps to the range in force: with Qt's
    // default of 0 to 99 a value of 150 would end up as 99.
    box->setRange(min, max);
    if (setValue) {
        box->setValue(value);
        // With the number selected, the first digit typed replaces it.
        box->selectAll();
    }
    return box;
}

QLabel *WindowsAndDialogs::label(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::RichText);
    // The label may shrink below its size hint in width but does not grow beyond it, so spare room
    // goes to its neighbours.
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return label;
}

ClickableLabel *WindowsAndDialogs::clickableLabel(const QString &pixmapPath, int width, int height,
                                                  const QString &toolTip)
{
    auto *label = new ClickableLabel;
    // Equal minimum and maximum sizes fix the label's size, whatever the size of the pixmap.
    label->setMinimumSize(width, height);
    label->setMaximumSize(width, height);
    label->setToolTip(toolTip);
    label->setPixmap(QPixmap(pixmapPath));
    return label;
}

DynamicLabel *WindowsAndDialogs::dynamicLabel(const QString &text, const QString &hoverText,
                                              int value)
{
    auto *label = new DynamicLabel(text, hoverText, value);
    label->setTextFormat(Qt::RichText);
    label->setContentsMargins(0, 0, 0, 0);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("QLabel { padding: 0px }"));
    return label;
}

QFrame *WindowsAndDialogs::line()
{
    auto *frame = new QFrame;
    frame->setLineWidth(2);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QToolButton *WindowsAndDialogs::toolButton(const QString &text, int width, int height,
                                           Qt::ArrowType arrow)
{
    // Only a width other than 0 needs the subclass; a plain button already follows its text.
    QToolButton *button = width != 0 ? new MinimumWidthToolButton(width) : new QToolButton;
    button->setText(text);
    button->setMinimumSize(width, height);
    button->setMaximumHeight(height);
    button->setArrowType(arrow);
    return button;
}

QToolButton *WindowsAndDialogs::shortcutButton(const QString &text, const QString &toolTip,
                                               const QString &keySequence)
{
    const QKeySequence sequence(keySequence);
    const QString suffix = QStringLiteral(" %1").arg(sequence.toString(QKeySequence::NativeText));
    auto *button = new QToolButton;
    button->setText(text + suffix);
    // The shortcut is set after the text, because setText() replaces a button's shortcut with the
    // one its text defines, or clears it when there is none.
    button->setShortcut(sequence);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    button->setToolTip(toolTip + suffix);
    return button;
}

void WindowsAndDialogs::setComboText(QComboBox *combo, const QString &text)
{
    // The index is -1 when no item matches, and the fallbacks below then apply.
    const int index = combo->findText(text, Qt::MatchFixedString);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(0);
}

QString WindowsAndDialogs::comboText(QComboBox *combo)
{
    // Without a current item the index is -1 and the text is empty.
    return combo->itemText(combo->currentIndex());
}

void WindowsAndDialogs::setComboValue(QComboBox *combo, int value)
{
    for (int index = 0; index < combo->count(); ++index) {
        // The first match wins. Data that is missing or no number converts to 0, so looking for 0
        // also finds an item without data.
        if (combo->itemData(index).toInt() == value) {
            combo->setCurrentIndex(index);
            return;
        }
    }
}

int WindowsAndDialogs::comboValue(QComboBox *combo)
{
    return combo->currentData().toInt();
}
