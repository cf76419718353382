/*
 * Asks in one blocking call how much of a single tick applies to a creature. The base class's
 * beginFrame fills the top two grid rows with the heading and the note, the effect and its amount
 * box go in the third, and endFrame adds the buttons and installs the layout. Since the layout is
 * installed during the call, one object serves one question.
 */
#include "turnflow/applydialog.h"

#include "model/creature.h"
#include "model/effect.h"
#include "widgets/dialogbuttonbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// The box always holds the effect's own amount, and more than any tick seen at the table.
constexpr int LeastMaximumAmount = 999;

} // namespace

ApplyDialog::ApplyDialog() = default;

int ApplyDialog::askAmount(Creature *creature, Effect *effect)
{
    const bool ongoing = effect->kind() == EffectKind::OngoingDamage;
    const QString kindWord = ongoing ? tr("ongoing damage") : tr("regeneration");
    QString boxText = tr("<p>Click yes below, if the %1 should be applied. The amount to be "
                         "applied can be changed.")
                          .arg(kindWord);
    // Only ongoing damage looks up resistances; for regeneration the string stays empty, which
    // also drops the note below.
    const QString resistances = ongoing ? creature->resistancesHtml(false, true) : QString();
    if (!resistances.isEmpty())
        boxText += tr("<p><b>Note</b>, the following adjustments may apply: %1.").arg(resistances);
    QGridLayout *grid =
        beginFrame(2,
                   tr("Apply %1 to <b>%2</b>:").arg(kindWord, creature->displayName().toHtmlEscaped()),
                   tr("Adjustments"), note(boxText));

    QLabel *description = entryLabel({EffectEntry::Single, 0, {effect}}, QString());
    description->setToolTip(tr("This is the effect that will be applied"));
    grid->addWidget(description, 2, 0);
    // The upper bound grows with the effect: an amount of 5 gives 999, one of 1200 gives 1200, so
    // the spin box does not clamp it.
    m_amountBox = spinBox(std::max(LeastMaximumAmount, effect->value()), 0, effect->value(), true);
    m_amountBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_amountBox->setToolTip(tr("Adjust the %1 amount if required").arg(kindWord));
    grid->addWidget(m_amountBox, 2, 1);

    DialogButtonBox *buttons =
        endFrame(grid, 2, true, ongoing ? tr("Ongoing Damage") : tr("Regeneration"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Yes"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("No"));
    m_amountBox->setFocus(Qt::OtherFocusReason);

    // Yes with the box at 0 also returns 0, so a caller cannot tell it from No.
    return exec() == QDialog::Accepted ? m_amountBox->value() : 0;
}
