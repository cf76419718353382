// The "Edit Details" tab of the character editor and every edit of a character's data: field by
// field, as a whole text, its name and its portrait.

#include "charactereditor/characterlistmodel.h"
#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "core/textutil.h"
#include "creaturefiles/creatureloader.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "records/creaturedata.h"
#include "statblock/statblockparser.h"
#include "widgets/messagedialog.h"
#include "widgets/messageline.h"
#include "widgets/oneline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The null first entry gives each of these lists a blank choice. The class combo is editable, so
// its list is a set of suggestions, while the race, role and alignment lists are the whole choice.
const QStringList ClassItems{
    QString(), "Ardent", "Artificer", "Assassin", "Avenger", "Barbarian", "Bard", "Battlemind",
    "Cavalier", "Cleric", "Druid", "Executioner", "Fighter", "Hexblade", "Hunter", "Invoker",
    "Knight", "Mage", "Monk", "Paladin", "Psion", "Ranger", "Rogue", "Runepriest", "Scout",
    "Seeker", "Sentinel", "Shaman", "Slayer", "Sorcerer", "Swordmage", "Thief", "Warden",
    "Warlock", "Warlord", "Warpriest", "Wizard"};

const QStringList RaceItems{
    QString(), "Bladeling", "Bugbear", "Bullywug", "Changeling", "Deva", "Dragonborn", "Drow",
    "Duergar", "Dwarf", "Eladrin", "Elf", "Genasi", "Githyanki", "Githzerai", "Gnoll", "Gnome",
    "Goblin", "Goliath", "Half-Elf", "Half-Orc", "Halfling", "Hobgoblin", "Human", "Kalashtar",
    "Kenku", "Kobold", "Longtooth Shifter", "Minotaur", "Mul", "Orc", "Razorclaw Shifter",
    "Revenant", "Shadar-kai", "Shardmind", "Thri-Kreen", "Tiefling", "Vryloka", "Warforged",
    "Wilden"};

const QStringList RoleItems{QString(), "Controller", "Defender", "Leader", "Striker"};

const QStringList AlignmentItems{QString(), "Lawful Good", "Good", "Neutral", "Evil",
                                 "Chaotic Evil"};

// Unset numbers show as 0; nothing is written back until the user changes the box.
int shown(int value)
{
    return value == Unset::Number ? 0 : value;
}

// Fills a box without valueChanged, which would write the displayed number back into the creature
// and store a 0 for an unset value. The box clamps what it gets: 120 in a box from 0 to 99 shows
// as 99, while the creature keeps 120.
void setBox(QSpinBox *box, int value)
{
    const QSignalBlocker quiet(box);
    box->setValue(value);
}

// The text counterpart of setBox: with textChanged held back, filling a field neither runs its
// setter nor, for the name field, starts a rename.
void setEdit(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

void markRefused(QLineEdit *field, bool refused)
{
    field->setStyleSheet(refused ? QStringLiteral("color: red") : QString());
}

// Shown once the event at hand is through: an alert raised while the focus moves would come up
// in the middle of the move.
void showMessageLater(const QString &title, const QString &text)
{
    // The lambda holds its own copies of both texts, since the caller's strings are gone when the
    // timer fires. The application is the context object, so the message does not depend on the
    // window or field that asked for it.
    QTimer::singleShot(0, QCoreApplication::instance(), [title, text] { showMessage(title, text); });
}

QLabel *slash()
{
    return new QLabel(QStringLiteral("/"));
}

// A group box of label and field cells, every cell centred, a stretching column after them.
QGroupBox *fieldGroup(const QString &title, const QList<std::pair<QString, QWidget *>> &cells,
                      int stretchColumn)
{
    auto *group = new QGroupBox(title);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setVerticalSpacing(2);
    int column = 0;
    for (const auto &[heading, field] : cells) {
        // The test is for null, so a cell given as QString() gets no heading.
        if (!heading.isNull()) {
            auto *headingLabel = new QLabel(heading);
            headingLabel->setTextFormat(Qt::RichText);
            grid->addWidget(headingLabel, 0, column, Qt::AlignHCenter);
        }
        if (field)
            grid->addWidget(field, 1, column, Qt::AlignHCenter);
        // The column advances even for a cell with neither heading nor field, so {QString(),
        // nullptr} leaves an empty column between its neighbours.
        ++column;
    }
    // Callers pass the number of their cells, which is the first column after them: Health lists
    // four cells in columns 0 to 3 and passes 4. The stretch takes up the spare width and keeps
    // the cells together on the left.
    grid->setColumnStretch(stretchColumn, 10);
    return group;
}

} // namespace

