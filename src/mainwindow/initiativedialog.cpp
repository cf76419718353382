/*
 * Takes the initiative rolls of heroes and monsters, kept in two InitiativeData sections whose
 * cells are laid out in a grid. The content is built on first use and replaced as a whole when a
 * group is opened or closed or all monsters are expanded; the rolls' data stays in the sections.
 * Focus changes decide which creature the players' window and the main window's creature widget
 * show, and exec() sets both back at the end.
 */
#include "mainwindow/initiativedialog.h"

#include "core/globals.h"
#include "creaturepanel/creaturewidget.h"
#include "mainwindow/mainwindow.h"
#include "model/creature.h"
#include "model/creaturelist.h"
#include "model/encounter.h"
#include "players/playerswindow.h"
#include "widgets/dialogbuttonbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString ExpandAllKey = QStringLiteral("initiativeDialog/expandAll");
constexpr int CellsPerLine = 3;

} // namespace

InitiativeDialog::InitiativeDialog(const CreatureList &creatures)
{
    for (int i = 0; i < creatures.count(); ++i) {
        Creature *creature = creatures.at(i);
        (creature->data().isMonster ? m_monsters : m_heroes).addCreature(creature);
    }
    setWindowTitle(tr("Initiative"));
    // Only the heroes' values are connected: a monster's roll must not reach the players' window.
    connect(&m_heroes, &InitiativeData::doInitValueChanged, this,
            &InitiativeDialog::onSpinBoxValueChanged);
    connect(&m_heroes, &InitiativeData::doOpenCloseClicked, this,
            &InitiativeDialog::onOpenCloseClicked);
    connect(&m_monsters, &InitiativeData::doOpenCloseClicked, this,
            &InitiativeDialog::onOpenCloseClicked);
    // This signal reports focus changes in the whole application, so the slot has to look up
    // whether the widget is one of the dialog's spin boxes.
    connect(qApp, &QApplication::focusChanged, this, &InitiativeDialog::onInitFocusChanged);
}

// The widgets give up the focus while they are destroyed, after the dialog around them is gone.
InitiativeDialog::~InitiativeDialog()
{
    disconnect(qApp, &QApplication::focusChanged, this, &InitiativeDialog::onInitFocusChanged);
    presentToPlayers(nullptr, QString());
    // Null if the content was never built, and deleting null does nothing.
    delete m_content.data();
}

int InitiativeDialog::exec()
{
    // With nobody to roll for, the result is the same as for OK, and the caller goes on without a
    // dialog.
    if (m_heroes.groupCount() == 0 && m_monsters.groupCount() == 0)
        return 1;
    const int result = FlatDialog::exec();
    presentToPlayers(nullptr, QString());
    // During the dialog the widget followed the focus; now it returns to the encounter's current
    // creature, or to none.
    presentAtWork(Globals::encounter ? Globals::encounter->currentCreature() : nullptr);
    return result;
}

QWidget *InitiativeDialog::content()
{
    if (!m_content)
        m_content = buildContent();
    return m_content;
}

void InitiativeDialog::setInitialFocus(QWidget *content)
{
    // Focusing a hero's spin box also runs onInitFocusChanged(), so the players see that hero from
    // the start. Without any spin box the content itself takes the focus.
    auto *first = content->findChild<QSpinBox *>();
    (first ? first : content)->setFocus(Qt::OtherFocusReason);
}

QWidget *InitiativeDialog::buildContent()
{
    auto *layout = new QVBoxLayout;
    if (m_heroes.groupCount() > 0)
        layout->addWidget(sectionBox(tr("Heros"), m_heroes, 5));
    if (m_monsters.groupCount() > 0) {
        auto *expandAll = new QCheckBox(tr("Roll initiative for each monster individually"));
        // Shows the stored choice only. The slot hangs on clicked, which setChecked() does not
        // emit, so building the content does not start another rebuild.
        expandAll->setChecked(QSettings().value(ExpandAllKey, false).toBool());
        connect(expandAll, &QCheckBox::clicked, this, &InitiativeDialog::onAllExpandedClicked);
        layout->addWidget(expandAll);
        layout->addWidget(sectionBox(tr("Monsters"), m_monsters, 2));
    }
    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &InitiativeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InitiativeDialog::reject);
    layout->addWidget(buttons);

    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch();
    centred->addWidget(layoutWidget(layout));
    centred->addStretch();
    return layoutWidget(centred);
}

QWidget *InitiativeDialog::sectionBox(const QString &title, InitiativeData &section,
                                      int verticalSpacing)
{
    auto *box = new QGroupBox(title);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setVerticalSpacing(verticalSpacing);
    for (int i = 0; i < section.groupCount(); ++i)
        grid->addWidget(section.cellWidget(i), i / CellsPerLine, i % CellsPerLine);
    return box;
}

// The button that asked for the new content may still be inside its click, so the old content
// goes once control is back in the event loop.
void InitiativeDialog::rebuildContent()
{
    if (m_content)
        m_content->deleteLater();
    // The member points to the new content before the old one is destroyed, so content() and the
    // destructor deal with the new one.
    m_content = buildContent();
    if (MainWindow *window = MainWindow::instance())
        window->showFlatDialogWidget(m_content, false);
}

void InitiativeDialog::onOpenCloseClicked()
{
    rebuildContent();
}

void InitiativeDialog::onAllExpandedClicked(bool expand)
{
    // Stored before the rebuild, because buildContent() reads the check mark from this setting.
    QSettings().setValue(ExpandAllKey, expand);
    m_monsters.setAllExpanded(expand);
    rebuildContent();
}

void InitiativeDialog::onSpinBoxValueChanged(Creature *creature, int roll)
{
    presentToPlayers(creature, tr("Initiative <b>%1</b>").arg(roll));
}

// The players see a character whose roll is being entered; a monster is shown only to the game
// master.
void InitiativeDialog::onInitFocusChanged(QWidget *, QWidget *now)
{
    if (const std::optional<InitiativeRowIndex> index = m_heroes.rowBySpinBox(now)) {
        // Taken before the text is chosen. A roll of 0 or less counts as not entered and gives the
        // question as well; a roll of 15 without a prompt is shown as the number 15 in bold.
        const bool prompt = m_heroes.takePrompt(*index);
        const InitiativeRow &row = m_heroes.row(*index);
        presentToPlayers(row.creature, prompt || row.roll <= 0
                                           ? tr("Initiative?")
                                           : tr("Initiative <b>%1</b>").arg(row.roll));
        presentAtWork(row.creature);
        return;
    }
    // Reached for a monster's box, any other widget or no focus at all: the players see no
    // creature. Only the game master's side then gets the monster, if there is one.
    presentToPlayers(nullptr, QString());
    const std::optional<InitiativeRowIndex> index = m_monsters.rowBySpinBox(now);
    presentAtWork(index ? m_monsters.shownCreature(*index) : nullptr);
}

// The player's display is made for it if need be: opened while the dialog works, it shows what
// the dialog presents.
void InitiativeDialog::presentToPlayers(Creature *creature, const QString &note)
{
    PlayersWindow::instance()->showCreature(creature, note);
}

void InitiativeDialog::presentAtWork(Creature *creature)
{
    // Without a main window there is nowhere to show the creature, and nothing happens.
    if (MainWindow *window = MainWindow::instance())
        window->currentCreatureWidget()->showCreature(creature);
}
