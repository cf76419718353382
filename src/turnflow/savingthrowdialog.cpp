/*
 * Rolls a d20 for each entry while the dialog is being built and turns the result into a checkbox
 * that the user can change. The constructor appends one box per entry in list order, so the same
 * index in m_entries and m_checkBoxes means the same row, and savedEntries relies on that. The
 * constructor does not show the dialog: the caller runs it and then reads savedEntries, which
 * looks at the boxes alone and not at whether the dialog was cancelled.
 */
#include "turnflow/savingthrowdialog.h"

#include "core/dice.h"
#include "model/creature.h"
#include "model/effect.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// The row texts and the box's tool tip spell out the 10, so they have to change together with this
// value.
constexpr int SaveTarget = 10;

} // namespace

SavingThrowDialog::SavingThrowDialog(Creature *creature, const QList<EffectEntry> &entries,
                                     bool cancellable)
    : m_entries(entries)
{
    int bonus = 0;
    bool isText = false;
    const QString line = creature->savingThrowsHtml(false, &bonus, &isText);
    const QString modifier = modifierText(bonus);
    QString explanation = tr("<p>If you or a player rolled the saving throw, then add the modifier "
                             "and check the checkbox on successful save.");
    if (isText)
        explanation += tr("<p><b>Note</b>, the adjustments are complex. Modifiers other than %1 "
                          "may apply.")
                           .arg(modifier);
    QGridLayout *grid =
        beginFrame(3, tr("Saving Throws for <b>%1</b>:").arg(creature->displayName().toHtmlEscaped()),
                   tr("Modifications"),
                   (line.isEmpty() ? tr("No adjustment") : line) + note(explanation));

    for (const EffectEntry &entry : m_entries) {
        const int roll = rollDie(20);
        // With a bonus of 2, a roll of 8 makes 10 and saves, while 7 makes 9 and fails. A natural
        // 1 or 20 gets no special treatment.
        const bool saved = roll + bonus >= SaveTarget;
        // Read once, before the row's first widget makes the count grow; the first entry lands in
        // row 2, under the heading and the box.
        const int row = grid->rowCount();

        QLabel *description = entryLabel(entry, QString());
        description->setToolTip(tr("Save against these conditions and effects"));
        grid->addWidget(description, row, 0);

        QString rollText = saved ? tr("<b>Saved</b><br>") : tr(" <b>Failed</b><br>");
        rollText += tr("<b>d20</b> %1").arg(roll);
        if (bonus != 0)
            rollText += tr(" <b>Mods</b> %1").arg(modifier);
        rollText += saved ? tr(" <b>&gt;=</b> 10") : tr(" <b>&lt;</b> 10");
        QLabel *rollLabel = label(rollText);
        rollLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        rollLabel->setToolTip(tr("This is the default saving throw roll"));
        grid->addWidget(rollLabel, row, 1);

        auto *box = new QCheckBox;
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        box->setChecked(saved);
        box->setToolTip(tr("Check if saved (d20 + modifiers >= 10)"));
        grid->addWidget(box, row, 2);
        m_checkBoxes.append(box);
    }
    grid->setColumnStretch(0, 10);
    endFrame(grid, 3, cancellable, tr("Saving Throws"));
}

QList<EffectEntry> SavingThrowDialog::savedEntries() const
{
    QList<EffectEntry> saved;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_checkBoxes.at(i)->isChecked())
            saved.append(m_entries.at(i));
    }
    return saved;
}