// Makes a number box whose every change goes through fieldChanged to the given setter of the
// selected character. The maximum comes before the minimum in the arguments. Adding the box to
// m_fields lets showCharacter enable and disable it with the rest.
QSpinBox *CharacterWindow::fieldBox(const char *name, int max, int min,
                                    void (Creature::*setter)(int))
{
    QSpinBox *box = spinBox(max, min, 0, false);
    box->setObjectName(QLatin1String(name));
    connect(box, &QSpinBox::valueChanged, this, [this, setter](int value) {
        fieldChanged([setter, value](Creature *c) { (c->*setter)(value); });
    });
    m_fields << box;
    return box;
}

QLineEdit *CharacterWindow::fieldEdit(const char *name, void (Creature::*setter)(const QString &))
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    keepOneLine(edit);
    // textChanged comes with each key typed, so the setter sees every intermediate text and must
    // be able to take an unfinished one.
    connect(edit, &QLineEdit::textChanged, this, [this, setter](const QString &text) {
        fieldChanged([setter, text](Creature *c) { (c->*setter)(text); });
    });
    m_fields << edit;
    return edit;
}

// Makes a combo bound to a text setter. One lambda serves both signals: it ignores what they carry
// and reads the text from the combo itself.
QComboBox *CharacterWindow::fieldCombo(const char *name, bool editable, const QStringList &items,
                                       void (Creature::*setter)(const QString &))
{
    auto *combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    combo->addItems(items);
    combo->setMinimumWidth(160);
    auto changed = [this, combo, setter] {
        // In an editable combo the text may match no item, so what stands in the line is taken; a
        // fixed list goes through comboText.
        const QString text = combo->isEditable() ? combo->currentText() : comboText(combo);
        fieldChanged([setter, text](Creature *c) { (c->*setter)(text); });
    };
    // Connected after the items are added, because filling an empty combo selects its first item
    // and would otherwise report that as a change.
    connect(combo, &QComboBox::currentIndexChanged, this, changed);
    if (editable) {
        keepOneLine(combo->lineEdit());
        // Typing a text that is not in the list need not change the index, so the line is watched
        // as well. Picking an item can report through both signals, and the setter may then run
        // twice with the same text.
        connect(combo->lineEdit(), &QLineEdit::textChanged, this, changed);
    }
    m_fields << combo;
    return combo;
}

// Builds the five groups and with them the fields that showCharacter fills, so this must run
// before any character is shown. C++ leaves open in which order the arguments are evaluated: no
// group may rely on a field that another one creates.
QWidget *CharacterWindow::detailsTab()
{
    QVBoxLayout *page = vBox(identityFrame(), defensesGroup(), healthGroup(), actionsGroup(),
                             abilitiesGroup());
    page->setContentsMargins(5, 5, 5, 5);
    page->addStretch(2);
    return layoutWidget(page);
}

