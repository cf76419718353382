#pragma once

#include <QString>

class ClickableLabel;
class DynamicLabel;
class QBoxLayout;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The builders that the program's windows, dialogs and editors make their forms with. Every
// widget and layout made here has no parent: the caller hands it to a layout, which reparents
// it. The box builders take up to six widgets in order and skip the null ones.
class WindowsAndDialogs
{
public:
    virtual ~WindowsAndDialogs();

    // No contents margins, default spacing.
    virtual QHBoxLayout *hBox(QWidget *w1, QWidget *w2 = nullptr, QWidget *w3 = nullptr,
                              QWidget *w4 = nullptr, QWidget *w5 = nullptr, QWidget *w6 = nullptr);
    virtual QHBoxLayout *hBoxWithMargin(int margin, QWidget *w1, QWidget *w2 = nullptr);
    // A stretch of factor 2 before and/or after the widgets.
    virtual QBoxLayout *hBoxStretched(bool before, bool after, QWidget *w1, QWidget *w2 = nullptr,
                                      QWidget *w3 = nullptr, QWidget *w4 = nullptr,
                                      QWidget *w5 = nullptr, QWidget *w6 = nullptr);
    virtual QWidget *hBoxWidget(QWidget *w1, QWidget *w2 = nullptr, QWidget *w3 = nullptr,
                                QWidget *w4 = nullptr, QWidget *w5 = nullptr, QWidget *w6 = nullptr);
    virtual QWidget *hBoxWithMarginWidget(int margin, QWidget *w1, QWidget *w2 = nullptr);
    virtual QVBoxLayout *vBox(QWidget *w1, QWidget *w2 = nullptr, QWidget *w3 = nullptr,
                              QWidget *w4 = nullptr, QWidget *w5 = nullptr, QWidget *w6 = nullptr);
    virtual QBoxLayout *vBoxStretched(bool before, bool after, QWidget *w1, QWidget *w2 = nullptr,
                                      QWidget *w3 = nullptr, QWidget *w4 = nullptr,
                                      QWidget *w5 = nullptr, QWidget *w6 = nullptr);
    virtual QWidget *vBoxWidget(QWidget *w1, QWidget *w2 = nullptr, QWidget *w3 = nullptr,
                                QWidget *w4 = nullptr, QWidget *w5 = nullptr, QWidget *w6 = nullptr);
    virtual QWidget *hBoxStretchedWidget(bool before, bool after, QWidget *w1,
                                         QWidget *w2 = nullptr, QWidget *w3 = nullptr,
                                         QWidget *w4 = nullptr, QWidget *w5 = nullptr,
                                         QWidget *w6 = nullptr);
    // A widget without contents margins that takes the layout.
    virtual QWidget *layoutWidget(QLayout *layout);

    // Note the order: maximum first. Without setValue the box keeps Qt's default value.
    virtual QSpinBox *spinBox(int max, int min, int value, bool setValue);
    // Rich text: outside values in the text must be escaped with QString::toHtmlEscaped().
    virtual QLabel *label(const QString &text);
    virtual ClickableLabel *clickableLabel(const QString &pixmapPath, int width, int height,
                                           const QString &toolTip);
    virtual DynamicLabel *dynamicLabel(const QString &text, const QString &hoverText, int value);
    virtual QFrame *line();
    // The height is fixed; the width is at least the width given, and wider when the text shown
    // needs more. A width of 0 leaves the width to the text.
    virtual QToolButton *toolButton(const QString &text, int width, int height,
                                    Qt::ArrowType arrow = Qt::NoArrow);
    // The key sequence's display text follows the text and the tool tip.
    virtual QToolButton *shortcutButton(const QString &text, const QString &toolTip,
                                        const QString &keySequence);

    // Case-insensitive; without a match an editable combo box takes the text into its line
    // edit and any other selects item 0.
    virtual void setComboText(QComboBox *combo, const QString &text);
    virtual QString comboText(QComboBox *combo);
    // The item carrying the value in Qt::UserRole; without one the current item stays.
    virtual void setComboValue(QComboBox *combo, int value);
    // 0 when there is no current item.
    virtual int comboValue(QComboBox *combo);
};
