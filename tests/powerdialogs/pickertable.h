/*
 * Builds one shared scene for picker tests and offers small helpers that read or drive list
 * widgets. Construction fills the encounter before the window is shown, and the object passes
 * itself to both the header and the picker as their interface. What they report lands in messages
 * and stagePromptUpdates, where a test can read it afterwards.
 */
#pragma once

#include "../history/historytestsupport.h"

#include "powerdialogs/creatureinterface.h"
#include "powerdialogs/effectcreaturesheader.h"
#include "powerdialogs/picklistinterface.h"
#include "powerdialogs/picklistwidget.h"
#include "powerdialogs/targetpickerwidget.h"

#include <QApplication>
#include <QListWidgetItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Three characters and two goblins in the initiative order, a power, and a target picker for
// them in a shown, active window. The header's origin is the first goblin.
class PickerTable : public CreatureInterface, public PickListInterface
{
public:
    // The members are already built here, so the picker exists before the header gets its origin
    // and before the window is active.
    PickerTable()
    {
        tamsin = Combat::addCharacter(QStringLiteral("Tamsin"), 24, 6);
        creatures = {combat.fighter, combat.cleric, tamsin, combat.goblin1, combat.goblin2};
        Globals::encounter->setCreatureList(listOf(creatures));
        header.creatures()->setOrigin(combat.goblin1);
        layout->addWidget(picker);
        window.show();
        QApplication::setActiveWindow(&window);
        active = QTest::qWaitForWindowActive(&window);
    }

    // The miss source is a static setting that outlives the picker, so it is put back to Targets
    // for the next test.
    ~PickerTable() override { TargetPickerWidget::setMissSource(MissSource::Targets); }

    void originChanged(Creature *) override {}
    void pickListChanged(const QString &message) override { messages << message; }
    void updateStagePrompt() override { ++stagePromptUpdates; }

    EffectCreatures *chosen() { return header.creatures(); }

    // By position in creatures; -1 is none.
    Creature *at(int index) const { return index < 0 ? nullptr : creatures.at(index); }
    // Unlike the single form, this one accepts no -1: each index must be a valid position.
    QList<Creature *> at(const QList<int> &indexes) const
    {
        QList<Creature *> list;
        for (int index : indexes)
            list << creatures.at(index);
        return list;
    }

    static QStringList labels(const QListWidget *list)
    {
        QStringList labels;
        for (int row = 0; row < list->count(); ++row)
            labels << list->item(row)->text();
        return labels;
    }

    static QList<int> selectedRows(const QListWidget *list)
    {
        QList<int> rows;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isSelected())
                rows << row;
        }
        return rows;
    }

    // Clears first, then adds each match, so a label that occurs twice is selected twice and an
    // unknown one is ignored.
    void selectLabels(QListWidget *list, const QStringList &wanted)
    {
        list->clearSelection();
        for (int row = 0; row < list->count(); ++row) {
            if (wanted.contains(list->item(row)->text()))
                list->setCurrentItem(list->item(row), QItemSelectionModel::Select);
        }
    }

    // Order matters: header and power precede window, so the picker, a child of window once laid
    // out, is destroyed while both still exist.
    Combat combat;
    Creature *tamsin = nullptr;
    QList<Creature *> creatures;
    CreaturePower power;
    EffectCreaturesHeader header{true, nullptr, QString(), QString(), {}, {}, this};
    QStringList messages;
    int stagePromptUpdates = 0;
    QWidget window;
    bool active = false;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    TargetPickerWidget *picker = new TargetPickerWidget(this, &header, &power);
};