QWidget *CharacterWindow::identityFrame()
{
    m_portraitLabel = new QLabel;
    m_portraitLabel->setFixedSize(48, 48);
    m_portraitLabel->setScaledContents(true);
    m_portraitLabel->setBackgroundRole(QPalette::Base);
    m_portraitLabel->setAutoFillBackground(true);
    m_portraitLabel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_portraitLabel->setLineWidth(2);
    m_portraitFileLabel = label(QStringLiteral("<b></b>"));
    m_portraitSelectButton = new QPushButton(tr("Select..."));
    m_portraitSelectButton->setObjectName(QStringLiteral("portraitSelectButton"));
    connect(m_portraitSelectButton, &QPushButton::clicked, this,
            &CharacterWindow::onSelectPortrait);
    m_nameEdit = new QLineEdit;
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setMinimumWidth(160);
    keepOneLine(m_nameEdit);
    // The name has no plain setter like the other fields: it must pass nameRefusal first. Typing
    // goes to onNameChanged, and Enter or the loss of focus goes to onNameFinished, which settles
    // the result.
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CharacterWindow::onNameChanged);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &CharacterWindow::onNameFinished);
    m_nameMessage = new MessageLine;
    m_nameMessage->setObjectName(QStringLiteral("nameMessage"));
    m_classCombo = fieldCombo("classCombo", true, ClassItems, &Creature::setClass);
    m_raceCombo = fieldCombo("raceCombo", false, RaceItems, &Creature::setRace);
    m_roleCombo = fieldCombo("roleCombo", false, RoleItems, &Creature::setRole);
    m_levelBox = fieldBox("levelBox", 99, 0, &Creature::setLevel);
    m_alignmentCombo = fieldCombo("alignmentCombo", false, AlignmentItems, &Creature::setAlignment);
    m_languagesEdit = fieldEdit("languagesEdit", &Creature::setLanguages);
    m_languagesEdit->setMinimumWidth(160);
    // These two are not made by the field helpers, so they are added by hand to be enabled and
    // disabled with the others.
    m_fields << m_portraitSelectButton << m_nameEdit;

    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    frame->setLineWidth(2);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->addLayout(hBoxStretched(false, true, m_portraitLabel, m_portraitFileLabel,
                                  m_portraitSelectButton),
                    0, 0, 1, 2);
    QVBoxLayout *nameRows = vBox(m_nameMessage);
    // Inserted at index 0, the name row stands above the message line that vBox has already
    // placed.
    nameRows->insertLayout(0, hBoxStretched(false, true, label(tr("<b>Name:</b>")), m_nameEdit));
    grid->addLayout(nameRows, 1, 0, 1, 2);
    grid->addLayout(hBoxStretched(false, true, label(tr("<b>Class:</b>")), m_classCombo), 2, 0);
    grid->addLayout(hBoxStretched(false, true, label(tr("<b>Race:</b>")), m_raceCombo), 3, 0);
    grid->addLayout(hBoxStretched(false, true, label(tr("<b>Role:</b>")), m_roleCombo), 4, 0);
    grid->addLayout(hBoxStretched(false, true, label(tr("<b>Level:</b>")), m_levelBox), 2, 1);
    grid->addLayout(hBoxStretched(false, true, label(tr("<b>Alignment:</b>")), m_alignmentCombo),
                    3, 1);
    grid->addLayout(hBoxStretched(false, true, label(tr("<b>Languages:</b>")), m_languagesEdit),
                    4, 1);
    return frame;
}

QWidget *CharacterWindow::defensesGroup()
{
    m_armourClassBox = fieldBox("armourClassBox", 99, 0, &Creature::setArmourClass);
    m_fortitudeBox = fieldBox("fortitudeBox", 99, 0, &Creature::setFortitude);
    m_reflexBox = fieldBox("reflexBox", 99, 0, &Creature::setReflex);
    m_willBox = fieldBox("willBox", 99, 0, &Creature::setWill);
    return fieldGroup(tr("Defenses"),
                      {{tr("<b>AC</b>"), m_armourClassBox},
                       {tr("<b>Fortitude</b>"), m_fortitudeBox},
                       {tr("<b>Reflex</b>"), m_reflexBox},
                       {tr("<b>Will</b>"), m_willBox}},
                      4);
}

QWidget *CharacterWindow::healthGroup()
{
    // This range holds until a character is shown; limitCurrentValues then sets one that fits the
    // character's maximum.
    m_hitPointsBox = fieldBox("hitPointsBox", 999, -99, &Creature::setHP);
    // The two maximum boxes are built without fieldBox because their handlers do more than call
    // one setter. They are therefore named, connected and added to m_fields separately.
    m_maxHitPointsBox = spinBox(999, 0, 0, false);
    m_maxHitPointsBox->setObjectName(QStringLiteral("maxHitPointsBox"));
    m_surgesLeftBox = fieldBox("surgesLeftBox", 99, 0, &Creature::setSurgesLeft);
    m_healingSurgesBox = spinBox(99, 0, 0, false);
    m_healingSurgesBox->setObjectName(QStringLiteral("healingSurgesBox"));
    m_surgeValueBox = fieldBox("surgeValueBox", 99, 0, &Creature::setSurgeValue);
    m_fields << m_maxHitPointsBox << m_healingSurgesBox;
    // A new maximum also brings the current value into its range.
    connect(m_maxHitPointsBox, &QSpinBox::valueChanged, this, [this](int value) {
        // The setter and the limiting run inside one fieldChanged call, so the text and display
        // are renewed once, after both values fit together. The two flags choose what is limited:
        // here hit points, below surges.
        fieldChanged([this, value](Creature *c) {
            c->setHitPoints(value);
            limitCurrentValues(c, true, false);
        });
    });
    connect(m_healingSurgesBox, &QSpinBox::valueChanged, this, [this](int value) {
        fieldChanged([this, value](Creature *c) {
            c->setHealingSurges(value);
            limitCurrentValues(c, false, true);
        });
    });
    return fieldGroup(tr("Health"),
                      {{tr("<b>Hit Points</b>"), hBoxWidget(m_hitPointsBox, slash(),
                                                            m_maxHitPointsBox)},
                       {QString(), nullptr},
                       {tr("<b>Healing Surges</b>"), hBoxWidget(m_surgesLeftBox, slash(),
                                                                m_healingSurgesBox)},
                       {QString(), m_surgeValueBox}},
                      4);
}

