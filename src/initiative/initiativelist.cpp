/*
 * Builds the initiative table and routes its input. A press stores the cell, buttons and
 * modifiers; the release passes them through selectByClick() to the encounter's selection and then
 * runs the column's own action. Keys are caught in event() before the base view sees them, and
 * commands that may remove rows are queued through later(). The view's own selection is switched
 * off, as the model reports the encounter's. Column settings are read in the constructor before
 * the header's signals are connected, and written in the destructor.
 */
#include "initiative/initiativelist.h"

#include "core/globals.h"
#include "history/effectevents.h"
#include "history/history.h"
#include "initiative/initiativedelegates.h"
#include "initiative/initiativemodel.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace {

constexpr int RowHeight = 24;
// A starting width only: the header stretches its last section over the space left, so this width
// isn't stored.
constexpr int EffectsColumnWidth = 240;
constexpr int MinimumWidth = 360;

// Pressed with exactly these of the four modifiers that select.
bool onlyModifier(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifiers wanted)
{
    // Drops flags such as KeypadModifier, so that Shift with one of those still counts as Shift
    // alone. Shift with Control equals neither of the two.
    const Qt::KeyboardModifiers selecting
        = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (modifiers & selecting) == wanted;
}

} // namespace

CreatureHeaderView::CreatureHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

void CreatureHeaderView::contextMenuEvent(QContextMenuEvent *)
{
    // The event's position is ignored, since the menu opens at the cursor. The event stays
    // accepted, so it doesn't travel on to the table.
    emit doRightClicked();
}

MainInitiativeList::MainInitiativeList(Encounter *encounter, QWidget *parent)
    : QTableView(parent)
    , m_encounter(encounter)
    , m_model(new InitiativeModel(encounter, this))
    , m_delegate(new InitiativeDelegate(this))
{
    // Comes before the header work: without a model there are no sections to size, move or hide.
    setModel(m_model);
    setItemDelegate(m_delegate);
    setItemDelegateForColumn(InitiativeModel::HealthColumn, new HealthBarDelegate(this));

    auto *header = new CreatureHeaderView(this);
    setHorizontalHeader(header);
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);

    setSelectionMode(QAbstractItemView::NoSelection);
    setSortingEnabled(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setMinimumWidth(MinimumWidth);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();

    // Read before sectionMoved is connected, so that restoring the stored positions doesn't run
    // onHeaderMoved().
    readColumnSettings();

    connect(header, &QHeaderView::sectionMoved, this, &MainInitiativeList::onHeaderMoved);
    connect(header, &QHeaderView::sectionClicked, this, &MainInitiativeList::onInitHeaderClicked);
    connect(header, &CreatureHeaderView::doRightClicked, this,
            &MainInitiativeList::onInitHeaderClicked);
    if (m_encounter) {
        // The model connected to this signal in its own constructor, and Qt calls slots in the
        // order of connection. Unless frozen, it has therefore synchronised its rows before this
        // slot scrolls to one.
        connect(m_encounter, &Encounter::doCurrentCreatureChanged, this,
                &MainInitiativeList::onCurrentCreatureChanged);
    }
}

MainInitiativeList::~MainInitiativeList()
{
    writeColumnSettings();
}

void MainInitiativeList::refreshAll()
{
    m_model->refresh();
}

void MainInitiativeList::setFrozen(bool frozen)
{
    m_model->setFrozen(frozen);
}

void MainInitiativeList::onCurrentCreatureChanged()
{
    if (m_encounter && m_encounter->currentIndex() >= 0)
        scrollTo(m_model->index(m_encounter->currentIndex(), InitiativeModel::IconColumn));
}

