/*
 * Drives the fields with which a user edits the selected encounter and monster, and the filter
 * above the encounter tree. A selection in the tree reaches onEncounterSelectionChanged through
 * the model, which copies the stored values into the fields. An edit takes the way back: a slot
 * compares the field with the stored value, changes the entry directly or, where tree rows come,
 * go or move, through the model, and ends in entryChanged. Two flags keep these directions apart:
 * m_fillingPanels stops filled fields from counting as edits, and m_editingEncounter stops an edit
 * from refilling the fields. The slots work on widgets the two panel builders create, so building
 * comes before connecting.
 */
#include "manager/encounterpanels.h"

#include "core/globals.h"
#include "manager/encounterlistmodel.h"
#include "model/creature.h"
#include "model/encounterentry.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "widgets/messagedialog.h"
#include "widgets/messageline.h"
#include "widgets/oneline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The largest party offered; the choice runs from 1 to this number without gaps, which is what
// lets partySize() work with the index alone.
constexpr int PartySizes = 12;
// The schemes in the order of the numbering choice.
constexpr IdScheme NumberingSchemes[] = {IdScheme::Numbers, IdScheme::Letters, IdScheme::Prefixed};

// A function rather than a constant, so that the text is translated when it is asked for. It is
// also the text that comes back once a refusal no longer occupies the tooltip.
QString idToolTip()
{
    return EncounterPanels::tr("The ID identifies a Monster uniquely in an encounter");
}
// Must lie between 1 and PartySizes, because it is turned into a list index: 5 selects index 4,
// the entry that reads "5".
constexpr int DefaultPartySize = 5;

// A styled panel around rows of settings.
QFrame *framedRows(std::initializer_list<QLayout *> rows)
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto *layout = new QVBoxLayout(frame);
    // Adding a row hands the layout and the widgets in it to the frame, so the caller has nothing
    // to delete.
    for (QLayout *row : rows)
        layout->addLayout(row);
    return frame;
}

// Marks the field as holding a text that was not taken; the message line says why.
void markRefused(QLineEdit *field, bool refused)
{
    // Taking the mark away empties the field's whole style sheet, so any other style set on such a
    // field would be lost here.
    field->setStyleSheet(refused ? QStringLiteral("color: red") : QString());
}

QGroupBox *groupBox(const QString &title)
{
    auto *box = new QGroupBox(title);
    // Both panel builders cast the box's layout to QVBoxLayout without a check, so a different
    // kind of layout here would break them.
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, 5, 5, 5);
    return box;
}

} // namespace

