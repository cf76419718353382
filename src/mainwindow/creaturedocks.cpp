// The main window's docks of the creature panels and the effect list, and the commands that
// those ask of the window.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "creaturepanel/creaturewidget.h"
#include "creaturepanel/effectlistmodel.h"
#include "mainwindow/setaliasdialog.h"
#include "history/effectevents.h"
#include "history/history.h"
#include "history/recordevent.h"
#include "history/rosterevents.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QDockWidget>
#include <QTableView>

namespace {

// The docks themselves are made with the rest of the layout (createDocks), which fixes their
// order and object names for the stored window state; the panels go into them by name.
void fillDock(QMainWindow *window, const QString &objectName, QWidget *content)
{
    auto *dock = window->findChild<QDockWidget *>(objectName, Qt::FindDirectChildrenOnly);
    Q_ASSERT(dock);
    dock->setWidget(content);
}

} // namespace

void MainWindow::createCreatureDocks()
{
    m_currentWidget = new CreatureWidget(this, true);
    fillDock(this, QStringLiteral("currentWidget"), m_currentWidget);
    m_selectedWidget = new CreatureWidget(this, false);
    m_selectedWidget->setContentsMargins(0, 0, 0, 0);
    fillDock(this, QStringLiteral("selectedWidget"), m_selectedWidget);

    auto *effectList = new EffectListModel(this, this);
    auto *effectView = new QTableView;
    effectView->setModel(effectList);
    fillDock(this, QStringLiteral("effectsWidget"), effectView);
    effectList->setView(effectView);
    m_selectedWidget->setEffectList(effectList);

    connect(Globals::encounter, &Encounter::doCurrentCreatureChanged, m_currentWidget,
            &CreatureWidget::currentCreatureChanged);
    connect(Globals::encounter, &Encounter::doCreatureSelectionChanged, m_selectedWidget,
            &CreatureWidget::creatureSelectionChanged);
    connect(Globals::history, &History::doHistoryChanged, m_selectedWidget,
            &CreatureWidget::creatureSelectionChanged);
}

void MainWindow::removeCondEffect(Creature *creature, Effect *effect)
{
    ObjectStream *log = Globals::history->logStream(false);
    if (!log || !Globals::encounter->commitPendingChanges(log))
        return;
    Globals::history->add(std::make_unique<RemoveOnGoingEvent>(creature, effect, log), false);
}

void MainWindow::setAliasesShown(const QList<Creature *> &creatures, bool show)
{
    ObjectStream *log = Globals::history->logStream(false);
    if (!log || !Globals::encounter->commitPendingChanges(log))
        return;
    for (Creature *creature : creatures) {
        const bool change = show ? !creature->alias().isEmpty() && !creature->useAlias()
                                 : creature->useAlias();
        if (change)
            Globals::history->add(
                std::make_unique<SetAliasEvent>(creature, show, creature->alias(), log), false);
    }
}

// Each creature gets its own event, also when its alias stays as it was, so that every change
// of the dialog steps back on its own.
void MainWindow::editAlias(const QList<Creature *> &creatures)
{
    SetAliasDialog dialog(creatures);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString entered;
    const SetAliasDialog::Mode mode = dialog.aliasResult(entered);
    const bool remove = mode == SetAliasDialog::Mode::Remove;
    const bool use = mode == SetAliasDialog::Mode::SetAndUse;
    for (Creature *creature : creatures) {
        const QString alias = remove || entered.isEmpty() ? creature->alias() : entered;
        if (alias.isEmpty())
            continue;
        if (!recordEvent([&](ObjectStream *log) {
                return remove ? std::make_unique<SetAliasEvent>(creature, false, QString(), log)
                              : std::make_unique<SetAliasEvent>(creature, use, alias, log);
            }))
            return;
    }
}
