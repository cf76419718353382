#pragma once

#include "../history/fightstate.h"

#include "history/effectevents.h"
#include "history/recordevent.h"
#include "model/effect.h"
#include "turnflow/turnquestions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QQueue>
#include <QTest>
#include <QTimer>

#include <functional>

// One entry as the questions show it: "target: names".
inline QString entryName(const EffectEntry &entry)
{
    return entry.firstEffect()->target()->displayName() + QStringLiteral(": ") + entry.namesText();
}

inline QString entryNames(const QList<EffectEntry> &entries)
{
    QStringList names;
    for (const EffectEntry &entry : entries)
        names << entryName(entry);
    return names.join(QStringLiteral(", "));
}

// Answers the turn flow's questions from a script and notes every question asked.
class ScriptedQuestions : public TurnQuestions
{
public:
    bool askSustain(QList<EffectEntry> &entries, bool cancellable) override
    {
        asked << QStringLiteral("sustain %1").arg(entryNames(entries));
        if (cancelSustain && cancellable)
            return false;
        entries.removeIf(
            [this](const EffectEntry &entry) { return sustained.contains(entryName(entry)); });
        return true;
    }

    std::optional<QList<EffectEntry>> askSavingThrows(Creature *, const QList<EffectEntry> &entries,
                                                      bool cancellable) override
    {
        asked << QStringLiteral("saves %1").arg(entryNames(entries));
        if (cancelSaves && cancellable)
            return std::nullopt;
        QList<EffectEntry> made = entries;
        made.removeIf([this](const EffectEntry &entry) { return !saved.contains(entryName(entry)); });
        return made;
    }

    int askAmount(Creature *creature, Effect *effect) override
    {
        asked << QStringLiteral("amount %1: %2").arg(creature->displayName(), effect->nameText());
        return amount < 0 ? effect->value() : amount;
    }

    std::optional<QList<RestedCreature>> askShortRest() override
    {
        asked << QStringLiteral("short rest");
        return rests;
    }

    // Entries named "target: names" that the game master keeps or saves against.
    QStringList sustained;
    QStringList saved;
    bool cancelSustain = false;
    bool cancelSaves = false;
    // The amount answered; below 0 the effect's own.
    int amount = -1;
    std::optional<QList<RestedCreature>> rests;
    QStringList asked;
};

// Answers the modal dialogs that the code under test opens, one answer per dialog, in order. A
// dialog that finds no answer waiting is rejected and noted, so that a test never hangs on it.
class ModalAnswers : public QObject
{
public:
    using Answer = std::function<void(QDialog *dialog)>;

    ModalAnswers()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswers::answer);
        m_timer.start(5);
    }

    ModalAnswers &then(const Answer &answer)
    {
        m_answers.enqueue(answer);
        return *this;
    }

    int pending() const { return int(m_answers.size()); }

    // Titles of the dialogs in the order they were answered; unanswered ones are marked.
    QStringList seen;

private:
    void answer()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (m_answers.isEmpty()) {
            seen << QStringLiteral("unexpected ") + dialog->windowTitle();
            dialog->reject();
            return;
        }
        seen << dialog->windowTitle();
        m_answers.dequeue()(dialog);
    }

    QTimer m_timer;
    QQueue<Answer> m_answers;
};

// The check boxes of a turn dialog, in row order.
inline QList<QCheckBox *> rowBoxes(QDialog *dialog)
{
    return dialog->findChildren<QCheckBox *>();
}

inline void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// Checks the rows named (by their position) and confirms with OK.
inline ModalAnswers::Answer checkRows(const QList<bool> &checked)
{
    return [checked](QDialog *dialog) {
        const QList<QCheckBox *> boxes = rowBoxes(dialog);
        for (int i = 0; i < boxes.size() && i < checked.size(); ++i)
            boxes.at(i)->setChecked(checked.at(i));
        clickButton(dialog, QDialogButtonBox::Ok);
    };
}

inline EffectData effectData(Creature *origin, int kind, int duration, int amount = 0,
                             bool sustainable = false, int groupId = 0)
{
    EffectData data;
    data.origin = origin;
    data.kind = kind;
    data.duration = duration;
    data.amount = amount;
    data.sustainable = sustainable;
    data.groupId = groupId;
    return data;
}

// Puts one effect, made as described, on each target, recorded as a command would.
inline void addEffect(Creature *origin, const QList<Creature *> &targets, int kind, int duration,
                      int amount = 0, bool sustainable = false, int groupId = 0,
                      int mode = EffectMode::ByKind)
{
    EffectData data = effectData(origin, kind, duration, amount, sustainable, groupId);
    data.mode = mode;
    recordEvent(
        [&](ObjectStream *log) { return std::make_unique<EffectEvent>(data, targets, log); });
}

// The class names of the events from the index on.
inline QStringList eventKinds(const History *history, int from)
{
    QStringList kinds;
    for (int i = from; i < history->count(); ++i)
        kinds << eventClassName(*history->eventAt(i));
    return kinds;
}