EncounterPanels::EncounterPanels(EncounterListModel *model, QWidget *parent)
    : QWidget(parent),
      m_model(model)
{
    // The filter fields and the tree are created and wired here but, unlike the two panels, do not
    // go into this widget's own layout.
    m_filterEdit = new QLineEdit;
    m_filterEdit->setObjectName(QStringLiteral("encounterFilterEdit"));
    m_filterEdit->setPlaceholderText(tr("Enter filter text"));
    m_filterEdit->setAlignment(Qt::AlignJustify);
    m_adventureFilterCombo = new QComboBox;
    m_adventureFilterCombo->setObjectName(QStringLiteral("adventureFilterCombo"));
    m_view = new EncounterView;
    m_model->setView(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel builders create the fields that the connections below refer to. Because the
    // connections come later, values set while building, such as the default party size, start no
    // slot.
    layout->addWidget(encounterPanel());
    layout->addWidget(monsterPanel());

    connect(m_filterEdit, &QLineEdit::textChanged, this, &EncounterPanels::onFilterChanged);
    connect(m_adventureFilterCombo, &QComboBox::activated, this,
            &EncounterPanels::onFilterChanged);
    connect(m_model, &EncounterListModel::doSelectionChanged, this,
            &EncounterPanels::onEncounterSelectionChanged);
    connect(m_newEncounterButton, &QToolButton::clicked, this, &EncounterPanels::onNewEncounter);
    connect(m_deleteEncounterButton, &QToolButton::clicked, this,
            &EncounterPanels::onDeleteEncounter);
    // The line edits report through textEdited, which is silent when code sets the text. The
    // adventure, description and hidden fields have signals that also fire for changes made by
    // code, and for those the slots rely on m_fillingPanels.
    connect(m_nameEdit, &QLineEdit::textEdited, this, &EncounterPanels::onEncounterDataChanged);
    connect(m_nameEdit, &QLineEdit::editingFinished, this,
            &EncounterPanels::onEncounterNameFinished);
    connect(m_adventureCombo, &QComboBox::activated, this,
            &EncounterPanels::onEncounterDataChanged);
    connect(m_adventureCombo, &QComboBox::editTextChanged, this,
            &EncounterPanels::onEncounterDataChanged);
    connect(m_descriptionEdit, &QPlainTextEdit::textChanged, this,
            &EncounterPanels::onEncounterDataChanged);
    connect(m_partySizeCombo, &QComboBox::currentIndexChanged, this,
            &EncounterPanels::onPartySizeChanged);
    connect(m_addMonsterButton, &QToolButton::clicked, this, &EncounterPanels::onNewMonster);
    connect(m_removeMonsterButton, &QToolButton::clicked, this,
            &EncounterPanels::onDeleteMonster);
    connect(m_idEdit, &QLineEdit::textEdited, this, &EncounterPanels::onMonsterNameChanged);
    connect(m_idEdit, &QLineEdit::editingFinished, this,
            &EncounterPanels::onMonsterNameFinished);
    connect(m_aliasEdit, &QLineEdit::textEdited, this, &EncounterPanels::onMonsterDataChanged);
    connect(m_hiddenCheck, &QCheckBox::toggled, this, &EncounterPanels::onMonsterDataChanged);
    // Named for the tests that drive the panels.
    const std::pair<QWidget *, const char *> named[] = {
        {m_nameEdit, "encounterNameEdit"},   {m_adventureCombo, "adventureCombo"},
        {m_fileLabel, "fileLabel"},          {m_descriptionEdit, "descriptionEdit"},
        {m_levelLabel, "encounterLevelLabel"}, {m_xpLabel, "encounterXpLabel"},
        {m_partySizeCombo, "partySizeCombo"}, {m_monsterNameLabel, "monsterNameLabel"},
        {m_idEdit, "idEdit"},                {m_aliasEdit, "aliasEdit"},
        {m_hiddenCheck, "hiddenCheck"},      {m_numberingCombo, "numberingCombo"},
        {m_uniqueIdsCombo, "uniqueIdsCombo"}, {m_encounterMessage, "encounterMessage"},
        {m_monsterMessage, "monsterMessage"}, {m_monsterXpLabel, "monsterXpLabel"},
    };
    for (const auto &[widget, name] : named)
        widget->setObjectName(QLatin1String(name));
    // On this first call the filter choice goes from an empty text to "All Adventures", which
    // counts as a change, so the model gets its initial filter here.
    refreshAdventureLists();
}

// The fields tell of the focus they lose while they are torn down, when the tree is gone.
EncounterPanels::~EncounterPanels()
{
    disconnect(m_nameEdit, &QLineEdit::editingFinished, this,
               &EncounterPanels::onEncounterNameFinished);
    disconnect(m_idEdit, &QLineEdit::editingFinished, this,
               &EncounterPanels::onMonsterNameFinished);
}

int EncounterPanels::partySize() const
{
    // Entries start at a party of 1, so index 4 means 5 players.
    return m_partySizeCombo->currentIndex() + 1;
}

void EncounterPanels::onEncounterListUpdated()
{
    m_model->refresh();
    refreshAdventureLists();
    // The refresh leaves nothing selected. The direct call empties the panels whether or not the
    // model reported a change of selection.
    onEncounterSelectionChanged();
}

void EncounterPanels::onFilterChanged()
{
    // Index 0 is "All Adventures" and -1 means no choice; both become an empty name, so the
    // translated label is never taken for an adventure.
    const QString adventure = m_adventureFilterCombo->currentIndex() > 0
        ? m_adventureFilterCombo->currentText() : QString();
    m_model->setFilter(m_filterEdit->text(), adventure);
}

// While an edit re-sorts the tree, the field being typed in is not filled again.
void EncounterPanels::onEncounterSelectionChanged()
{
    if (m_editingEncounter)
        return;
    {
        // Without this flag the filling would write into the entry just selected. For example,
        // fillEncounter first drops the adventure index, which empties the edit text;
        // onEncounterDataChanged would then store that empty adventure before the real one is
        // shown.
        const QScopedValueRollback<bool> filling(m_fillingPanels, true);
        EncounterEntry *entry = m_model->selectedEncounter();
        if (entry) {
            fillEncounter(entry);
        } else {
            // The adventure field is left out of the clearing on purpose of use: onNewEncounter
            // takes its text for the next encounter, even with nothing selected.
            m_nameEdit->clear();
            markRefused(m_nameEdit, false);
            m_encounterMessage->say(QString());
            for (QLabel *shown : {m_fileLabel, m_levelLabel, m_xpLabel})
                shown->clear();
            m_descriptionEdit->clear();
            m_nameEdit->setEnabled(false);
            m_descriptionEdit->setEnabled(false);
            clearMonster(true);
        }
    }
    // Done after the filling, since the rebuilt list keeps whatever text the adventure field holds
    // at that moment. As the lists are rebuilt here and not in entryChanged, an adventure being
    // typed does not add an entry for each letter.
    refreshAdventureLists();
    updateEncounterButtons();
}

void EncounterPanels::fillEncounter(EncounterEntry *entry)
{
    m_nameEdit->setText(entry->name);
    markRefused(m_nameEdit, false);
    m_encounterMessage->say(QString());
    // Dropping the index first means that an adventure not in the list is shown as free text with
    // no list entry behind it, instead of leaving the previous encounter's entry current.
    m_adventureCombo->setCurrentIndex(-1);
    const int adventure = m_adventureCombo->findText(entry->adventure, Qt::MatchExactly);
    if (adventure >= 0)
        m_adventureCombo->setCurrentIndex(adventure);
    else
        m_adventureCombo->setEditText(entry->adventure);
    m_fileLabel->setText(entry->fileName);
    // Setting a plain text resets the cursor and the undo history, so an unchanged description is
    // left alone.
    if (m_descriptionEdit->toPlainText() != entry->description)
        m_descriptionEdit->setPlainText(entry->description);
    m_levelLabel->setText(QString::number(entry->currentLevel()));
    m_xpLabel->setText(QString::number(entry->currentXp()));
    m_nameEdit->setEnabled(true);
    m_descriptionEdit->setEnabled(true);
    fillMonster();
}

// Shows one of three states: a group whose template exists, a group whose template is missing, or
// no group at all. It must run while m_fillingPanels is set, as it does through fillEncounter,
// because setting the hidden check fires onMonsterDataChanged.
void EncounterPanels::fillMonster()
{
    const QString group = m_model->selectedGroupName();
    const Creature *monsterTemplate =
        group.isEmpty() || !Globals::monsters ? nullptr : Globals::monsters->findByName(group);
    if (monsterTemplate) {
        m_monsterNameLabel->setText(group.toHtmlEscaped());
        m_monsterLevelLabel->setText(QString::number(monsterTemplate->data().level));
        m_monsterXpLabel->setText(QString::number(monsterTemplate->data().xp));
    } else if (!group.isEmpty()) {
        m_monsterNameLabel->setText(
            tr("<font color=red>%1 - Missing</font>").arg(group.toHtmlEscaped()));
        m_monsterLevelLabel->clear();
        m_monsterXpLabel->clear();
    } else {
        clearMonster(true);
        return;
    }
    // Set before the monster is looked up, because a selected group row is enough for adding one
    // more. The clearMonster(false) below leaves this button as it is.
    m_addMonsterButton->setEnabled(monsterTemplate != nullptr);
    EncounterEntry *entry = nullptr;
    const EncounterMember *member = m_model->selectedMember(entry);
    if (!member) {
        clearMonster(false);
        return;
    }
    showIdRefused(QString());
    m_idEdit->setText(member->id);
    m_aliasEdit->setText(member->alias);
    m_hiddenCheck->setChecked(member->hidden);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_idEdit, m_aliasEdit, m_hiddenCheck,
                                          m_removeMonsterButton})
        widget->setEnabled(true);
}

