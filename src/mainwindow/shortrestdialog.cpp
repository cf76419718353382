/*
 * Lets the user enter a short rest for the party and previews the outcome on the characters
 * themselves. buildRows makes the boxes and labels per character, rowBox lays them out, and a
 * change in a box runs onRestValueChanged, which writes the previews and refreshes the labels
 * through updateRow. When exec returns, the previews have been cleared but the boxes keep their
 * values, so restedCreatures can be asked afterwards.
 */
#include "mainwindow/shortrestdialog.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "widgets/dialogbuttonbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int MaximumExtraHitPoints = 500;

} // namespace

ShortRestDialog::ShortRestDialog(QWidget *parent)
    : FlatDialog(parent)
{
    // Has to come first, as it creates the milestone box and the rows that the layout below takes
    // in.
    buildRows();

    auto *layout = new QVBoxLayout;
    auto *milestoneRow = new QHBoxLayout;
    milestoneRow->setContentsMargins(5, 5, 5, 5);
    milestoneRow->addWidget(label(tr("Grant <b>Action Point</b> (Milestone)")));
    milestoneRow->addWidget(m_milestoneBox);
    milestoneRow->addStretch();
    layout->addLayout(milestoneRow);
    for (const RestRow &row : std::as_const(m_rows))
        layout->addWidget(rowBox(row));
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &ShortRestDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ShortRestDialog::reject);
    layout->addWidget(buttons);

    setCentredLayout(layout);
    setWindowTitle(tr("Short Rest"));
    connect(qApp, &QApplication::focusChanged, this, &ShortRestDialog::onRestFocusChanged);
}

// The widgets give up the focus while they are destroyed, after the dialog around them is gone.
ShortRestDialog::~ShortRestDialog()
{
    disconnect(qApp, &QApplication::focusChanged, this, &ShortRestDialog::onRestFocusChanged);
}

void ShortRestDialog::buildRows()
{
    m_milestoneBox = new QCheckBox;
    const Encounter *encounter = Globals::encounter;
    // A null encounter gives no rows, and monsters and dead characters get none.
    for (int i = 0; encounter && i < encounter->count(); ++i) {
        Creature *creature = encounter->creatureAt(i);
        if (creature->data().isMonster || creature->isDead(false))
            continue;
        RestRow row;
        row.creature = creature;
        row.surgesBox = spinBox(creature->state().surgesLeft, 0, 0, true);
        row.extraBox = spinBox(MaximumExtraHitPoints, 0, 0, true);
        row.totalLabel = label(QStringLiteral("= 0"));
        row.surgesLabel = label(QString());
        row.hitPointsLabel = label(QString());
        row.actionPointsLabel = label(QString());
        m_rows.append(row);
        connect(row.surgesBox, &QSpinBox::valueChanged, this, &ShortRestDialog::onRestValueChanged);
        connect(row.extraBox, &QSpinBox::valueChanged, this, &ShortRestDialog::onRestValueChanged);
    }
    connect(m_milestoneBox, &QCheckBox::stateChanged, this, &ShortRestDialog::onRestValueChanged);
}

QWidget *ShortRestDialog::rowBox(const RestRow &row)
{
    auto *box = new QGroupBox(row.creature->displayName());
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(label(tr("<b>HS</b>")));
    layout->addWidget(row.surgesBox);
    QLabel *times = label(tr(" x %1 + <b>HP</b>").arg(row.creature->data().surgeValue));
    times->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(times);
    layout->addWidget(row.extraBox);
    layout->addWidget(row.totalLabel);
    layout->addStretch(1);
    layout->addWidget(row.hitPointsLabel);
    layout->addWidget(row.surgesLabel);
    layout->addWidget(row.actionPointsLabel);
    layout->addStretch(2);
    updateRow(row);
    return box;
}

