#pragma once

#include "core/globals.h"
#include "core/switchboard.h"
#include "creaturepanel/creaturedisplay.h"
#include "creaturepanel/creaturewidget.h"
#include "creaturepanel/panelstyles.h"
#include "datafiles/datapaths.h"
#include "history/effectevents.h"
#include "history/history.h"
#include "mainwindow/mainwindow.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "model/monsters.h"

#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The main window with its global objects and a data folder of its own for the history log, and
// three creatures of the demo data in the encounter: a monster, a trap and a character.
class PanelFixture
{
public:
    PanelFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        initColourSchemes();
        setDataPath(folder.path());
        window = std::make_unique<MainWindow>();
        hound = addMonster(QStringLiteral("cinder-hound.skmh"), QStringLiteral("1"));
        snare = addMonster(QStringLiteral("snapping-reed-snare.skmh"), QStringLiteral("1"));
        kettle = addCharacter(QStringLiteral("kettle-brightfuse.skmh"));
        CreatureList order;
        for (Creature *creature : {hound, kettle, snare})
            order.insert(order.count(), creature);
        Globals::encounter->setCreatureList(order);
    }

    ~PanelFixture()
    {
        window->shutdown();
        window.reset();
        setDataPath(QString());
    }

    PanelFixture(const PanelFixture &) = delete;
    PanelFixture &operator=(const PanelFixture &) = delete;

    static QString demoFolder() { return QStringLiteral(SKELMARCH_DEMO_DATA); }

    static void tick() { emit SwitchBoard::instance()->doRefreshTimer(); }

    // An effect recorded as the history records it; effects of one group id show as a group.
    static bool addEffect(Creature *target, int kind, const QString &text = QString(),
                          int groupId = 0)
    {
        EffectData data;
        data.kind = kind;
        data.duration = EffectDuration::SaveEnds;
        data.text = text;
        data.groupId = groupId;
        ObjectStream *log = Globals::history->logStream(true);
        return log && Globals::history->add(new EffectEvent(data, {target}, log), true);
    }

    CreatureWidget *dockWidget(const char *objectName) const
    {
        auto *dock = window->findChild<QDockWidget *>(QLatin1String(objectName));
        return dock ? qobject_cast<CreatureWidget *>(dock->widget()) : nullptr;
    }
    CreatureWidget *currentWidget() const { return dockWidget("currentWidget"); }
    CreatureWidget *selectedWidget() const { return dockWidget("selectedWidget"); }

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    Creature *hound = nullptr;
    Creature *snare = nullptr;
    Creature *kettle = nullptr;

private:
    static Creature *addMonster(const QString &fileName, const QString &id)
    {
        Creature *monsterTemplate =
            Globals::monsters->add(Globals::monsters->loadFile(fileName, demoFolder()));
        QString group = monsterTemplate->data().group;
        return Globals::monsters->findOrCreate(group, id, true);
    }

    static Creature *addCharacter(const QString &fileName)
    {
        auto character = std::make_unique<Creature>();
        character->loadFile(fileName, false, demoFolder(), Globals::monsters, Globals::characters);
        return Globals::characters->add(std::move(character));
    }
};

// The row frames of a panel's stat block, top to bottom; the rows of a header beside a portrait
// count one by one.
inline QList<QFrame *> panelRows(const CreatureDisplay *display)
{
    QList<QFrame *> rows;
    QWidget *container = display->widget()->widget();
    if (!container)
        return rows;
    for (QObject *child : container->children()) {
        if (auto *row = qobject_cast<QFrame *>(child))
            rows << row;
        else if (auto *holder = qobject_cast<QWidget *>(child))
            rows << holder->findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    }
    return rows;
}

// The texts of a row's labels, joined by " | ".
inline QString rowText(const QFrame *row)
{
    QStringList texts;
    if (const auto *label = qobject_cast<const QLabel *>(row))
        texts << label->text();
    for (const QLabel *label : row->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QStringLiteral(" | "));
}

inline QStringList panelTexts(const CreatureDisplay *display)
{
    QStringList texts;
    for (const QFrame *row : panelRows(display))
        texts << rowText(row);
    return texts;
}