// Without the template too when no group is selected.
void EncounterPanels::clearMonster(bool withTemplate)
{
    if (withTemplate) {
        m_monsterNameLabel->clear();
        m_monsterLevelLabel->clear();
        m_monsterXpLabel->clear();
        m_addMonsterButton->setEnabled(false);
    }
    showIdRefused(QString());
    m_idEdit->clear();
    m_aliasEdit->clear();
    m_hiddenCheck->setChecked(false);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_idEdit, m_aliasEdit, m_hiddenCheck,
                                          m_removeMonsterButton})
        widget->setEnabled(false);
}

// A rebuilt list is no edit of the encounter; a text typed into the adventure field for the
// next new encounter stays.
void EncounterPanels::refreshAdventureLists()
{
    const QStringList names =
        Globals::encounters ? Globals::encounters->adventures() : QStringList();
    // The blockers last until the function ends, so the rebuilt filter list cannot report itself;
    // a filter that really changed is passed on by the direct call at the end.
    const QSignalBlocker filterBlocker(m_adventureFilterCombo);
    const QSignalBlocker adventureBlocker(m_adventureCombo);

    // The text has to be read before clear() wipes it, and it is the text that is kept, since an
    // adventure's position can change between two lists.
    const QString filterText = m_adventureFilterCombo->currentText();
    m_adventureFilterCombo->clear();
    m_adventureFilterCombo->addItem(tr("All Adventures"));
    m_adventureFilterCombo->addItems(names);
    // The added first entry shifts the names by one: the name at position 1 is index 2. A name
    // that is gone gives -1, so the index becomes 0 and the filter falls back to "All Adventures".
    m_adventureFilterCombo->setCurrentIndex(std::max(0, int(names.indexOf(filterText)) + 1));

    const QString adventureText = m_adventureCombo->currentText();
    m_adventureCombo->clear();
    // The empty entry stands for an encounter without an adventure and shifts the names by one,
    // hence the adventure + 1 below.
    m_adventureCombo->addItem(QString());
    m_adventureCombo->addItems(names);
    const int adventure = int(names.indexOf(adventureText));
    if (adventure >= 0)
        m_adventureCombo->setCurrentIndex(adventure + 1);
    else
        m_adventureCombo->setEditText(adventureText);

    // Differs when the adventure filtered by no longer exists. Should the new filter change the
    // selection and lead back here, the texts match by then, so it does not go round again.
    if (m_adventureFilterCombo->currentText() != filterText)
        onFilterChanged();
}