void ShortRestDialog::updateRow(const RestRow &row)
{
    // The row's QPointer becomes null when the creature is destroyed while the dialog is open.
    const Creature *creature = row.creature;
    if (!creature)
        return;
    // The state includes the preview, so the labels show the values as they would be after the
    // rest.
    const CreatureState &state = creature->state();
    const CreatureStats &data = creature->data();
    // arg() fills the lowest number first, so %4 takes the hit points and %5 the maximum.
    row.hitPointsLabel->setText(tr("<b>HP</b> %4/%5")
                                    .arg(hpText(creature, state.hitPoints))
                                    .arg(data.maxHitPoints));
    row.surgesLabel->setText(
        tr("<b>HS</b> %2/%3").arg(state.surgesLeft).arg(data.healingSurges));
    row.actionPointsLabel->setText(tr("<b>AP</b> %1").arg(state.actionPointsLeft));
}

QString ShortRestDialog::hpText(const Creature *creature, int value)
{
    // With a bloodied value of 20 and a maximum of 40, 20 is red, 21 to 39 are blue and 40 is
    // plain.
    if (value <= creature->bloodiedValue())
        return QStringLiteral("<font color=red>%1</font>").arg(value);
    if (value < creature->data().maxHitPoints)
        return QStringLiteral("<font color=blue>%1</font>").arg(value);
    return QString::number(value);
}

// The previews count from the values without them, so that each change replaces the last.
void ShortRestDialog::onRestValueChanged()
{
    const bool grant = m_milestoneBox->isChecked();
    for (const RestRow &row : std::as_const(m_rows)) {
        Creature *creature = row.creature;
        if (!creature)
            continue;
        const int surges = row.surgesBox->value();
        const int extra = row.extraBox->value();
        const int hitPointsBefore = creature->state().hitPoints - creature->hitPointPreview();
        const int surgesBefore = creature->state().surgesLeft - creature->surgePreview();
        // No more surges are spent than the character had before the preview.
        const int spent = std::min(surges, surgesBefore);
        int total = hitPointsBefore;
        // Healing starts from 0 when the hit points are negative, but only if something is spent
        // or added. With -5 hit points, 2 surges of 10 and 3 extra the total is 3 + 20 + 0 = 23;
        // with both boxes at 0 it stays -5.
        if (spent != 0 || extra != 0)
            total = extra + spent * creature->data().surgeValue + std::max(hitPointsBefore, 0);
        // The preview takes differences: from -5 to 23 it is 28, with -2 surges.
        creature->setPreview(total - hitPointsBefore, 0, -spent);
        creature->setActionPointPreview(grant ? 1 : 0);
        row.totalLabel->setText(QStringLiteral("= %1").arg(total));
        updateRow(row);
    }
}

void ShortRestDialog::onRestFocusChanged(QWidget *, QWidget *now)
{
    // A focus change to anything else, such as a button, emits nothing.
    for (const RestRow &row : std::as_const(m_rows)) {
        if (row.creature && (now == row.surgesBox || now == row.extraBox)) {
            emit doShowCreature(row.creature, tr("Resting"));
            return;
        }
    }
}

int ShortRestDialog::exec()
{
    const int result = FlatDialog::exec();
    // The previews are held by the creatures, not by the dialog, and would outlast it if they were
    // not cleared here.
    for (const RestRow &row : std::as_const(m_rows)) {
        if (row.creature)
            row.creature->clearPreview();
    }
    emit doShowCreature(nullptr, QString());
    return result;
}

QList<RestedCreature> ShortRestDialog::restedCreatures() const
{
    const int actionPoints = m_milestoneBox->isChecked() ? 1 : 0;
    QList<RestedCreature> rests;
    for (const RestRow &row : m_rows) {
        if (!row.creature)
            continue;
        const int surges = row.surgesBox->value();
        // The hit points are those regained, not the new total: 2 surges of 10 and 3 extra give 23
        // whatever the character had before.
        rests.append({row.creature, surges,
                      surges * row.creature->data().surgeValue + row.extraBox->value(),
                      actionPoints});
    }
    return rests;
}
