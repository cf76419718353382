#include "widgets/checkboxlabel.h"

#include <QCheckBox>
#include <QEvent>

CheckboxLabel::CheckboxLabel(const QString &text, QWidget *parent)
    : CheckboxLabel(new QCheckBox, text, parent)
{
}

CheckboxLabel::CheckboxLabel(QCheckBox *checkBox, const QString &text, QWidget *parent)
    : QLabel(text, parent), m_checkBox(checkBox)
{
}

void CheckboxLabel::setToolTip(const QString &text)
{
    QLabel::setToolTip(text);
    m_checkBox->setToolTip(text);
}

// A press on a label of a disabled check box is still consumed, so it reaches no parent.
bool CheckboxLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return handled;
    event->accept();
    if (m_checkBox->isEnabled()) {
        m_checkBox->setChecked(!m_checkBox->isChecked());
        emit clicked(m_checkBox->isChecked());
    }
    return true;
}