// One slot serves the name, adventure and description. It compares each of them, whichever field
// sent the signal, so a setter runs only for a real difference. A blank name stays different from
// the stored one, so an edit of the description meanwhile has it refused again.
void EncounterPanels::onEncounterDataChanged()
{
    EncounterEntry *entry = m_model->selectedEncounter();
    if (m_fillingPanels || !entry)
        return;
    const QScopedValueRollback<bool> editing(m_editingEncounter, true);
    const QString name = m_nameEdit->text();
    const QString adventure = m_adventureCombo->currentText();
    const QString description = m_descriptionEdit->toPlainText();
    if (adventure != entry->adventure)
        entry->setAdventure(adventure);
    if (description != entry->description)
        entry->setDescription(description);
    if (name != entry->name)
        renameEncounter(entry, name);
    entryChanged(entry);
}

// The file of an encounter without a name would never be read again: the encounter keeps the
// name it has, and the line says so, while the field holds only blanks.
void EncounterPanels::renameEncounter(EncounterEntry *entry, const QString &name)
{
    // Blanks are trimmed only for this test; an accepted name is passed on exactly as typed.
    const bool refused = name.trimmed().isEmpty();
    markRefused(m_nameEdit, refused);
    m_encounterMessage->say(
        refused ? tr("An encounter needs a name, so it keeps the name <b>%1</b>.")
                      .arg(entry->name.toHtmlEscaped())
                : QString());
    if (!refused)
        m_model->renameEncounter(entry, name);
}

