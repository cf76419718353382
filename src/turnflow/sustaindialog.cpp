/*
 * Gathers the sustainable entries into rows, shows one checkbox per row and takes the entries of
 * the checked rows out of the caller's list. The rows hold copies of the entries, so they stay
 * whole while that list shrinks.
 */
#include "turnflow/sustaindialog.h"

#include "model/creature.h"
#include "model/effect.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QStringList>

#include <utility>

namespace {

// One row: the entries of one effect group (or one entry outside any group) and its box.
struct SustainRow
{
    QList<EffectEntry> entries;
    QCheckBox *box = nullptr;
};

// Rows keep the order in which their first entry appears, and group id 0 means no group. Group ids
// 3, 0, 3, 0 give three rows: both entries of group 3, then the two single ones.
QList<SustainRow> sustainableRows(const QList<EffectEntry> &entries)
{
    QList<SustainRow> rows;
    // Maps a group id to an index into rows rather than a pointer, because appending may move the
    // rows in memory.
    QHash<int, int> rowOfGroup;
    for (const EffectEntry &entry : entries) {
        if (!entry.firstEffect()->isSustainable())
            continue;
        const auto found = rowOfGroup.constFind(entry.groupId);
        if (entry.groupId != 0 && found != rowOfGroup.cend()) {
            rows[*found].entries.append(entry);
            continue;
        }
        if (entry.groupId != 0)
            rowOfGroup.insert(entry.groupId, int(rows.size()));
        rows.append({{entry}, nullptr});
    }
    return rows;
}

QString targetNames(const SustainRow &row)
{
    QStringList names;
    for (const EffectEntry &entry : row.entries)
        names << entry.firstEffect()->target()->displayName();
    return names.join(QStringLiteral(", "));
}

// Compares the effect's address with the first effect of each entry, so a later effect inside an
// entry does not match.
void removeEndingWith(QList<EffectEntry> &entries, const Effect *effect)
{
    entries.removeIf([effect](const EffectEntry &entry) { return entry.firstEffect() == effect; });
}

} // namespace

SustainDialog::SustainDialog() = default;

bool SustainDialog::askSustain(QList<EffectEntry> &entries, bool cancellable)
{
    QList<SustainRow> rows = sustainableRows(entries);
    if (rows.isEmpty())
        return true;

    QGridLayout *grid =
        beginFrame(2, tr("<b>Sustainable Ongoing Effects and Condition:</b>"), QString(),
                   note(tr("Select the effects and conditions you wish to sustain.")));
    for (SustainRow &row : rows) {
        row.box = new QCheckBox;
        row.box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        row.box->setToolTip(tr("Check to sustain this effect"));
        const int at = grid->rowCount();
        grid->addWidget(row.box, at, 0);
        grid->addWidget(entryLabel(row.entries.first(), targetNames(row)), at, 1);
    }
    endFrame(grid, 2, cancellable, tr("Sustain Effects"));

    // Without Cancel a rejected dialog falls through to the loop below, and the boxes still count.
    if (exec() == QDialog::Rejected && cancellable)
        return false;
    for (const SustainRow &row : std::as_const(rows)) {
        if (!row.box->isChecked())
            continue;
        for (const EffectEntry &entry : row.entries) {
            // Each effect of the entry is tried, not just the first: sustaining an entry that
            // holds A and B also removes a separate entry that begins with B.
            for (const Effect *effect : entry.effects)
                removeEndingWith(entries, effect);
        }
    }
    return true;
}
