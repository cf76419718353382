#pragma once

#include <QHeaderView>
#include <QList>
#include <QTableView>

#include <functional>

class Creature;
class Encounter;
class InitiativeDelegate;
class InitiativeModel;
class QMenu;

Q_MOC_INCLUDE("model/creature.h")

// The initiative table's header. A right click anywhere on it asks for the column menu.
class CreatureHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CreatureHeaderView(QWidget *parent = nullptr);

signals:
    void doRightClicked();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

// The initiative table in the middle of the main window. It shows the encounter's order, turns
// clicks and keys into changes of the encounter's selection, and hands every other change to the
// main window through its do… signals: it never changes the order, the turn or a creature
// itself. Its column widths, positions and visibility are kept in the settings.
//
// The commands it starts from a click or a menu may remove rows, so each signal is sent from the
// event loop after the mouse or menu event that started it has been handled. A menu entry
// whose signal nobody receives is shown disabled.
class MainInitiativeList : public QTableView
{
    Q_OBJECT

public:
    explicit MainInitiativeList(Encounter *encounter, QWidget *parent = nullptr);
    // Stores the columns' widths, positions and visibility.
    ~MainInitiativeList() override;

    InitiativeModel *initiativeModel() const { return m_model; }
    const InitiativeDelegate *initiativeDelegate() const { return m_delegate; }

    void refreshAll();
    // While frozen the table ignores every change; thawing shows everything afresh.
    void setFrozen(bool frozen);
    // Escape, Tab, Backtab, Up and Down; false for any other key.
    bool handleKey(QKeyEvent *event);

signals:
    void doFocusHPBox();
    void doAddConditionOrEffect();
    void doRemoveCreature(Creature *creature);
    void doRemoveSelectedCreatures();
    void doAdjustInitiative(int offset);
    void doSetAliasesShown(const QList<Creature *> &creatures, bool show);
    void doEditAlias(const QList<Creature *> &creatures);
    void doShowSelectionHelp();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void onHeaderMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void onInitHeaderClicked();
    void onCurrentCreatureChanged();

private:
    void onInitListClicked(int row, int column);
    void onInternalDoubleClick(int row, int column);
    void selectByClick(int row, int column);
    void selectRange(int row);
    void selectNeighbour(bool up, bool extend);
    void showContextMenu();
    void recordMarkedBy(Creature *origin);
    // Runs the command from the event loop, once the event being handled is through.
    void later(std::function<void()> command);
    QAction *addCommand(QMenu *menu, const QString &text, const QMetaMethod &signal,
                        std::function<void()> command);

    void readColumnSettings();
    void writeColumnSettings();

    Encounter *m_encounter;
    InitiativeModel *m_model;
    InitiativeDelegate *m_delegate;
    int m_pressRow = -1;
    int m_pressColumn = -1;
    Qt::MouseButtons m_pressButtons;
    Qt::KeyboardModifiers m_pressModifiers;
    bool m_moving = false;
};