// Once the user is done with a refused name, the field shows the name the encounter kept.
void EncounterPanels::onEncounterNameFinished()
{
    const EncounterEntry *entry = m_model->selectedEncounter();
    // The field differs from the entry here only if its text was refused, because accepted names
    // are stored while typing. The message is not cleared, so the reason stays readable after the
    // old name is back.
    if (m_fillingPanels || !entry || m_nameEdit->text() == entry->name)
        return;
    const QScopedValueRollback<bool> filling(m_fillingPanels, true);
    m_nameEdit->setText(entry->name);
    markRefused(m_nameEdit, false);
}

void EncounterPanels::onPartySizeChanged()
{
    // The library has to know the new size before the level is read again, as the level depends on
    // it.
    if (Globals::encounters)
        Globals::encounters->setPartySize(partySize());
    if (EncounterEntry *entry = m_model->selectedEncounter())
        m_levelLabel->setText(QString::number(entry->currentLevel()));
}

void EncounterPanels::onNewEncounter()
{
    if (!Globals::encounters)
        return;
    auto entry = std::make_unique<EncounterEntry>();
    // The entry is completed before it is handed over: the model files encounters by name and owns
    // the entry from then on.
    entry->setName(Globals::encounters->newEncounterName());
    entry->setAdventure(m_adventureCombo->currentText());
    entry->setNew(true);
    entry->setModified(true);
    m_model->addEncounter(std::move(entry), true);
    // Comes after addEncounter, whose selection enables the name field and fills in the generated
    // name. Selected as a whole, that name is replaced by the first key typed.
    m_nameEdit->selectAll();
    m_nameEdit->setFocus(Qt::OtherFocusReason);
    refreshAdventureLists();
    updateEncounterButtons();
}

// A never-saved encounter goes at once; a saved one is hidden until Save All removes its file.
void EncounterPanels::onDeleteEncounter()
{
    EncounterEntry *entry = m_model->selectedEncounter();
    if (!entry)
        return;
    if (entry->isNew) {
        // Both flags are cleared before the removal because removeEncounter with false deletes the
        // entry, which must not be touched afterwards.
        entry->setNew(false);
        entry->setModified(false);
        m_model->removeEncounter(entry, false);
    } else {
        MessageDialog dialog;
        if (!dialog.confirmAlertOnce(
                QStringLiteral("managerWindow/deleteEncounter"), tr("Delete %1").arg(entry->name),
                tr("Do you really want to delete <b>%1</b>?<p>This action can be undone by "
                   "clicking 'Revert All'. The file, '%2', will only be deleted when you click "
                   "'Save All'.")
                    .arg(entry->name.toHtmlEscaped(), entry->fileName.toHtmlEscaped()),
                tr("Delete")))
            return;
        // Here the entry stays in the library, marked as deleted with only its row hidden, which
        // is what leaves "Revert All" something to bring back.
        entry->setDeleted(true);
        m_model->removeEncounter(entry, true);
    }
    refreshAdventureLists();
    updateEncounterButtons();
}

void EncounterPanels::onNewMonster()
{
    EncounterEntry *entry = m_model->selectedEncounter();
    const QString group = m_model->selectedGroupName();
    if (!entry || group.isEmpty())
        return;
    const Creature *monsterTemplate =
        Globals::monsters ? Globals::monsters->findByName(group) : nullptr;
    // A group whose template is missing gets an empty ID prefix instead of the template's
    // subtitle.
    addMonster(entry, group, monsterTemplate ? monsterTemplate->data().subtitle : QString());
}

