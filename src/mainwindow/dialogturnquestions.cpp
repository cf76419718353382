#include "mainwindow/dialogturnquestions.h"

#include "mainwindow/mainwindow.h"
#include "model/creature.h"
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
    if (MainWindow *window = MainWindow::instance())
        QObject::connect(&dialog, &ShortRestDialog::doShowCreature, window,
                         &MainWindow::showCreatureAtWork);
    if (dialog.exec() == 0)
        return std::nullopt;
    return dialog.restedCreatures();
}
