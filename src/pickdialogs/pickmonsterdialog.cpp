/*
 * Lets the user pick one monster template from a table and give the new monster an ID and an
 * alias. Selecting a row stores the template, its name and the fact that one was chosen, and the
 * buttons and done() go by that state. done() keeps the dialog open while the chosen template has
 * left the library or the ID is blank. After exec() the caller asks selectedMonster() for the
 * creature, which checks the template against the library once more.
 */
#include "pickdialogs/pickmonsterdialog.h"

#include "core/globals.h"
#include "model/creature.h"
#include "model/monsters.h"
#include "pickdialogs/pickmonstermodel.h"
#include "widgets/buttonrow.h"
#include "widgets/eventsignaler.h"
#include "widgets/expandingtableview.h"
#include "widgets/messagedialog.h"
#include "widgets/oneline.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Narrow enough for the central area of a small main window beside its docks.
constexpr int MinimumWidth = 320;

} // namespace

PickMonsterDialog::PickMonsterDialog()
    : m_filterSignaler(std::make_unique<EventSignaler>())
{
    auto *layout = new QVBoxLayout(this);

    m_filterBox = new QLineEdit;
    m_filterBox->setPlaceholderText(tr("Enter filter text"));
    m_filterBox->installEventFilter(m_filterSignaler.get());
    layout->addWidget(m_filterBox);

    m_model = new PickMonsterModel(this);
    m_table = new ExpandingTableView;
    m_table->setModel(m_model);
    m_model->setView(m_table);
    layout->addWidget(m_table);

    m_idBox = new QLineEdit;
    keepOneLine(m_idBox);
    m_idBox->setPlaceholderText(tr("Enter monster ID"));
    m_idBox->setToolTip(tr("All Monsters require a unique ID before entering an encounter"));
    layout->addWidget(hBoxWidget(label(tr("<b>Monster ID:</b>")), m_idBox));

    m_aliasBox = new QLineEdit;
    keepOneLine(m_aliasBox);
    m_aliasBox->setPlaceholderText(tr("Enter an Alias (optional)"));
    m_aliasBox->setToolTip(tr("The alias will be displayed in place of the Monster's name"));
    layout->addWidget(hBoxWidget(label(tr("<b>Monster Alias:</b>")), m_aliasBox));

    connect(m_filterSignaler.get(), &EventSignaler::doEventReceived, this,
            &PickMonsterDialog::onFilterChanged);
    connect(m_idBox, &QLineEdit::textChanged, this, &PickMonsterDialog::monsterNameChanged);
    // setModel() gives the table its selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PickMonsterDialog::localSelectionChanged);

    auto *buttons = new ButtonRow;
    m_addButton = buttons->addButton(tr("Add"));
    m_addHiddenButton = buttons->addButton(tr("Add Hidden"));
    m_cancelButton = buttons->addButton(tr("Cancel"));
    m_addButton->setEnabled(false);
    m_addHiddenButton->setEnabled(false);
    connect(buttons, &ButtonRow::doClicked, this, &PickMonsterDialog::onClicked);
    layout->addWidget(buttons);

    setWindowTitle(tr("Select a Monster"));
    setMinimumWidth(MinimumWidth);
}

// The filter box is gone before the signaler that watches it.
PickMonsterDialog::~PickMonsterDialog()
{
    // Members are destroyed before the base class deletes the child widgets, so the signaler goes
    // while the box still exists and is unhooked from it here.
    m_filterBox->removeEventFilter(m_filterSignaler.get());
}

bool PickMonsterDialog::fitsHeight() const
{
    return true;
}

Creature *PickMonsterDialog::selectedMonster(QString &alias) const
{
    Creature *chosen = chosenTemplate();
    if (!chosen)
        return nullptr;
    alias = m_aliasBox->text();
    QString templateName = chosen->data().group;
    return Globals::monsters->findOrCreate(templateName, m_idBox->text(), true);
}

void PickMonsterDialog::done(int result)
{
    // With no template chosen the dialog closes on any result, so Return on an empty selection
    // gives 1 and selectedMonster() then gives null.
    if (result == Cancelled || !m_chosen) {
        FlatDialog::done(result);
        return;
    }
    // Copied now, because the reload below empties m_selectedName.
    const QString name = m_selectedName.toHtmlEscaped();
    MessageDialog message;
    if (!chosenTemplate()) {
        message.showAlert(windowTitle(),
                          tr("The %1 is no longer in the monster library.").arg(name));
        m_model->onTemplatesUpdated();
        // Resetting the model empties the selection without a selectionChanged signal, so the
        // stored choice and the buttons are brought up to date by hand.
        localSelectionChanged({}, {});
        return;
    }
    // Blanks count as no ID in this test, but selectedMonster() passes the text on untrimmed.
    if (m_idBox->text().trimmed().isEmpty()) {
        message.showAlert(tr("Monster ID"),
                          tr("Please enter a unique ID for the %1, before it can be added to the "
                             "encounter.")
                              .arg(name));
        m_idBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    FlatDialog::done(result);
}

void PickMonsterDialog::onClicked(QAbstractButton *button)
{
    if (button == m_cancelButton)
        reject();
    else if (button == m_addHiddenButton)
        done(AddedHidden);
    else
        done(Added);
}

void PickMonsterDialog::localSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    m_selected = rows.isEmpty() ? nullptr : m_model->templateAt(rows.first().row());
    // Stays true when the template is destroyed later and m_selected turns null, which is how
    // done() tells a lost template from none chosen.
    m_chosen = !m_selected.isNull();
    m_selectedName = m_chosen ? m_selected->data().group : QString();
    updateButtons();
}

void PickMonsterDialog::monsterNameChanged(const QString &)
{
    updateButtons();
}

void PickMonsterDialog::onFilterChanged(QObject *)
{
    m_model->setFilter(m_filterBox->text());
}

void PickMonsterDialog::updateButtons()
{
    // A missing ID does not disable the buttons; done() asks for it when one is clicked.
    m_addButton->setEnabled(m_chosen);
    m_addHiddenButton->setEnabled(m_chosen);
    if (m_chosen)
        m_addButton->setDefault(true);
}

// m_selected is null once the template is destroyed; one that still exists must also be in the
// library and not marked deleted.
Creature *PickMonsterDialog::chosenTemplate() const
{
    Creature *chosen = m_selected;
    if (!chosen || !Globals::monsters || Globals::monsters->indexOf(chosen) < 0
        || chosen->isDeleted())
        return nullptr;
    return chosen;
}