void EncounterPanels::addTemplate(const Creature *monsterTemplate)
{
    EncounterEntry *entry = m_model->selectedEncounter();
    if (!monsterTemplate || !entry)
        return;
    addMonster(entry, monsterTemplate->data().group, monsterTemplate->data().subtitle);
}

void EncounterPanels::addMonster(EncounterEntry *entry, const QString &group,
                                 const QString &idPrefix)
{
    // The clamp turns -1, no choice, into the first scheme and keeps the index within the three
    // entries of the table.
    IdScheme scheme = NumberingSchemes[std::clamp(m_numberingCombo->currentIndex(), 0, 2)];
    const QString id = entry->nextMemberId(group, idPrefix, scheme, isPerEncounter());
    // The scheme is looked up again after nextMemberId has had it, so the choice shows whichever
    // scheme the variable then holds: Letters, at position 1 of the table, selects "A, B, C, ...".
    m_numberingCombo->setCurrentIndex(
        int(std::find(std::begin(NumberingSchemes), std::end(NumberingSchemes), scheme)
            - std::begin(NumberingSchemes)));
    // A new monster starts without an alias and visible. Adding it also selects it, which fills
    // the ID field, so the selectAll below marks the new ID for overtyping.
    m_model->addMember(entry, {group, id, QString(), false});
    m_idEdit->selectAll();
    m_idEdit->setFocus(Qt::OtherFocusReason);
    entryChanged(entry);
}

void EncounterPanels::onDeleteMonster()
{
    EncounterEntry *entry = nullptr;
    const EncounterMember *member = m_model->selectedMember(entry);
    if (!member)
        return;
    // The model gets a copy, since the pointer refers to the encounter's own monster, the very one
    // being taken out.
    m_model->removeMember(entry, EncounterMember(*member));
    entryChanged(entry);
}

// Two monsters of one ID are one creature in the fight, whatever the letter case, so an empty or
// taken ID is refused at each keystroke: the monster keeps its ID, and the field and the line
// below it say why.
void EncounterPanels::onMonsterNameChanged()
{
    EncounterEntry *entry = nullptr;
    const EncounterMember *member = m_model->selectedMember(entry);
    if (m_fillingPanels || !member)
        return;
    const QScopedValueRollback<bool> editing(m_editingEncounter, true);
    const QString id = m_idEdit->text().trimmed();
    // Tested before the refusals: typing the kept ID again, even with blanks around it such as " 3
    // " for "3", withdraws an earlier refusal and changes nothing.
    if (id == member->id) {
        showIdRefused(QString());
        return;
    }
    const QString kept = member->id.toHtmlEscaped();
    if (id.isEmpty()) {
        showIdRefused(tr("A monster needs an ID, so it keeps the ID <b>%1</b>.").arg(kept));
        return;
    }
    if (entry->isIdTaken(member->group, id, isPerEncounter(), member)) {
        showIdRefused((isPerEncounter()
                           ? tr("Another monster of this encounter has the ID <b>%1</b> (letter "
                                "case does not count), so the monster keeps the ID <b>%2</b>.")
                           : tr("Another monster of this group has the ID <b>%1</b> (letter case "
                                "does not count), so the monster keeps the ID <b>%2</b>."))
                          .arg(id.toHtmlEscaped(), kept));
        return;
    }
    showIdRefused(QString());
    // An ID is changed through the model rather than in place, because monsters are sorted by ID
    // and the row may have to move. The pointer to the old monster is not used after the exchange.
    EncounterMember replacement = *member;
    replacement.id = id;
    m_model->replaceMember(entry, EncounterMember(*member), replacement);
    entryChanged(entry);
}