QWidget *CharacterWindow::actionsGroup()
{
    // Speed is a text, not a number, so it can hold more than one figure or a remark.
    m_speedEdit = fieldEdit("speedEdit", &Creature::setSpeed);
    m_initiativeBox = fieldBox("initiativeBox", 99, -20, &Creature::setInitiativeBonus);
    m_actionPointsLeftBox = fieldBox("actionPointsLeftBox", 99, 0, &Creature::setActionPointsLeft);
    m_actionPointsBox = fieldBox("actionPointsBox", 99, 0, &Creature::setActionPoints);
    m_perceptionBox = fieldBox("perceptionBox", 99, -99, &Creature::setPerception);
    m_insightBox = fieldBox("insightBox", 99, -99, &Creature::setInsight);
    return fieldGroup(tr("Actions"),
                      {{tr("<b>Speed</b>"), m_speedEdit},
                       {QString(), nullptr},
                       {tr("<b>Initiative</b>"), m_initiativeBox},
                       {tr("<b>Action Points</b>"), hBoxWidget(m_actionPointsLeftBox, slash(),
                                                               m_actionPointsBox)},
                       {tr("<b>Perception</b>"), m_perceptionBox},
                       {tr("<b>Insight</b>"), m_insightBox}},
                      6);
}

QWidget *CharacterWindow::abilitiesGroup()
{
    m_strengthBox = fieldBox("strengthBox", 99, 0, &Creature::setStrength);
    m_constitutionBox = fieldBox("constitutionBox", 99, 0, &Creature::setConstitution);
    m_dexterityBox = fieldBox("dexterityBox", 99, 0, &Creature::setDexterity);
    m_intelligenceBox = fieldBox("intelligenceBox", 99, 0, &Creature::setIntelligence);
    m_wisdomBox = fieldBox("wisdomBox", 99, 0, &Creature::setWisdom);
    m_charismaBox = fieldBox("charismaBox", 99, 0, &Creature::setCharisma);
    return fieldGroup(tr("Abilities"),
                      {{tr("<b>STR</b>"), m_strengthBox},
                       {tr("<b>CON</b>"), m_constitutionBox},
                       {tr("<b>DEX</b>"), m_dexterityBox},
                       {tr("<b>INT</b>"), m_intelligenceBox},
                       {tr("<b>WIS</b>"), m_wisdomBox},
                       {tr("<b>CHA</b>"), m_charismaBox}},
                      6);
}

void CharacterWindow::showPortraitFields(Creature *creature)
{
    const QString file = creature ? creature->data().portraitFile : QString();
    m_portraitLabel->setPixmap(creature ? creature->portrait() : QPixmap());
    // With no slash lastIndexOf gives -1, and mid(0) keeps the whole name; "portraits/elf.png"
    // becomes "elf.png". The name is escaped so that a character such as < in it is not read as
    // markup.
    m_portraitFileLabel->setText(
        file.isEmpty() ? tr("*.gif, *.jpg, *.png, etc.")
                       : file.mid(file.lastIndexOf(QLatin1Char('/')) + 1).toHtmlEscaped());
}

