/*
 * Shows a grid of cells, a number box and a name each, in which targets get their own damage
 * amounts. update() takes the current targets from the selection, lets the value store follow them
 * and refills the cells from the store; valueChanged() carries the user's edits the other way. A
 * busy flag separates the two directions. Cells are reused rather than deleted: surplus ones are
 * hidden, and more are added when the targets outnumber them.
 */
#include "powereditors/multidamageeditor.h"

#include "core/globals.h"
#include "core/switchboard.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "powerapply/effectcreatures.h"
#include "powereditors/powerstages.h"
#include "powers/multidamage.h"
#include "widgets/keyspinbox.h"
#include "widgets/tabhandler.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Lends the free functions and the editor a tr() with the translation context MultiDamage.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(MultiDamage)
};

int roundUpToColumns(int count)
{
    const int columns = MultiDamageEditor::Columns;
    // Fills up the last grid row and gives at least one. If Columns were 3, a count of 4 would
    // give (4 + 2) / 3 * 3 = 6, and 0 would be raised to 3.
    return qMax(columns, (count + columns - 1) / columns * columns);
}

QString listTitle(PowerProgram::List list)
{
    switch (list) {
    case PowerProgram::List::Hit:
        return Text::tr("Hit");
    case PowerProgram::List::Miss:
        return Text::tr("Miss");
    case PowerProgram::List::Effect:
        break;
    }
    return Text::tr("Effect");
}

} // namespace

MultiDamageEditor::MultiDamageEditor(MultiDamage *values, KeyboardInterface *keys, QObject *parent)
    : QObject(parent), m_values(values), m_keys(keys)
{
    connect(this, &MultiDamageEditor::doMultiDamageRequiresResize, SwitchBoard::instance(),
            &SwitchBoard::doMultiDamageRequiresResize);
}

QGroupBox *MultiDamageEditor::createWidgets(EffectCreatures *selection, PowerProgram::List list)
{
    m_selection = selection;
    m_resultList = list;
    m_rows.clear();
    // Must be known before the cells are added, because addCell() uses it to decide which of them
    // are visible. Whole rows are shown to keep their room free for targets.
    m_rowsShown = roundUpToColumns(int(targets().size()));

    m_group = new QGroupBox(Text::tr("Damage per Target"));
    m_group->setContentsMargins(0, 0, 0, 0);
    m_grid = new QGridLayout(m_group);
    m_grid->setContentsMargins(5, 5, 5, 5);
    m_grid->setSpacing(3);
    // One cell per creature in the encounter, so that the grid seldom has to grow later.
    const int cells = Globals::encounter ? Globals::encounter->count() : 0;
    for (int i = 0; i < cells; ++i)
        addCell();
    m_emptyLabel = label(Text::tr("%1 list is empty").arg(listTitle(list)));
    m_emptyLabel->hide();
    placeEmptyLabel();
    return m_group;
}

void MultiDamageEditor::update(bool reset, bool enabled, int value)
{
    if (m_busy || !m_values)
        return;
    // Filling the boxes emits valueChanged. Without the flag, that slot would write the old
    // amounts of rows not yet refilled back into the store. It also stops update() from entering
    // itself.
    m_busy = true;
    if (reset)
        m_values->clear();
    if (enabled) {
        const QList<Creature *> list = targets();
        // The store follows the targets even before the widgets exist; the rows, if there are any,
        // are then filled from it.
        m_values->follow(list, value);
        if (m_group)
            showRows(list);
    }
    m_busy = false;
}

void MultiDamageEditor::setEnabled(bool reset, bool enabled, int value)
{
    if (m_group)
        m_group->setVisible(enabled);
    update(reset, enabled, value);
}

int MultiDamageEditor::targetCount() const
{
    return int(targets().size());
}

void MultiDamageEditor::addToTabHandler(TabHandler *handler)
{
    if (!hasCells())
        return;
    for (const TargetRow &row : m_rows)
        handler->add(row.box);
}

void MultiDamageEditor::setFocus()
{
    if (!hasCells())
        return;
    m_rows.first().box->selectAll();
    m_rows.first().box->setFocus(Qt::OtherFocusReason);
}

bool MultiDamageEditor::hasFocus() const
{
    if (!hasCells())
        return false;
    for (const TargetRow &row : m_rows) {
        if (row.box->hasFocus())
            return true;
    }
    return false;
}

void MultiDamageEditor::addStage(StepEditor *step, PowerStages *stages)
{
    if (hasCells())
        stages->addStepStage(step, m_rows.first().box, PowerStages::Kind::DamagePerTarget);
}

void MultiDamageEditor::valueChanged()
{
    if (m_busy || !m_values)
        return;
    // The slot serves all boxes, so it stores each row that has a creature. Rows beyond the
    // targets have none and are skipped.
    for (const TargetRow &row : m_rows) {
        if (row.creature)
            m_values->setValue(row.creature, row.box->value());
    }
}

QList<Creature *> MultiDamageEditor::targets() const
{
    return m_selection ? m_selection->targets(m_resultList) : QList<Creature *>();
}

void MultiDamageEditor::addCell()
{
    QLabel *name = label(QString());
    name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *box = new KeySpinBox(m_keys);
    box->setRange(0, 1000);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QHBoxLayout *layout = hBox(box, name);
    layout->setSpacing(5);
    QWidget *widget = layoutWidget(layout);

    // Taken before the append, so it is the position of the new cell: with 3 columns, index 4
    // would go to row 1, column 1.
    const int index = int(m_rows.size());
    m_rows.append({nullptr, box, name, widget});
    m_grid->addWidget(widget, index / Columns, index % Columns);
    connect(box, &KeySpinBox::valueChanged, this, &MultiDamageEditor::valueChanged);
    widget->setVisible(index < m_rowsShown);
}

void MultiDamageEditor::placeEmptyLabel()
{
    m_grid->removeWidget(m_emptyLabel);
    // The label spans the row below the last cell: with 3 columns, 4 cells would fill rows 0 and
    // 1, and (4 - 1) / 3 + 1 = 2. It is removed first because it is already in the grid when cells
    // are added later.
    m_grid->addWidget(m_emptyLabel, (int(m_rows.size()) - 1) / Columns + 1, 0, 1, Columns);
}

// Creatures that joined the encounter after the grid was built get cells of their own, so that
// every target can be given its amount.
void MultiDamageEditor::showRows(const QList<Creature *> &list)
{
    const int count = int(list.size());
    if (count > m_rows.size()) {
        while (m_rows.size() < count)
            addCell();
        placeEmptyLabel();
    }
    const QMap<Creature *, int> values = m_values->values();
    for (int i = 0; i < m_rows.size(); ++i) {
        TargetRow &row = m_rows[i];
        if (i >= count) {
            // Cleared so that valueChanged() no longer stores the hidden box's number for the
            // former target.
            row.creature = nullptr;
            row.widget->hide();
            continue;
        }
        row.creature = list.at(i);
        // Escaped so that characters such as < in a name are shown and not read as markup.
        row.name->setText(row.creature->displayName().toHtmlEscaped());
        // A creature without an entry in the store gets 0.
        row.box->setValue(values.value(row.creature));
        row.box->selectAll();
        row.widget->show();
    }
    m_emptyLabel->setVisible(list.isEmpty());
    // The room only grows. With 3 columns, going from 3 to 4 targets would raise it to 6 and ask
    // for a resize, while a fifth target would still fit. The signal goes out while update() is
    // busy, so a direct call of update() from a receiver returns at once.
    if (m_rowsShown < count) {
        m_rowsShown = roundUpToColumns(count);
        emit doMultiDamageRequiresResize();
    }
}