// A refused ID leaves the field showing the ID the monster kept; the line still says why.
void EncounterPanels::onMonsterNameFinished()
{
    EncounterEntry *entry = nullptr;
    const EncounterMember *member = m_model->selectedMember(entry);
    if (m_fillingPanels || !member || m_idEdit->text().trimmed() == member->id)
        return;
    const QScopedValueRollback<bool> filling(m_fillingPanels, true);
    m_idEdit->setText(member->id);
    // Resets the colour and tooltip one by one, because showIdRefused with an empty reason would
    // also wipe the message line that is meant to stay.
    markRefused(m_idEdit, false);
    m_idEdit->setToolTip(idToolTip());
}

void EncounterPanels::showIdRefused(const QString &reason)
{
    markRefused(m_idEdit, !reason.isEmpty());
    m_idEdit->setToolTip(reason.isEmpty() ? idToolTip() : reason);
    m_monsterMessage->say(reason);
}

void EncounterPanels::onMonsterDataChanged()
{
    EncounterEntry *entry = nullptr;
    EncounterMember *member = m_model->selectedMember(entry);
    if (m_fillingPanels || !member)
        return;
    const QScopedValueRollback<bool> editing(m_editingEncounter, true);
    // selectedMember gives access to the stored monster itself, so these lines change the
    // encounter directly. That is enough here, as neither the alias nor the hidden flag decides
    // where a row stands.
    member->alias = m_aliasEdit->text();
    member->hidden = m_hiddenCheck->isChecked();
    entryChanged(entry);
}

bool EncounterPanels::isPerEncounter() const
{
    // Index 1 is the second entry added in monsterPanel, "per Encounter". The answer governs both
    // the making of new IDs and the check of typed ones; IDs already given are not examined when
    // the choice changes.
    return m_uniqueIdsCombo->currentIndex() == 1;
}

// The last step of an edit. The modified state is worked out first, because the model then
// announces the row whose marker for unsaved work depends on it.
void EncounterPanels::entryChanged(EncounterEntry *entry)
{
    entry->updateModified();
    m_model->updateEncounter(entry);
    updateEncounterButtons();
}

void EncounterPanels::updateEncounterButtons()
{
    m_newEncounterButton->setEnabled(true);
    m_deleteEncounterButton->setEnabled(m_model->selectedEncounter() != nullptr);
    // Sent on each call, so listeners also hear of a mere change of selection and not only of
    // changed data.
    emit doEncountersChanged();
}

QWidget *EncounterPanels::encounterPanel()
{
    m_nameEdit = new QLineEdit;
    m_nameEdit->setEnabled(false);
    keepOneLine(m_nameEdit);
    m_adventureCombo = new QComboBox;
    m_adventureCombo->setEditable(true);
    m_adventureCombo->lineEdit()->setAlignment(Qt::AlignJustify);
    keepOneLine(m_adventureCombo->lineEdit());
    m_fileLabel = new QLabel;
    m_descriptionEdit = new QPlainTextEdit;
    m_descriptionEdit->setEnabled(false);
    m_levelLabel = new QLabel;
    m_xpLabel = new QLabel;
    m_newEncounterButton = toolButton(tr("New Encounter"), 0, 24);
    m_newEncounterButton->setToolTip(tr("Create a new encounter"));
    m_deleteEncounterButton = toolButton(tr("Delete Encounter"), 0, 24);
    m_deleteEncounterButton->setToolTip(tr("Delete this encounter"));
    m_deleteEncounterButton->setEnabled(false);
    m_partySizeCombo = new QComboBox;
    // The entries must stay consecutive from 1, because the size is derived from the index and not
    // read from the text.
    for (int size = 1; size <= PartySizes; ++size)
        m_partySizeCombo->addItem(QString::number(size));
    m_partySizeCombo->setCurrentIndex(DefaultPartySize - 1);
    m_partySizeCombo->setToolTip(tr("The party size determines the level of the encounter"));

    m_encounterMessage = new MessageLine;

    QGroupBox *box = groupBox(tr("Selected Encounter"));
    auto *rows = static_cast<QVBoxLayout *>(box->layout());
    rows->addLayout(hBox(label(tr("<b>Name</b>")), m_nameEdit));
    rows->addWidget(m_encounterMessage);
    QHBoxLayout *adventureRow = hBox(label(tr("<b>Adventure</b>")), m_adventureCombo);
    adventureRow->setStretchFactor(m_adventureCombo, 2);
    rows->addLayout(adventureRow);
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>File</b>")), m_fileLabel));
    rows->addWidget(label(tr("<b>Description</b>")));
    rows->addWidget(m_descriptionEdit);
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>Level</b>")), m_levelLabel,
                                  label(tr("<b>XP</b>")), m_xpLabel));
    // The empty widgets on either side act as spacers around the two buttons.
    rows->addLayout(hBox(new QWidget, m_newEncounterButton, m_deleteEncounterButton,
                         new QWidget));
    rows->addWidget(framedRows(
        {hBoxStretched(false, true, label(tr("<b>Party Size</b>")), m_partySizeCombo)}));
    return box;
}

