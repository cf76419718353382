#include "manager/encounterpanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int PartySizes = 12;
constexpr int DefaultPartySize = 5;

// A styled panel around rows of settings.
QFrame *framedRows(std::initializer_list<QLayout *> rows)
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto *layout = new QVBoxLayout(frame);
    for (QLayout *row : rows)
        layout->addLayout(row);
    return frame;
}

QGroupBox *groupBox(const QString &title)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, 5, 5, 5);
    return box;
}

} // namespace

EncounterView::EncounterView(QWidget *parent)
    : QTreeView(parent)
{
}

QSize EncounterView::sizeHint() const
{
    return QSize(160, 400);
}

EncounterPanels::EncounterPanels(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(encounterPanel());
    layout->addWidget(monsterPanel());
}

int EncounterPanels::partySize() const
{
    return m_partySizeCombo->currentIndex() + 1;
}

QWidget *EncounterPanels::encounterPanel()
{
    auto *nameEdit = new QLineEdit;
    nameEdit->setEnabled(false);
    auto *adventureCombo = new QComboBox;
    adventureCombo->setEditable(true);
    adventureCombo->lineEdit()->setAlignment(Qt::AlignJustify);
    auto *descriptionEdit = new QPlainTextEdit;
    descriptionEdit->setEnabled(false);
    QToolButton *newButton = toolButton(tr("New Encounter"), 0, 24);
    newButton->setToolTip(tr("Create a new encounter"));
    QToolButton *deleteButton = toolButton(tr("Delete Encounter"), 0, 24);
    deleteButton->setToolTip(tr("Delete this encounter"));
    deleteButton->setEnabled(false);
    m_partySizeCombo = new QComboBox;
    for (int size = 1; size <= PartySizes; ++size)
        m_partySizeCombo->addItem(QString::number(size));
    m_partySizeCombo->setCurrentIndex(DefaultPartySize - 1);
    m_partySizeCombo->setToolTip(tr("The party size determines the level of the encounter"));

    QGroupBox *box = groupBox(tr("Selected Encounter"));
    auto *rows = static_cast<QVBoxLayout *>(box->layout());
    rows->addLayout(hBox(label(tr("<b>Name</b>")), nameEdit));
    QHBoxLayout *adventureRow = hBox(label(tr("<b>Adventure</b>")), adventureCombo);
    adventureRow->setStretchFactor(adventureCombo, 2);
    rows->addLayout(adventureRow);
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>File</b>")), new QLabel));
    rows->addWidget(label(tr("<b>Description</b>")));
    rows->addWidget(descriptionEdit);
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>Level</b>")), new QLabel,
                                  label(tr("<b>XP</b>")), new QLabel));
    rows->addLayout(hBox(new QWidget, newButton, deleteButton, new QWidget));
    rows->addWidget(framedRows(
        {hBoxStretched(false, true, label(tr("<b>Party Size</b>")), m_partySizeCombo)}));
    return box;
}

QWidget *EncounterPanels::monsterPanel()
{
    auto *idEdit = new QLineEdit;
    idEdit->setToolTip(tr("The ID identifies a Monster uniquely in an encounter"));
    auto *aliasEdit = new QLineEdit;
    aliasEdit->setToolTip(tr("Hide the Monster's name by providing an alias"));
    auto *hiddenCheck = new QCheckBox(tr("Hide at start of encounter"));
    hiddenCheck->setToolTip(
        tr("Check if you want this monster to be hidden when the encounter starts"));
    QToolButton *addButton = toolButton(tr("Add Monster"), 0, 24);
    addButton->setToolTip(tr("Add one more"));
    QToolButton *removeButton = toolButton(tr("Remove Monster"), 0, 24);
    removeButton->setToolTip(tr("Remove this monster from the encounter"));
    for (QWidget *widget : std::initializer_list<QWidget *>{idEdit, aliasEdit, hiddenCheck,
                                                            addButton, removeButton})
        widget->setEnabled(false);
    auto *numberingCombo = new QComboBox;
    numberingCombo->addItems({tr("1, 2, 3, ..."), tr("A, B, C, ..."), tr("X1, X2, X3, ...")});
    numberingCombo->setToolTip(tr("Select the numbering schema used to generated default IDs"));
    auto *uniqueIdsCombo = new QComboBox;
    uniqueIdsCombo->addItems({tr("per Group"), tr("per Encounter")});
    uniqueIdsCombo->setToolTip(tr("Select if you want IDs to be unique per Monster group or for "
                                  "the entire Encounter"));

    QGroupBox *box = groupBox(tr("Selected Monster"));
    auto *rows = static_cast<QVBoxLayout *>(box->layout());
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>Name</b>")), label(QString())));
    rows->addLayout(hBoxStretched(false, true, label(tr("<b>Level</b>")), new QLabel,
                                  label(tr("<b>XP</b>")), new QLabel));
    rows->addLayout(hBox(label(tr("<b>ID</b>")), idEdit));
    rows->addLayout(hBox(label(tr("<b>Alias</b>")), aliasEdit));
    rows->addWidget(hiddenCheck);
    rows->addLayout(hBox(new QWidget, addButton, removeButton, new QWidget));
    rows->addWidget(framedRows(
        {hBoxStretched(false, true, label(tr("<b>Default Numbering</b>")), numberingCombo),
         hBoxStretched(false, true, label(tr("<b>Unique IDs</b>")), uniqueIdsCombo)}));
    return box;
}