// Columns 0 and 5 keep their places at the two ends; the four between them can swap places.
void MainInitiativeList::onHeaderMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex)
{
    if (m_moving)
        return;
    // moveSection() below emits sectionMoved again; the flag makes that nested call return at
    // once.
    m_moving = true;
    const bool endColumn = logicalIndex == InitiativeModel::IconColumn
        || logicalIndex == InitiativeModel::EffectsColumn;
    const bool toEnd = newVisualIndex == InitiativeModel::IconColumn
        || newVisualIndex == InitiativeModel::EffectsColumn;
    // Undoes a move that takes a middle column to an end place or an end column to a middle one.
    // Dragging the name column from 1 to 0 compares false with true, so the section now at 0 goes
    // back to 1.
    if (endColumn != toEnd)
        horizontalHeader()->moveSection(newVisualIndex, oldVisualIndex);
    m_moving = false;
}

void MainInitiativeList::onInitHeaderClicked()
{
    QMenu menu;
    const std::pair<int, QString> columns[] = {
        {InitiativeModel::InitColumn, tr("Init Column")},
        {InitiativeModel::DefensesColumn, tr("Defenses Column")},
        {InitiativeModel::HealthColumn, tr("Health Column")},
    };
    for (const auto &[column, text] : columns) {
        QAction *action = menu.addAction(text);
        action->setCheckable(true);
        // Set before toggled is connected, so that filling in the check mark doesn't count as a
        // change by the user.
        action->setChecked(!isColumnHidden(column));
        connect(action, &QAction::toggled, this,
                [this, column = column](bool shown) { setColumnHidden(column, !shown); });
    }
    addCommand(&menu, tr("Need help selecting?"),
               QMetaMethod::fromSignal(&MainInitiativeList::doShowSelectionHelp),
               [this] { emit doShowSelectionHelp(); });
    menu.exec(QCursor::pos());
}

bool MainInitiativeList::event(QEvent *event)
{
    // Keys are taken here because QWidget::event() uses Tab and Backtab to move the focus before
    // keyPressEvent() would see them.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QTableView::event(event);
}

bool MainInitiativeList::handleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_encounter)
            m_encounter->clearSelection();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        emit doFocusHPBox();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        selectNeighbour(event->key() == Qt::Key_Up, event->modifiers() & Qt::ShiftModifier);
        return true;
    default:
        return false;
    }
}

// The row above the topmost or below the bottommost selected one, wrapping around the ends of
// the order; extend keeps the selection, otherwise that row alone is selected.
void MainInitiativeList::selectNeighbour(bool up, bool extend)
{
    if (!m_encounter)
        return;
    const int count = m_encounter->count();
    // Fetched before the selection is cleared, since the target is counted from the old one. The
    // list must be in ascending order, as its first and last entries serve as the topmost and
    // bottommost rows.
    const QList<int> selected = m_encounter->selectedIndexes();
    if (!extend)
        m_encounter->clearSelection();
    if (count == 0)
        return;
    int target = 0;
    if (up) {
        // With nothing selected, Up goes to the last row. With 5 rows and rows 1 and 3 selected,
        // it picks 0; from row 0 it wraps to 4.
        const int start = selected.isEmpty() ? count : selected.first();
        target = start - 1 < 0 ? count - 1 : start - 1;
    } else {
        // With nothing selected, Down goes to row 0. With 5 rows and rows 1 and 3 selected, it
        // picks 4; from row 4 it wraps to 0.
        const int start = selected.isEmpty() ? -1 : selected.last();
        target = start + 1 < count ? start + 1 : 0;
    }
    m_encounter->addToSelection(target);
}

// Only notes the press; the click takes effect on release. The base class isn't called, so the
// view's own press handling doesn't run.
void MainInitiativeList::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressRow = index.isValid() ? index.row() : -1;
    m_pressColumn = index.isValid() ? index.column() : -1;
    if (index.isValid()) {
        // Kept from the press, because buttons() in the release event no longer contains the
        // button let go.
        m_pressButtons = event->buttons();
        m_pressModifiers = event->modifiers();
    }
    setFocus(Qt::MouseFocusReason);
}

void MainInitiativeList::mouseReleaseEvent(QMouseEvent *)
{
    if (m_pressRow >= 0)
        onInitListClicked(m_pressRow, m_pressColumn);
}