QWidget *EncounterPanels::monsterPanel()
{
    m_monsterNameLabel = label(QString());
    m_monsterLevelLabel = new QLabel;
    m_monsterXpLabel = new QLabel;
    m_idEdit = new QLineEdit;
    m_idEdit->setToolTip(idToolTip());
    keepOneLine(m_idEdit);
    m_aliasEdit = new QLineEdit;
    keepOneLine(m_aliasEdit);
    m_aliasEdit->setToolTip(tr("Hide the Monster's name by providing an alias"));
    m_hiddenCheck = new QCheckBox(tr("Hide at start of encounter"));
    m_hiddenCheck->setToolTip(
        tr("Check if you want this monster to be hidden when the encounter starts"));
    m_addMonsterButton = toolButton(tr("Add Monster"), 0, 24);
    m_addMonsterButton->setToolTip(tr("Add one more"));
    m_removeMonsterButton = toolButton(tr("Remove Monster"), 0, 24);
    m_removeMonsterButton->setToolTip(tr("Remove this monster from the encounter"));
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_idEdit, m_aliasEdit, m_hiddenCheck, m_addMonsterButton, m_removeMonsterButton})
        widget->setEnabled(false);
    m_numberingCombo = new QComboBox;
    // The order must match NumberingSchemes, as addMonster uses the index to pick the scheme.
    // Neither this choice nor the one for unique IDs has a slot here; they are read at the moment
    // an ID is made or checked.
    m_numberingCombo->addItems({tr("1, 2, 3, ..."), tr("A, B, C, ..."), tr("X1, X2, X3, ...")});
    m_numberingCombo->setToolTip(
        tr("Select the numbering schema used to generated default IDs"));
    m_uniqueIdsCombo = new QComboBox;
    m_uniqueIdsCombo->addItems({tr("per Group"), tr("per Encounter")});
    m_uniqueIdsCombo->setToolTip(tr("Select if you want IDs to be unique per Monster group or "
                                    "for the entire Encounter"));

    m_monsterMessage = new MessageLine;

    QGroupBox *box = groupBox(tr("Selected Monster"));
    auto *rows = static_cast<QVBoxLayout *>(box->layout());
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>Name</b>")), m_monsterNameLabel));
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>Level</b>")), m_monsterLevelLabel,
                                  label(tr("<b>XP</b>")), m_monsterXpLabel));
    rows->addLayout(hBox(label(tr("<b>ID</b>")), m_idEdit));
    rows->addWidget(m_monsterMessage);
    rows->addLayout(hBox(label(tr("<b>Alias</b>")), m_aliasEdit));
    rows->addWidget(m_hiddenCheck);
    rows->addLayout(hBox(new QWidget, m_addMonsterButton, m_removeMonsterButton, new QWidget));
    rows->addWidget(framedRows(
        {hBoxStretched(false, true, label(tr("<b>Default Numbering</b>")), m_numberingCombo),
         hBoxStretched(false, true, label(tr("<b>Unique IDs</b>")), m_uniqueIdsCombo)}));
    return box;
}
