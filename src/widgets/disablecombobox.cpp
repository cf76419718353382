/*
 * Keeps a set of disabled positions beside the items and greys those items, without taking them
 * out of the choice. The set holds positions rather than values, so the model's row signals
 * renumber it, while the value methods first look up a position through indexOfValue() and work on
 * that. Painting and the tool tip share shownText(), so both agree on whether the text was cut.
 * Key presses and focus changes go to the keyboard interface, which may be null from the start or
 * dropped later through clearInterface().
 */
#include "widgets/disablecombobox.h"

#include "widgets/elidedname.h"

#include <QColor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

DisableComboBox::DisableComboBox(KeyboardInterface *keys)
    : m_keys(keys)
{
    if (m_keys)
        m_keys->addUser(this);
    // These follow the model the box has now, so items must come and go through that model for the
    // set to stay right.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &DisableComboBox::onRowsInserted);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &DisableComboBox::onRowsRemoved);
    connect(model(), &QAbstractItemModel::modelReset, this, &DisableComboBox::onModelReset);
}

DisableComboBox::~DisableComboBox()
{
    // After clearInterface() there is nothing left to sign off from.
    if (m_keys)
        m_keys->removeUser(this);
}

namespace {

QSize boundedToNameRoom(const QWidget *widget, QSize size)
{
    size.setWidth(qMin(size.width(), nameRoom(widget)));
    return size;
}

} // namespace

QSize DisableComboBox::sizeHint() const
{
    return boundedToNameRoom(this, QComboBox::sizeHint());
}

QSize DisableComboBox::minimumSizeHint() const
{
    return boundedToNameRoom(this, QComboBox::minimumSizeHint());
}

QString DisableComboBox::shownText(const QStyleOptionComboBox &option) const
{
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
}

// As the combo box paints itself, with the current text cut to the room there is.
void DisableComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Must come before shownText(), which cuts whatever text the option holds, the placeholder
    // included.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    option.currentText = shownText(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool DisableComboBox::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || isEditable())
        return QComboBox::event(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Equal texts mean that nothing was cut, so the ordinary tool tip handling applies.
    if (shownText(option) == option.currentText)
        return QComboBox::event(event);
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), nameToolTip(currentText()),
                       this);
    return true;
}

void DisableComboBox::clearInterface()
{
    m_keys = nullptr;
}

bool DisableComboBox::isItemEnabled(int index) const
{
    return !m_disabled.contains(index);
}

void DisableComboBox::setItemEnabled(int index, bool enabled)
{
    if (isItemEnabled(index) == enabled)
        return;
    if (enabled) {
        // Without a colour of its own the item takes the palette's text colour again.
        setItemData(index, QVariant(), Qt::ForegroundRole);
        m_disabled.remove(index);
        if (currentIndex() == index)
            setCurrentIndex(0);
        return;
    }
    setItemData(index, QColor(u"grey"), Qt::ForegroundRole);
    m_disabled.insert(index);
}

int DisableComboBox::indexOfValue(int value) const
{
    for (int index = 0; index < count(); ++index) {
        // An item without a code reads as 0 and so matches the value 0; among duplicates the first
        // wins.
        if (itemData(index).toInt() == value)
            return index;
    }
    return -1;
}

bool DisableComboBox::isValueEnabled(int value) const
{
    return isItemEnabled(indexOfValue(value));
}

void DisableComboBox::setValueEnabled(int value, bool enabled)
{
    setItemEnabled(indexOfValue(value), enabled);
}

bool DisableComboBox::setCurrentValue(int value)
{
    const int index = indexOfValue(value);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

int DisableComboBox::currentValue() const
{
    // Also 0 when no item is current, so 0 alone does not prove a choice.
    return currentData().toInt();
}

void DisableComboBox::setValueText(int value, const QString &text)
{
    const int index = indexOfValue(value);
    if (index >= 0)
        setItemText(index, text);
}

void DisableComboBox::setCurrentText(const QString &text)
{
    int emptyIndex = -1;
    for (int index = 0; index < count(); ++index) {
        const QString item = itemText(index);
        if (item == text) {
            setCurrentIndex(index);
            return;
        }
        if (item.isEmpty())
            emptyIndex = index;
    }
    setCurrentIndex(emptyIndex);
}

void DisableComboBox::keyPressEvent(QKeyEvent *event)
{
    // A key that the interface takes does not reach the combo box, so it cannot change the current
    // item.
    if (m_keys && m_keys->keyPressed(event->key(), event->modifiers()))
        return;
    QComboBox::keyPressEvent(event);
}

void DisableComboBox::focusInEvent(QFocusEvent *event)
{
    if (m_keys)
        m_keys->focusChanged(true);
    QComboBox::focusInEvent(event);
}

void DisableComboBox::focusOutEvent(QFocusEvent *event)
{
    if (m_keys)
        m_keys->focusChanged(false);
    QComboBox::focusOutEvent(event);
}

void DisableComboBox::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    // Rows under another parent are not items of this box.
    if (parent != rootModelIndex())
        return;
    const int inserted = last - first + 1;
    QSet<int> shifted;
    // With 1, 3 and 5 disabled, inserting two rows at 3 gives 1, 5 and 7: the item that stood at 3
    // is now at 5.
    for (int index : std::as_const(m_disabled))
        shifted.insert(index >= first ? index + inserted : index);
    m_disabled = shifted;
}

void DisableComboBox::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent != rootModelIndex())
        return;
    const int removed = last - first + 1;
    QSet<int> shifted;
    // Positions inside the removed range go with their items. With 1, 3 and 5 disabled, removing
    // rows 2 to 3 leaves 1 and 3, the latter being the former 5.
    for (int index : std::as_const(m_disabled)) {
        if (index < first)
            shifted.insert(index);
        else if (index > last)
            shifted.insert(index - removed);
    }
    m_disabled = shifted;
}

void DisableComboBox::onModelReset()
{
    // The old positions say nothing about the items of a reset model.
    m_disabled.clear();
}