// Qt sends this in place of the second press, so the cell is stored here for the release that
// follows. Buttons and modifiers stay as the last press left them.
void MainInitiativeList::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressRow = index.isValid() ? index.row() : -1;
    m_pressColumn = index.isValid() ? index.column() : -1;
    if (index.isValid())
        onInternalDoubleClick(index.row(), index.column());
}

void MainInitiativeList::selectByClick(int row, int column)
{
    Creature *creature = m_model->creatureAt(row);
    if (!creature || !m_encounter)
        return;
    // Keeps a selection of several creatures whole, so that the dialog or menu opened by this
    // click applies to all of them.
    if (column == InitiativeModel::EffectsColumn && m_encounter->isSelected(creature))
        return;
    const bool left = m_pressButtons & Qt::LeftButton;
    const bool right = m_pressButtons & Qt::RightButton;
    // Combinations such as Shift with Control match no branch and leave the selection alone. A
    // right click counts only without modifiers or with Meta.
    if (onlyModifier(m_pressModifiers, Qt::ShiftModifier)) {
        if (left)
            selectRange(row);
    } else if (onlyModifier(m_pressModifiers, Qt::NoModifier)) {
        if (right) {
            m_encounter->toggleSelection(row);
        } else {
            m_encounter->clearSelection();
            m_encounter->addToSelection(row);
        }
    } else if (onlyModifier(m_pressModifiers, Qt::MetaModifier)) {
        // On macOS, Qt by default reports the Control key as Meta and the Command key as Control.
        if (left || right)
            m_encounter->toggleSelection(row);
    } else if (onlyModifier(m_pressModifiers, Qt::ControlModifier)) {
        if (left)
            m_encounter->toggleSelection(row);
    }
}

// Fills the gap from the nearest selected row (the upper one at equal distance) to the row; with
// no other row selected, the row alone.
void MainInitiativeList::selectRange(int row)
{
    int nearest = -1;
    int best = std::numeric_limits<int>::max();
    for (const int position : m_encounter->selectedIndexes()) {
        const int distance = qAbs(position - row);
        // Distance 0 is the clicked row itself and gives no range. With rows 2 and 8 selected and
        // 5 clicked, both are 3 away; the strict comparison keeps 2, so rows 2 to 5 are added.
        if (distance > 0 && distance < best) {
            best = distance;
            nearest = position;
        }
    }
    if (nearest < 0) {
        m_encounter->clearSelection();
        m_encounter->addToSelection(row);
        return;
    }
    for (int position = qMin(row, nearest); position <= qMax(row, nearest); ++position)
        m_encounter->addToSelection(position);
}

void MainInitiativeList::onInitListClicked(int row, int column)
{
    // Comes first, because the effects column's action depends on whether the creature ended up
    // selected.
    selectByClick(row, column);
    Creature *creature = m_model->creatureAt(row);
    if (!creature || !m_encounter)
        return;
    switch (column) {
    case InitiativeModel::IconColumn:
        if (creature->isDead(false)) {
            // The QPointer turns null if the creature is deleted before the queued command runs,
            // and then nothing is sent.
            later([this, dead = QPointer<Creature>(creature)] {
                if (dead)
                    emit doRemoveCreature(dead);
            });
        }
        break;
    case InitiativeModel::HealthColumn:
        emit doFocusHPBox();
        break;
    case InitiativeModel::EffectsColumn: {
        // The click may have left the creature unselected, as Shift with the right button does.
        if (!m_encounter->isSelected(creature))
            break;
        // The right button opens the menu with any modifiers, the left one only with exactly
        // Control or Meta; other clicks start the dialog.
        const bool menuClick = (m_pressButtons & Qt::RightButton)
            || ((m_pressButtons & Qt::LeftButton)
                && (onlyModifier(m_pressModifiers, Qt::ControlModifier)
                    || onlyModifier(m_pressModifiers, Qt::MetaModifier)));
        if (menuClick)
            showContextMenu();
        else
            later([this] { emit doAddConditionOrEffect(); });
        break;
    }
    default:
        break;
    }
}