// Fills every field from the creature, or blanks and disables them for null. It overwrites the
// name field, so a name still being typed must be settled first: settleTypedName reads that field.
void CharacterWindow::showCharacter(Creature *creature)
{
    showPortraitFields(creature);
    showImportFields(creature);
    for (QWidget *field : std::as_const(m_fields))
        field->setEnabled(creature != nullptr);
    m_importSelectButton->setEnabled(creature != nullptr);

    // An empty set of stats stands in when there is no creature, so the fields below are filled by
    // the same code in both cases.
    const CreatureStats none;
    const CreatureStats &data = creature ? creature->data() : none;
    setEdit(m_nameEdit, creature ? creature->name() : QString());
    for (auto [combo, text] : {std::pair{m_classCombo, data.className},
                               std::pair{m_raceCombo, data.race}, std::pair{m_roleCombo, data.role},
                               std::pair{m_alignmentCombo, data.alignment}}) {
        const QSignalBlocker quiet(combo);
        // The line edit has a textChanged connection of its own in the class combo, so blocking
        // the combo alone would not be enough. For the other three lineEdit() is null, which
        // QSignalBlocker accepts.
        const QSignalBlocker quietEdit(combo->lineEdit());
        setComboText(combo, text);
    }
    // Values that can be unset pass through shown. Current hit points and surges are left out of
    // the table because their boxes need a new range before the value; limitCurrentValues sets
    // both below.
    const std::pair<QSpinBox *, int> boxes[] = {
        {m_levelBox, data.level},
        {m_armourClassBox, shown(data.armourClass)},
        {m_fortitudeBox, shown(data.fortitude)},
        {m_reflexBox, shown(data.reflex)},
        {m_willBox, shown(data.will)},
        {m_maxHitPointsBox, data.maxHitPoints},
        {m_healingSurgesBox, data.healingSurges},
        {m_surgeValueBox, data.surgeValue},
        {m_initiativeBox, shown(data.initiativeBonus)},
        {m_actionPointsBox, data.actionPoints},
        {m_actionPointsLeftBox, creature ? creature->state().actionPointsLeft : 0},
        {m_perceptionBox, shown(data.perception)},
        {m_insightBox, shown(data.insight)},
        {m_strengthBox, shown(data.strength.score)},
        {m_constitutionBox, shown(data.constitution.score)},
        {m_dexterityBox, shown(data.dexterity.score)},
        {m_intelligenceBox, shown(data.intelligence.score)},
        {m_wisdomBox, shown(data.wisdom.score)},
        {m_charismaBox, shown(data.charisma.score)}};
    for (const auto &[box, value] : boxes)
        setBox(box, value);
    setEdit(m_speedEdit, data.speed);
    setEdit(m_languagesEdit, data.languages);
    if (creature) {
        // Showing a character can change it: limitCurrentValues may lower a current value to its
        // maximum, or raise it there outside the running encounter.
        limitCurrentValues(creature, true, true);
    } else {
        setBox(m_hitPointsBox, 0);
        setBox(m_surgesLeftBox, 0);
    }
}

