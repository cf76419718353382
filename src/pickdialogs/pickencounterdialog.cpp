/*
 * Offers the stored encounters in a table with a filter box, an adventure box and buttons that
 * depend on the state of the current encounter. Changes to either filter go through updateFilter()
 * to the model, which hides the rows that do not match. A selection change stores the entry in
 * m_selected and enables the buttons. A button closes the dialog with its own result code, and
 * selectedEncounter() then gives the entry, if the library still has it.
 */
#include "pickdialogs/pickencounterdialog.h"

#include "core/globals.h"
#include "model/encounter.h"
#include "model/encounters.h"
#include "pickdialogs/pickencountermodel.h"
#include "widgets/buttonrow.h"
#include "widgets/eventsignaler.h"
#include "widgets/expandingtableview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Narrow enough for the central area of a small main window beside its docks.
constexpr int MinimumWidth = 320;

} // namespace

PickEncounterDialog::PickEncounterDialog(const QString &adventure)
    : m_filterSignaler(std::make_unique<EventSignaler>())
{
    auto *layout = new QVBoxLayout;

    m_filterBox = new QLineEdit;
    m_filterBox->setPlaceholderText(tr("Enter filter text"));
    m_filterBox->installEventFilter(m_filterSignaler.get());
    layout->addWidget(m_filterBox);

    m_adventureBox = new QComboBox;
    // The manager's text, so that the choice compares equal to what the entries' filter knows.
    m_adventureBox->addItem(QCoreApplication::translate("ManagerWindow", "All Adventures"));
    const QStringList adventures =
        Globals::encounters ? Globals::encounters->adventures() : QStringList();
    for (const QString &name : adventures) {
        m_adventureBox->addItem(name);
        // An adventure that is not in the list leaves the first item, all adventures, chosen.
        if (name == adventure)
            m_adventureBox->setCurrentIndex(m_adventureBox->count() - 1);
    }
    layout->addWidget(m_adventureBox);

    m_model = new PickEncounterModel(this);
    m_table = new ExpandingTableView;
    m_table->setModel(m_model);
    m_model->setView(m_table);
    layout->addWidget(m_table);

    connect(m_filterSignaler.get(), &EventSignaler::doEventReceived, this,
            &PickEncounterDialog::onFilterChanged);
    // The table has a selection model only once setModel() has been called, so this connection
    // must come after it. Setting another model later would replace the selection model and lose
    // the connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PickEncounterDialog::localSelectionChanged);
    connect(m_adventureBox, &QComboBox::activated, this,
            &PickEncounterDialog::onEncounterAdventureSelected);

    auto *buttons = new ButtonRow;
    const Encounter *encounter = Globals::encounter;
    const bool running = encounter && encounter->isRunning();
    const bool monsters = encounter && encounter->monsterCount() > 0;
    // With no monsters the choice is Set; with three monsters before the start it is Replace or
    // Add; with three in a running fight only Add. Replace shares the members and result codes of
    // Set, and buttons not offered stay null.
    if (!monsters) {
        m_setButton = buttons->addButton(tr("Set"));
        m_setHiddenButton = buttons->addButton(tr("Set Hidden"));
    } else if (!running) {
        m_setButton = buttons->addButton(tr("Replace"));
        m_setHiddenButton = buttons->addButton(tr("Replace Hidden"));
    }
    if (monsters) {
        m_addButton = buttons->addButton(tr("Add"));
        m_addHiddenButton = buttons->addButton(tr("Add Hidden"));
    }
    m_cancelButton = buttons->addButton(tr("Cancel"));
    // Nothing is selected yet, so the buttons that need an entry wait for localSelectionChanged().
    for (QPushButton *button : {m_setButton, m_setHiddenButton, m_addButton, m_addHiddenButton}) {
        if (button)
            button->setEnabled(false);
    }
    connect(buttons, &ButtonRow::doClicked, this, &PickEncounterDialog::onClicked);
    layout->addWidget(buttons);

    setCentredLayout(layout);
    setWindowTitle(tr("Select an Encounter"));
    setMinimumWidth(MinimumWidth);
}

// The filter box is gone before the signaler that watches it.
PickEncounterDialog::~PickEncounterDialog()
{
    m_filterBox->removeEventFilter(m_filterSignaler.get());
}

bool PickEncounterDialog::fitsHeight() const
{
    return true;
}

void PickEncounterDialog::setInitialFocus(QWidget *)
{
}

void PickEncounterDialog::setCentredLayout(QLayout *layout)
{
    setLayout(layout);
}

EncounterEntry *PickEncounterDialog::selectedEncounter(QString &adventure) const
{
    adventure = m_adventureBox->currentText();
    // The entry may have been removed since it was selected, so it is looked for in the library
    // before it is handed out. The adventure is filled in even when the answer is null.
    if (!m_selected || !Globals::encounters || Globals::encounters->indexOf(m_selected) < 0)
        return nullptr;
    return m_selected;
}

// The test is whether the button was made, not whether it is enabled, so the result does not
// promise a selection; selectedEncounter() can still give null.
void PickEncounterDialog::accept()
{
    done(m_setButton ? Returned : Added);
}

// Buttons that were not made are null and so never equal the one clicked.
void PickEncounterDialog::onClicked(QAbstractButton *button)
{
    if (button == m_cancelButton)
        reject();
    else if (button == m_addButton)
        done(Added);
    else if (button == m_addHiddenButton)
        done(AddedHidden);
    else if (button == m_setButton)
        done(Set);
    else if (button == m_setHiddenButton)
        done(SetHidden);
}

void PickEncounterDialog::localSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    // The whole selection is asked for, since the signal's arguments carry only what changed. With
    // several rows selected, the last one listed counts.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // This is null as well when the row's entry has left the library, which disables the buttons
    // just as an empty selection does.
    m_selected = rows.isEmpty() ? nullptr : m_model->entryAt(rows.last().row());
    const bool chosen = m_selected != nullptr;
    for (QPushButton *button : {m_setButton, m_setHiddenButton, m_addButton, m_addHiddenButton}) {
        if (button)
            button->setEnabled(chosen);
    }
    if (!chosen)
        return;
    // The same preference as in accept(): Set or Replace where offered, otherwise Add.
    if (QPushButton *preferred = m_setButton ? m_setButton : m_addButton)
        preferred->setDefault(true);
}

void PickEncounterDialog::onFilterChanged(QObject *)
{
    updateFilter();
}

void PickEncounterDialog::onEncounterAdventureSelected(int)
{
    updateFilter();
}

// Both texts are passed each time; the model returns early when neither differs, so repeated calls
// cost little and keep the selection.
void PickEncounterDialog::updateFilter()
{
    m_model->setFilter(m_filterBox->text(), m_adventureBox->currentText());
}
