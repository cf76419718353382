/*
 * Gathers the clicks of all buttons made by addButton() into one signal that names the button.
 */
#include "widgets/buttonrow.h"

#include "widgets/flowlayout.h"

#include <QPushButton>

ButtonRow::ButtonRow(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new FlowLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignRight);
}

QPushButton *ButtonRow::addButton(const QString &text)
{
    // Needs no parent here: adding it to the layout makes it the row's child.
    auto *button = new QPushButton(text);
    layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, button] { emit doClicked(button); });
    return button;
}
