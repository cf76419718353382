/*
 * Each question builds its dialog on the stack, blocks until the user has answered and turns the
 * result into the return value, so nothing is kept from one question to the next. Where a question
 * can be abandoned with an empty optional, that is distinct from an answer with an empty list.
 */
#include "mainwindow/dialogturnquestions.h"

#include "mainwindow/mainwindow.h"
#include "model/creature.h"
#include "players/playerswindow.h"
#include "turnflow/applydialog.h"
#include "turnflow/savingthrowdialog.h"
#include "mainwindow/shortrestdialog.h"
#include "turnflow/sustaindialog.h"

bool DialogTurnQuestions::askSustain(QList<EffectEntry> &entries, bool cancellable)
{
    SustainDialog dialog;
    return dialog.askSustain(entries, cancellable);
}

std::optional<QList<EffectEntry>>
DialogTurnQuestions::askSavingThrows(Creature *creature, const QList<EffectEntry> &entries,
                                     bool cancellable)
{
    SavingThrowDialog dialog(creature, entries, cancellable);
    // When the question is not cancellable, closing the dialog still counts as an answer, and the
    // entries saved so far are returned.
    if (dialog.exec() == QDialog::Rejected && cancellable)
        return std::nullopt;
    return dialog.savedEntries();
}

int DialogTurnQuestions::askAmount(Creature *creature, Effect *effect)
{
    ApplyDialog dialog;
    return dialog.askAmount(creature, effect);
}

std::optional<QList<RestedCreature>> DialogTurnQuestions::askShortRest()
{
    ShortRestDialog dialog;
    // The resting character shows in the current creature panel and, with the note, in the
    // players' banner; the end of the dialog puts back the current creature in both.
    if (MainWindow *window = MainWindow::instance())
        QObject::connect(&dialog, &ShortRestDialog::doShowCreature, window,
                         [window](Creature *creature, const QString &note) {
                             window->showCreatureAtWork(creature);
                             PlayersWindow::instance()->showCreature(creature, note);
                         });
    // The connection above must exist before exec, which returns only when the dialog has ended.
    if (dialog.exec() == 0)
        return std::nullopt;
    return dialog.restedCreatures();
}