void MainInitiativeList::onInternalDoubleClick(int row, int column)
{
    selectByClick(row, column);
    const Creature *creature = m_model->creatureAt(row);
    // The column limit leaves out the effects column, where a single click already starts the
    // dialog or the menu.
    if (creature && m_encounter && m_encounter->isSelected(creature)
        && column <= InitiativeModel::HealthColumn)
        later([this] { emit doAddConditionOrEffect(); });
}

void MainInitiativeList::later(std::function<void()> command)
{
    // With this table as the context object, a command still waiting when the table is destroyed
    // is dropped.
    QMetaObject::invokeMethod(this, std::move(command), Qt::QueuedConnection);
}

QAction *MainInitiativeList::addCommand(QMenu *menu, const QString &text, const QMetaMethod &signal,
                                        std::function<void()> command)
{
    QAction *action = menu->addAction(text);
    // An invalid QMetaMethod stands for a command that doesn't end in a signal; its entry is
    // enabled regardless. Receivers are looked up when the menu is built, not when the entry is
    // chosen.
    action->setEnabled(!signal.isValid() || isSignalConnected(signal));
    connect(action, &QAction::triggered, this, [this, command] { later(command); });
    return action;
}

// Needs an encounter: onInitListClicked() has checked m_encounter, and it isn't tested again here.
void MainInitiativeList::showContextMenu()
{
    const QList<Creature *> selection = m_encounter->selection();
    QMenu menu;
    addCommand(&menu, tr("Conditions and Effects..."),
               QMetaMethod::fromSignal(&MainInitiativeList::doAddConditionOrEffect),
               [this] { emit doAddConditionOrEffect(); });
    // Offered only while a creature has the turn. The QMetaMethod is invalid because
    // recordMarkedBy() writes to the history itself, and origin is a QPointer because the creature
    // may be gone when the queued command runs.
    if (Creature *current = m_encounter->currentCreature()) {
        addCommand(&menu, tr("Marked by %1").arg(current->displayName()), QMetaMethod(),
                   [this, origin = QPointer<Creature>(current)] {
                       if (origin)
                           recordMarkedBy(origin);
                   });
    }
    addCommand(&menu, tr("Remove Selected"),
               QMetaMethod::fromSignal(&MainInitiativeList::doRemoveSelectedCreatures),
               [this] { emit doRemoveSelectedCreatures(); });
    const QMetaMethod adjust = QMetaMethod::fromSignal(&MainInitiativeList::doAdjustInitiative);
    addCommand(&menu, tr("Initiative Up"), adjust, [this] { emit doAdjustInitiative(-1); });
    addCommand(&menu, tr("Initiative Down"), adjust, [this] { emit doAdjustInitiative(1); });
    // One selected creature with an unused alias is enough to offer Show Alias for the whole
    // selection. If one of two creatures uses its alias and the other doesn't use its own, the
    // entry reads Show Alias.
    const bool aliasToShow
        = std::any_of(selection.cbegin(), selection.cend(),
                      [](const Creature *c) { return !c->alias().isEmpty() && !c->useAlias(); });
    addCommand(
        &menu, aliasToShow ? tr("Show Alias") : tr("Hide Alias"),
        QMetaMethod::fromSignal(&MainInitiativeList::doSetAliasesShown),
        [this, aliasToShow] { emit doSetAliasesShown(m_encounter->selection(), aliasToShow); });
    addCommand(&menu, tr("Set Alias..."), QMetaMethod::fromSignal(&MainInitiativeList::doEditAlias),
               [this] { emit doEditAlias(m_encounter->selection()); });
    addCommand(&menu, tr("Need help selecting?"),
               QMetaMethod::fromSignal(&MainInitiativeList::doShowSelectionHelp),
               [this] { emit doShowSelectionHelp(); });
    menu.exec(QCursor::pos());
}

