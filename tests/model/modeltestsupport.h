/*
 * Builds the fixtures for model tests: a main window that records calls, creatures filled from a
 * few stats, and a history log on disk. Both creature builders fill a CreatureData, hand it over
 * with setData and then call reset, and the caller owns the result.
 */
#pragma once

#include "core/globals.h"
#include "logstream/objectstream.h"
#include "model/characters.h"
#include "model/creature.h"
#include "model/encounter.h"
#include "model/monsters.h"

#include "../support/recordingmainwindow.h"
#include "../support/testglobals.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Records what the model asks of the main window.
class FakeMainWindow : public RecordingMainWindow
{
public:
    // Update requests are appended to the inherited list, so order and repeats can be checked; the
    // two text setters below keep just the latest text.
    void updateEncounterActions() override { calls << QStringLiteral("encounterActions"); }
    void updateJumpInAction() override { calls << QStringLiteral("jumpIn"); }
    void updateSelectionActions() override { calls << QStringLiteral("selectionActions"); }
    void setRoundText(const QString &text) override { roundText = text; }
    void setEncounterText(const QString &text) override { encounterText = text; }

    QString roundText;
    QString encounterText;
};

// A character reset to the start of a day with these stats.
inline std::unique_ptr<Creature> makeCharacter(const QString &name, int maxHitPoints = 30,
                                               int healingSurges = 6, int actionPoints = 1)
{
    auto creature = std::make_unique<Creature>();
    CreatureData data;
    data.isMonster = false;
    data.name = name;
    data.maxHitPoints = maxHitPoints;
    data.healingSurges = healingSurges;
    // Integer division rounds down: the default 30 hit points give a surge value of 7.
    data.surgeValue = maxHitPoints / 4;
    data.actionPoints = actionPoints;
    creature->setData(data);
    creature->reset();
    return creature;
}

// Leaves isMonster, surges and action points at their CreatureData defaults.
inline std::unique_ptr<Creature> makeMonster(const QString &group, const QString &name,
                                             int maxHitPoints = 30)
{
    auto creature = std::make_unique<Creature>();
    CreatureData data;
    data.group = group;
    data.name = name;
    data.maxHitPoints = maxHitPoints;
    creature->setData(data);
    creature->reset();
    return creature;
}

// A history log in a temporary folder, opened the way the history opens it.
class LogFile
{
public:
    QString path() const { return m_folder.filePath(QStringLiteral("history.log")); }

    std::unique_ptr<ObjectStream> open()
    {
        // ReadWrite creates a missing file and does not truncate an existing one, so opening again
        // finds what was written before.
        auto *file = new QFile(path());
        if (!file->open(QIODevice::ReadWrite)) {
            delete file;
            return nullptr;
        }
        auto stream = std::make_unique<ObjectStream>(file);
        if (!stream->openHeader(true))
            return nullptr;
        return stream;
    }

private:
    // Deletes the folder and the log when destroyed, so this object must outlive the streams it
    // opened.
    QTemporaryDir m_folder;
};
