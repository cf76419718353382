/*
 * Offers the delaying and the readied creatures in one combo box and turns the chosen entry back
 * into a creature. The entries hold text alone, so their order is the link: the constructor adds
 * the delayed list and then the readied one, and selectedCreature() splits the index the same way.
 */
#include "initiative/jumpindialog.h"

#include "model/creature.h"
#include "widgets/dialogbuttonbox.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

JumpInDialog::JumpInDialog(const QList<Creature *> &delayed, const QList<Creature *> &readied)
    : m_delayed(delayed)
    , m_readied(readied)
    , m_choice(new QComboBox)
{
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(tr("<b>Who will Jump in?</b>"));
    question->setTextFormat(Qt::RichText);
    layout->addWidget(question);
    layout->addWidget(m_choice);
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    for (const Creature *creature : m_delayed)
        m_choice->addItem(creature->displayName() + tr(" (Delayed)"));
    for (const Creature *creature : m_readied)
        m_choice->addItem(creature->displayName() + tr(" (Ready'ed)"));
    setWindowTitle(tr("Jump In"));
}

Creature *JumpInDialog::selectedCreature() const
{
    const int index = m_choice->currentIndex();
    if (index < 0)
        return nullptr;
    if (index < m_delayed.count())
        return m_delayed.at(index);
    // With two delayed creatures, entry 3 is the readied creature at 1; value() gives null past
    // the end.
    return m_readied.value(index - m_delayed.count());
}
