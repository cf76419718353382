/*
 * Builds the window around one list model and carries its layout and options over from run to run.
 * The table, the banner and the last kills share that model, while the ticker is given the
 * history. Settings are read once the docks exist and written back on destruction; the geometry is
 * also stored at each hiding and restored at each showing.
 */
#include "players/playerswindow.h"

#include "core/globals.h"
#include "players/lastkillwidget.h"
#include "players/playerslistmodel.h"
#include "players/playersview.h"
#include "players/tickerwidget.h"
#include "players/yourturnwidget.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>

namespace {

const char GeometryKey[] = "playersWindow/geometry";
const char StateKey[] = "playersWindow/state";
const char FontSizeKey[] = "playersWindow/fontSize";
const char ShowDamageAndHealsKey[] = "playersWindow/showDamageAndHeals";

} // namespace

// The banner takes the model, so m_model must stay declared before m_yourTurn in the class.
PlayersWindow::PlayersWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_model(new PlayersListModel(Globals::encounter, this))
    , m_view(new PlayersView)
    , m_yourTurn(new YourTurnWidget(m_model))
{
    m_view->setMinimumWidth(360);
    setCentralWidget(m_view);
    m_view->setPlayersModel(m_model);

    addDock(tr("Your Turn!"), QStringLiteral("yourTurn"), m_yourTurn, Qt::TopDockWidgetArea);
    addDock(tr("Last Kills"), QStringLiteral("lastKills"), new LastKillWidget(m_model),
            Qt::TopDockWidgetArea);
    addDock(tr("Ticker"), QStringLiteral("ticker"), new TickerWidget(Globals::history),
            Qt::BottomDockWidgetArea);
    setWindowTitle(tr("Skelmarch Player's Display"));

    const QSettings settings;
    restoreGeometry(settings.value(QLatin1String(GeometryKey)).toByteArray());
    // Needs the docks in place, since it finds them by object name. Its version 0 must equal the
    // one given to saveState, or the stored layout is refused.
    restoreState(settings.value(QLatin1String(StateKey)).toByteArray(), 0);
    m_view->setFontSize(settings.value(QLatin1String(FontSizeKey), 0).toInt());
    m_model->setShowDamageAndHeals(settings.value(QLatin1String(ShowDamageAndHealsKey), true).toBool());
}

PlayersWindow::~PlayersWindow()
{
    // The table and the model are children, deleted after this body, so both can still be asked
    // for their options.
    storeGeometry();
    QSettings settings;
    settings.setValue(QLatin1String(StateKey), saveState(0));
    settings.setValue(QLatin1String(FontSizeKey), m_view->fixedFontSize());
    settings.setValue(QLatin1String(ShowDamageAndHealsKey), m_model->showDamageAndHeals());
}

PlayersWindow *PlayersWindow::instance()
{
    if (!Globals::playersWindow)
        Globals::playersWindow = new PlayersWindow;
    return Globals::playersWindow;
}

void PlayersWindow::addDock(const QString &title, const QString &objectName, QWidget *content,
                            Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(title, this);
    // The saved state knows the dock by this name, as the title changes with the language;
    // renaming it loses the stored place.
    dock->setObjectName(objectName);
    dock->setWidget(content);
    addDockWidget(area, dock);
    m_dockActions.append(dock->toggleViewAction());
}

void PlayersWindow::showCreature(Creature *creature, const QString &note)
{
    m_yourTurn->showCreature(creature, note);
}

void PlayersWindow::setTracking(bool on)
{
    m_model->setTracking(on);
}

bool PlayersWindow::isTracking() const
{
    return m_model->isTracking();
}

void PlayersWindow::refreshView()
{
    // Hides the table alone, so the window's own hideEvent does not run and doHidden is not
    // emitted.
    m_view->hide();
    m_view->show();
}

void PlayersWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu;
    menu.addActions(m_dockActions);
    const bool showing = m_model->showDamageAndHeals();
    menu.addAction(showing ? tr("Hide Damage and Heals") : tr("Show Damage and Heals"), this,
                   [this, showing] { m_model->setShowDamageAndHeals(!showing); });
    // With the font scaled to 20 pixels, the action passes 1, the fixed size becomes 20, and 20 is
    // what the destructor stores. Passing 0 stores 0, which scales again at the next start.
    const bool scaled = m_view->fixedFontSize() == 0;
    menu.addAction(scaled ? tr("Fix Font Size") : tr("Scale Font Size"), this,
                   [this, scaled] { m_view->setFontSize(scaled ? 1 : 0); });
    menu.exec(event->globalPos());
}

// The geometry holds the screen too, so the window comes back on the players' screen.
void PlayersWindow::showEvent(QShowEvent *event)
{
    const QVariant geometry = QSettings().value(QLatin1String(GeometryKey));
    if (geometry.isValid())
        restoreGeometry(geometry.toByteArray());
    QMainWindow::showEvent(event);
    // Fits asked for while the table was hidden, as in the constructor, returned without
    // measuring.
    m_view->refit();
}

void PlayersWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // Stored before the signal, so its receivers find the geometry already saved.
    storeGeometry();
    emit doHidden();
}

void PlayersWindow::storeGeometry() const
{
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
}