// Splits the import path into file name and folder for two labels: "party/anna.dnd4e" gives
// "anna.dnd4e" and "party". Null or an empty path gives placeholder texts and disables the
// controls that need a file to follow.
void CharacterWindow::showImportFields(Creature *creature)
{
    const QString importPath = creature ? creature->data().importPath : QString();
    const qsizetype slashAt = importPath.lastIndexOf(QLatin1Char('/'));
    const QString fileName = importPath.mid(slashAt + 1);
    // A path without a slash has no folder. The case is tested first because left(-1) would return
    // the whole path.
    QString folder = slashAt < 0 ? QString() : importPath.left(slashAt);
    if (!importPath.isEmpty() && QDir::isRelativePath(QDir::toNativeSeparators(importPath))) {
        // A relative path is shown with a prefix in place of its base folder. A bare file name
        // leaves nothing after the prefix's slash, and the slash is then dropped.
        folder = QStringLiteral("(Skelmarch Data)/") + folder;
        if (folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
    }
    m_importFileLabel->setText(fileName.isEmpty() ? QStringLiteral("*.dnd4e, *.monster")
                                                  : fileName.toHtmlEscaped());
    m_importPathLabel->setText(
        folder.isEmpty() ? QStringLiteral("...")
                         : wrapHtml(QDir::toNativeSeparators(folder).toHtmlEscaped(), 48));
    {
        // Setting the check mark here reflects the character's data and must not be taken for a
        // choice by the user.
        const QSignalBlocker quiet(m_autoImportBox);
        m_autoImportBox->setChecked(creature && creature->data().linked);
    }
    m_autoImportBox->setEnabled(!importPath.isEmpty());
    m_refreshButton->setEnabled(!importPath.isEmpty());
}

// Outside the running encounter a character that was at full strength follows a raised
// maximum; in it the wounds stay. Nobody stays above the maximum, and a character hurt below
// minus the maximum still shows its true value.
void CharacterWindow::limitCurrentValues(Creature *creature, bool hitPoints, bool surges)
{
    const Encounter *encounter = Globals::encounter;
    // Being in the encounter list is not enough, nor is a running encounter without this creature:
    // both must hold for wounds to stay as they are.
    const bool inEncounter = encounter && encounter->isRunning()
        && encounter->indexOf(creature) >= 0;
    const CreatureVitality logged = creature->loggedVitality();
    if (hitPoints) {
        const int maximum = creature->data().maxHitPoints;
        const int current = creature->state().hitPoints;
        // The first test lowers a value above the maximum, in an encounter too: 30 with a maximum
        // of 20 becomes 20. The second goes by the logged pair, not the current value: logged 30
        // of 30 with a new maximum of 40 gives 40, while logged 25 of 30 leaves the current value
        // alone.
        if (maximum < current || (!inEncounter && logged.hitPoints == logged.maxHitPoints))
            creature->setHP(maximum);
        const QSignalBlocker quiet(m_hitPointsBox);
        // The range is set before the value, which would otherwise be clamped to the previous
        // character's range. With a maximum of 30, 12 hit points give -30 to 30, and -35 hit
        // points give -35 to 30.
        m_hitPointsBox->setRange(std::min(-maximum, creature->state().hitPoints), maximum);
        m_hitPointsBox->setValue(creature->state().hitPoints);
    }
    if (surges) {
        const int perDay = creature->data().healingSurges;
        // The same rule as for hit points, except that the box's range below starts at 0, as
        // surges are not counted below that.
        if (perDay < creature->state().surgesLeft
            || (!inEncounter && logged.surgesLeft == logged.healingSurges))
            creature->setSurgesLeft(perDay);
        const QSignalBlocker quiet(m_surgesLeftBox);
        m_surgesLeftBox->setRange(0, perDay);
        m_surgesLeftBox->setValue(creature->state().surgesLeft);
    }
}

// Renews what depends on the character after a field edit: text box, display, buttons and list. It
// leaves the fields alone, so the one being typed in keeps its cursor. The creature must not be
// null.
void CharacterWindow::showEdit(Creature *creature)
{
    putText(creature->text());
    m_display.setCreature(creature);
    creature->updateModified();
    updateButtons();
    m_listModel->refreshNames();
}

// The common path for field edits: it applies the change to the selected character and then renews
// the views. Without a selection, or while another update runs, the change is dropped.
void CharacterWindow::fieldChanged(const std::function<void(Creature *)> &change)
{
    Creature *selected = selectedCharacter();
    if (m_updating || !selected)
        return;
    // While this is set, the text box that showEdit rewrites cannot start onCharacterStatsChanged
    // and have the same data parsed again. The rollback restores the old value on every way out.
    const QScopedValueRollback<bool> updating(m_updating, true);
    change(selected);
    showEdit(selected);
}

// Tells why a character may not take a name, as the title and text of a message. An empty text
// means the name is accepted, and that is what callers test. The checks run from the name alone to
// a comparison with other characters, and the first that fails gives the reason.
CharacterWindow::NameRefusal CharacterWindow::nameRefusal(const Creature *character,
                                                          const QString &name)
{
    if (name.isEmpty())
        return {tr("No Name"), tr("A character needs a name.")};
    // size() counts UTF-16 units, so a character outside the basic plane counts as two. A name of
    // exactly the longest length passes.
    if (name.size() > LongestUsableName) {
        return {tr("Name Too Long"),
                tr("The name <b>%1</b> has %2 characters; a character's name has at most %3.")
                    .arg(name.toHtmlEscaped())
                    .arg(name.size())
                    .arg(LongestUsableName)};
    }
    if (!isUsableName(name)) {
        return {tr("Unusable Name"),
                tr("The name <b>%1</b> holds a character that cannot be shown, such as a tab.")
                    .arg(name.toHtmlEscaped())};
    }
    // Without a character list there is nothing to compare with, and the name counts as free.
    const Creature *other =
        Globals::characters ? Globals::characters->findByName(name, character) : nullptr;
    if (!other)
        return {};
    // A deleted character still holds its name until the change is saved, so that case gets its
    // own explanation. Both texts keep their %1 until the return below fills in the escaped name.
    const QString text = other->isDeleted()
        ? tr("You have just deleted a character called <b>%1</b>.<p>You must save the change "
             "before you can create another character with the same name.")
        : tr("You already have a character called <b>%1</b>.<p>Another one would cause "
             "confusion!");
    return {tr("Duplicate %1").arg(name), text.arg(name.toHtmlEscaped())};
}

// Every key typed renames the character while the name is one it can have, so the list follows
// the typing; a name it cannot have is only marked, with the reason below the field, and
// settled when the user is done. An alert now would take the next key typed for its answer.
void CharacterWindow::onNameChanged()
{
    Creature *selected = selectedCharacter();
    if (m_updating || !selected)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    // The first change of an edit records whose name it is and what it was. Later keys leave the
    // record alone, so it still holds the starting name after several renames on the way.
    if (m_nameOwner != selected) {
        m_nameOwner = selected;
        m_nameBeforeEdit = selected->name();
    }
    // Trimmed, so the space in the middle of typing "Anna Bell" neither marks the field nor
    // renames the character to "Anna " for a moment. A field of spaces counts as empty.
    const QString name = m_nameEdit->text().trimmed();
    const NameRefusal refusal = nameRefusal(selected, name);
    markRefused(m_nameEdit, !refusal.text.isEmpty());
    // Both arguments are filled in by one arg call, so a "%1" or "%2" inside a name is not
    // mistaken for a placeholder.
    m_nameMessage->say(refusal.text.isEmpty()
                           ? QString()
                           : tr("%1 The character keeps the name <b>%2</b>.")
                                 .arg(refusal.text, m_nameBeforeEdit.toHtmlEscaped()));
    // A name equal to the present one, such as after adding a trailing space, needs no renewal of
    // the list and display.
    if (refusal.text.isEmpty() && name != selected->name())
        renameCharacter(selected, name);
}

void CharacterWindow::onNameFinished()
{
    if (!m_updating)
        settleTypedName();
}

// Passing no data to acceptChange leaves the fields as they are, so the name field keeps its text
// and cursor while the user types. Callers hold m_updating, so the text box filled here does not
// report back as an edit.
void CharacterWindow::renameCharacter(Creature *character, const QString &name)
{
    character->setName(name);
    acceptChange(character, nullptr);
    // The renamed character may no longer be the selected one when a name is settled late; the
    // text box then belongs to another character.
    if (character == selectedCharacter())
        putText(character->text());
}

// A name the character cannot have gives it back the name it had before the user began
// typing, not the last one typed on the way. The field still holds what was typed: it is filled
// for another character only after this.
void CharacterWindow::settleTypedName()
{
    Creature *character = m_nameOwner;
    // Owner and kept name are taken and cleared before anything else, so a second call, for
    // instance from a further loss of focus, finds no owner and does nothing.
    const QString kept = std::exchange(m_nameBeforeEdit, QString());
    m_nameOwner = nullptr;
    if (!character)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    const NameRefusal refusal = nameRefusal(character, m_nameEdit->text().trimmed());
    markRefused(m_nameEdit, false);
    if (refusal.text.isEmpty()) {
        // The character already got this name in onNameChanged; the field is refilled to drop
        // spaces around it.
        setEdit(m_nameEdit, character->name());
        return;
    }
    // Suppose "Anna" is typed over with "Bo", which another character has: the first key renamed
    // her to "B", the second was refused, and here she becomes "Anna" again.
    if (character->name() != kept)
        renameCharacter(character, kept);
    setEdit(m_nameEdit, kept);
    // Shown once the event that ended the typing is through: the focus may be on its way.
    showMessageLater(refusal.title, refusal.text);
}

// The pasted or typed text of another character's name waits; leaving the box puts the
// character's own text back.
void CharacterWindow::settleTypedText()
{
    // Clearing the owner first makes a repeated call harmless. The refusal was stored with the
    // owner, so the message below gives the reason found when the text was typed.
    Creature *character = std::exchange(m_waitingTextOwner, nullptr);
    if (!character)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    m_textMessage->say(QString());
    // If another character has been selected meanwhile, the box is not this character's to refill.
    if (character == selectedCharacter())
        putText(character->text());
    showMessageLater(m_waitingTextRefusal.title, m_waitingTextRefusal.text);
}

void CharacterWindow::settleTypedEdits()
{
    settleTypedName();
    settleTypedText();
}

// Forgets pending edits without an alert and without putting anything back: the character keeps
// the last name it accepted, and the fields keep their contents.
void CharacterWindow::discardTypedEdits()
{
    m_nameOwner = nullptr;
    m_nameBeforeEdit.clear();
    m_waitingTextOwner = nullptr;
    m_nameMessage->say(QString());
    m_textMessage->say(QString());
    markRefused(m_nameEdit, false);
}

// Takes over a change and renews display, buttons and list. With data, the whole creature is
// replaced and the fields are refilled from it; null means the creature has been changed already.
// Unlike showEdit it does not rewrite the text box, where the user may be typing.
void CharacterWindow::acceptChange(Creature *creature, const CreatureData *data)
{
    if (data) {
        creature->setData(*data);
        showCharacter(creature);
        setPowerOwner(creature);
    }
    m_display.setCreature(creature);
    creature->updateModified();
    updateButtons();
    m_listModel->refreshNames();
}

// A text that does not read as a character changes nothing: the box keeps it, so that the user
// can go on typing; when only its name is at fault, the line below the box says so. A text
// naming another character waits until the user leaves the box.
void CharacterWindow::onCharacterStatsChanged()
{
    Creature *selected = selectedCharacter();
    if (m_updating || !selected)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    // Any further change to the text replaces the one that was waiting, which must not be reported
    // once the user has moved on from it.
    m_waitingTextOwner = nullptr;
    const QString text = m_statBlockEdit->toPlainText();
    if (text == selected->text()) {
        m_textMessage->say(QString());
        return;
    }
    CreatureData parsed;
    if (!readTypedText(text, selected, parsed)) {
        QString name;
        // The name is looked for separately, as the text as a whole could not be read. Without a
        // fault in the name the line stays empty, since a half-typed text is normal.
        const bool nameAtFault = creatureNameFault(false, text, name) != NameFault::None;
        m_textMessage->say(nameAtFault ? tr("%1 The text is taken once the name is mended.")
                                             .arg(nameRefusal(selected, name.trimmed()).text)
                                       : QString());
        return;
    }
    // A text that keeps the character's name skips the check, so a character that already has a
    // name which would be refused can still be edited here.
    const QString oldName = selected->name();
    const NameRefusal refusal =
        parsed.name == oldName ? NameRefusal() : nameRefusal(selected, parsed.name);
    if (!refusal.text.isEmpty()) {
        m_waitingTextOwner = selected;
        m_waitingTextRefusal = refusal;
        m_textMessage->say(tr("%1 The text is not taken: leaving the box puts the character's "
                              "own text back.")
                               .arg(refusal.text));
        return;
    }
    m_textMessage->say(QString());
    acceptChange(selected, &parsed);
    // The box still holds the user's wording, which may differ from the text the character would
    // produce, so the typed text is recorded as the one shown.
    m_shownText = text;
}

// A text may name an outside file to read the character from: only the file the character
// follows already, which the user chose here, is read, never one that a pasted text brings.
bool CharacterWindow::readTypedText(const QString &text, const Creature *character,
                                    CreatureData &parsed)
{
    // The first pass leaves the outside file unread and serves to find the path the text names.
    // Its result is final only if that path is empty or not the character's own.
    const bool usable =
        loadCreatureText(false, text, parsed, QString(), character->fileName(), false);
    // Copied, because the second pass below fills parsed again. That pass runs even if the first
    // failed, and then its result alone decides.
    const QString importPath = parsed.importPath;
    if (importPath.isEmpty() || importPath != character->data().importPath)
        return usable;
    return loadCreatureText(false, text, parsed, QString(), character->fileName(), true);
}

void CharacterWindow::onWriteableClicked()
{
    const bool readOnly = !m_writeableBox->isChecked();
    // The setting holds the opposite of the check mark: a ticked box stores false for read-only.
    QSettings().setValue(QStringLiteral("characterWindow/statBlockReadOnly"), readOnly);
    m_statBlockEdit->setReadOnly(readOnly);
}

void CharacterWindow::onSelectPortrait()
{
    Creature *selected = selectedCharacter();
    if (!selected)
        return;
    const QString file = choosePortraitFile(*m_chooser);
    if (file.isEmpty())
        return;
    // Set after the file has been chosen, so it covers the renewal below and not the time the
    // chooser is open.
    const QScopedValueRollback<bool> updating(m_updating, true);
    selected->setPortrait(file);
    // Both calls are needed: showCharacter renews the portrait and its file name, and showEdit the
    // text, display, buttons and list.
    showCharacter(selected);
    showEdit(selected);
}