// The game master marks the selected creatures for the creature whose turn it is.
void MainInitiativeList::recordMarkedBy(Creature *origin)
{
    History *history = Globals::history;
    const QList<Creature *> targets = m_encounter ? m_encounter->selection() : QList<Creature *>();
    // The selection is read when the command runs, so it may be empty by now; then there is
    // nothing to mark.
    if (!history || targets.isEmpty())
        return;
    ObjectStream *log = history->logStream(false);
    // Pending changes go into the log ahead of the mark. Without a log, or if committing fails, no
    // mark is recorded.
    if (!log || !m_encounter->commitPendingChanges(log))
        return;
    EffectData data;
    data.origin = origin;
    data.kind = EffectKind::Marked;
    data.duration = EffectDuration::Special;
    history->add(std::make_unique<EffectEvent>(data, targets, log), false);
}

namespace {

// Ties a column's number in the model to the name in its settings keys and to the width used when
// none is stored.
struct StoredColumn
{
    int column;
    const char *name;
    int defaultWidth;
};

// The columns whose width, position and (but for the name) visibility are stored, in the order
// their stored positions are applied.
const StoredColumn StoredColumns[] = {
    {InitiativeModel::NameColumn, "name", 210},
    {InitiativeModel::InitColumn, "init", 40},
    {InitiativeModel::DefensesColumn, "defenses", 115},
    {InitiativeModel::HealthColumn, "health", 100},
};

// For "init" and "Width" this gives initiativeList/initColumnWidth. Reading and writing share it,
// so changing a name cuts the link to settings already stored.
QString key(const char *name, const char *what)
{
    return QStringLiteral("initiativeList/%1Column%2")
        .arg(QLatin1String(name), QLatin1String(what));
}

} // namespace

void MainInitiativeList::readColumnSettings()
{
    QSettings settings;
    QHeaderView *header = horizontalHeader();
    const auto width = [&settings](const char *name, int defaultWidth) {
        return settings.value(key(name, "Width"), defaultWidth).toInt();
    };
    setColumnWidth(InitiativeModel::IconColumn, width("icon", 24));
    setColumnWidth(InitiativeModel::EffectsColumn, EffectsColumnWidth);
    // A later column takes a position an earlier one was also stored at.
    QMap<int, int> columnAtPosition;
    for (const StoredColumn &stored : StoredColumns) {
        setColumnWidth(stored.column, width(stored.name, stored.defaultWidth));
        columnAtPosition.insert(settings.value(key(stored.name, "Position"), stored.column).toInt(),
                                stored.column);
    }
    // QMap yields positions in ascending order, so places fill from the left. If name stands at 1
    // and init at 2 but they are stored the other way round, init moves to 1, which pushes name to
    // 2, and name's own move changes nothing.
    for (auto it = columnAtPosition.cbegin(); it != columnAtPosition.cend(); ++it)
        header->moveSection(header->visualIndex(it.value()), it.key());
    // A column stored at position 0 would have pushed the icon column aside, so it is put back in
    // first place.
    header->moveSection(header->visualIndex(InitiativeModel::IconColumn), 0);
    for (const StoredColumn &stored : StoredColumns) {
        if (stored.column != InitiativeModel::NameColumn)
            setColumnHidden(stored.column,
                            !settings.value(key(stored.name, "Visible"), true).toBool());
    }
}

// A hidden column is shown again before its width is read, so that its real width is kept.
void MainInitiativeList::writeColumnSettings()
{
    QSettings settings;
    for (const StoredColumn &stored : StoredColumns) {
        if (stored.column == InitiativeModel::NameColumn)
            continue;
        // Must come before the next line, which shows the column and would make each one count as
        // visible.
        settings.setValue(key(stored.name, "Visible"), !isColumnHidden(stored.column));
        setColumnHidden(stored.column, false);
    }
    // Needs the columns shown by the loop above, since columnWidth() is 0 for a hidden one. They
    // stay shown, which doesn't matter as only the destructor calls this method.
    for (const StoredColumn &stored : StoredColumns)
        settings.setValue(key(stored.name, "Width"), columnWidth(stored.column));
    for (const StoredColumn &stored : StoredColumns)
        settings.setValue(key(stored.name, "Position"),
                          horizontalHeader()->visualIndex(stored.column));
}
