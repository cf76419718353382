/*
 * Lets the user tick library characters and turns the ticks into a sorted list. The constructor
 * fixes the mode, select or add, from whether the encounter is running, then builds one row for
 * each character and the buttons. Clicking a box updates the buttons and emits the preview signal;
 * the pick and all buttons both close the dialog with 1, after which chosenParty() reads the boxes
 * against the party. When the library reports an update, the rows are thrown away and built again.
 */
#include "pickdialogs/pickcharactersdialog.h"

#include "core/globals.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "widgets/buttonrow.h"
#include "widgets/flowlayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int Columns = 3;
constexpr int PortraitSize = 48;
// Narrow enough for the central area of a small main window beside its docks.
constexpr int MinimumWidth = 320;
constexpr int ColumnSpacing = 20;

QList<Creature *> presentParty()
{
    return Globals::encounter ? Globals::encounter->characters() : QList<Creature *>();
}

} // namespace

PickCharactersDialog::PickCharactersDialog(QWidget *parent)
    : FlatDialog(parent)
    , m_addMode(Globals::encounter && Globals::encounter->isRunning())
{
    // The rows form a grid of three columns, fewer where the width runs out.
    m_grid = new FlowLayout;
    m_grid->setUniformWidth(true);
    m_grid->setMaximumColumns(Columns);
    m_grid->setColumnSpacing(ColumnSpacing);
    buildRows();

    auto *buttons = new ButtonRow;
    m_pickButton = buttons->addButton(m_addMode ? tr("Add") : tr("Select"));
    m_allButton = buttons->addButton(m_addMode ? tr("Add All") : tr("Select All"));
    m_cancelButton = buttons->addButton(tr("Cancel"));
    connect(buttons, &ButtonRow::doClicked, this, &PickCharactersDialog::onClicked);
    // The buttons below the grid, which the rows refill when the library changes.
    auto *layout = new QVBoxLayout;
    layout->addLayout(m_grid);
    layout->addWidget(buttons);

    setCentredLayout(layout);
    setWindowTitle(m_addMode ? tr("Add to the Party") : tr("Pick the Party"));
    setMinimumWidth(MinimumWidth);
    // Gives the buttons their first state, so it has to follow their creation. No signal is being
    // handled here, so sender() is null, no row matches and nothing is previewed.
    onChecked();
    if (Globals::characters)
        connect(Globals::characters, &Characters::doCharactersUpdated, this,
                &PickCharactersDialog::onCharactersUpdated);
}

int PickCharactersDialog::exec()
{
    const int result = FlatDialog::exec();
    emit doShowCreature(nullptr);
    return result;
}

// In select mode the result is the whole new party, in add mode only the newcomers. With A in the
// party and C ticked as well, select mode gives A and C, add mode just C.
std::optional<CreatureList> PickCharactersDialog::chosenParty(bool &addMode) const
{
    addMode = m_addMode;
    const QList<Creature *> party = presentParty();
    CreatureList chosen;
    bool changed = false;
    for (const Row &row : m_rows) {
        Creature *creature = row.creature;
        // A row whose character has left the library counts neither as chosen nor as a change.
        if (!inLibrary(creature))
            continue;
        // The all button leaves the boxes as they are; its flag makes each row count as ticked.
        const bool ticked = m_selectAll || row.box->isChecked();
        const bool inParty = party.contains(creature);
        changed = changed || ticked != inParty;
        if (ticked && (!m_addMode || !inParty))
            chosen.insertSorted(creature);
    }
    // Unticking the whole party is a change but chooses no one, so it too gives nothing.
    if (!changed || chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

void PickCharactersDialog::onChecked()
{
    m_pickButton->setEnabled(anyChecked());
    if (m_addMode) {
        // Boxes are disabled just for those already in the party, so an enabled one means someone
        // can still be added.
        const bool someoneMissing = std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) {
            return row.box->isEnabled();
        });
        m_allButton->setEnabled(someoneMissing);
    }
    // Only a clicked box is the sender; after a library update the sender is the library, so no
    // preview follows.
    for (const Row &row : std::as_const(m_rows)) {
        if (row.box == sender() && inLibrary(row.creature))
            emit doShowCreature(row.creature);
    }
}

void PickCharactersDialog::onClicked(QAbstractButton *button)
{
    if (button == m_cancelButton) {
        reject();
        return;
    }
    if (button == m_allButton)
        m_selectAll = true;
    done(1);
}

void PickCharactersDialog::onCharactersUpdated()
{
    // Deleting a row's widget also deletes its check box, so m_rows holds stale box pointers until
    // it is cleared below.
    for (QWidget *widget : std::as_const(m_rowWidgets))
        delete widget;
    m_rowWidgets.clear();
    m_rows.clear();
    buildRows();
    onChecked();
}

void PickCharactersDialog::buildRows()
{
    const QList<Creature *> party = presentParty();
    const Characters *characters = Globals::characters;
    for (int i = 0; characters && i < characters->count(); ++i) {
        Creature *creature = characters->at(i);
        auto *box = new QCheckBox;
        const bool inParty = party.contains(creature);
        box->setChecked(inParty);
        // While adding, a party member stays ticked but cannot be unticked: this dialog never
        // takes anyone out of a running fight.
        box->setEnabled(!(m_addMode && inParty));
        connect(box, &QCheckBox::clicked, this, &PickCharactersDialog::onChecked);
        QWidget *widget = rowWidget(creature, box);
        m_grid->addWidget(widget);
        m_rowWidgets.append(widget);
        m_rows.append({creature, box});
    }
}

QWidget *PickCharactersDialog::rowWidget(Creature *creature, QCheckBox *box)
{
    auto *portrait = new QLabel;
    portrait->setFixedSize(PortraitSize, PortraitSize);
    portrait->setScaledContents(true);
    portrait->setBackgroundRole(QPalette::Base);
    portrait->setAutoFillBackground(true);
    portrait->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    portrait->setLineWidth(2);
    portrait->setPixmap(creature->portrait());
    auto *name = new QLabel;
    // Plain text keeps a name that contains markup characters from being rendered as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setText(creature->displayName());

    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(portrait);
    row->addWidget(name);
    row->addWidget(box);
    return widget;
}

// Disabled boxes are passed over: they are ticked for members already in the party and would
// otherwise enable the Add button with nobody new chosen.
bool PickCharactersDialog::anyChecked() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) {
        return row.box->isEnabled() && row.box->isChecked();
    });
}

// A row's pointer turns null when its creature is destroyed, which counts as not in the library.
bool PickCharactersDialog::inLibrary(const Creature *creature)
{
    return creature && Globals::characters && Globals::characters->indexOf(creature) >= 0;
}
