// The pick monster dialog over a large library: the cost of opening it, and of one keystroke in
// its filter box, which shows and hides the rows of every template. Prints the time per key
// against the target of 20 ms, and against a key typed into a bare line edit in the same run.

#include "core/globals.h"
#include "model/creature.h"
#include "model/monsters.h"
#include "pickdialogs/pickmonsterdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Templates = 5000;

void fillLibrary()
{
    for (int i = 0; i < Templates; ++i) {
        auto creature = std::make_unique<Creature>();
        creature->initNewMonster(QStringLiteral("Marsh Raider %1").arg(i));
        Globals::monsters->add(std::move(creature));
    }
}

// Milliseconds per key typed, each shown before the next one comes: the characters of the text,
// then as many backspaces.
double msPerKey(QLineEdit *edit, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    for (const QChar key : text) {
        QTest::keyClick(edit, key.toLatin1());
        QApplication::processEvents();
    }
    for (int i = 0; i < text.size(); ++i) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QApplication::processEvents();
    }
    return timer.nsecsElapsed() / 1e6 / (2 * text.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Globals::monsters = new Monsters;
    fillLibrary();

    QElapsedTimer opening;
    opening.start();
    auto *dialog = new PickMonsterDialog;
    dialog->resize(900, 700);
    dialog->show();
    QApplication::processEvents();
    const double openMs = opening.nsecsElapsed() / 1e6;

    auto *filter = dialog->findChild<QLineEdit *>();
    const double keyMs = msPerKey(filter, QStringLiteral("raider 12"));
    QLineEdit bare;
    bare.show();
    const double bareMs = msPerKey(&bare, QStringLiteral("raider 12"));
    QTest::keyClicks(filter, QStringLiteral("raider 4999"));
    int shown = 0;
    auto *table = dialog->findChild<QTableView *>();
    for (int row = 0; row < table->model()->rowCount(); ++row)
        shown += table->isRowHidden(row) ? 0 : 1;
    if (shown != 1) {
        std::fprintf(stderr, "the filter shows %d rows instead of one\n", shown);
        return 1;
    }

    std::printf("templates: %d\n", Templates);
    std::printf("opening the dialog:  %8.3f ms\n", openMs);
    std::printf("filter, per key:     %8.3f ms (target 20 ms, %.2f of it; %.0f x a key in a bare "
                "line edit, %.3f ms)\n",
                keyMs, keyMs / 20, keyMs / std::max(bareMs, 1e-9), bareMs);

    delete dialog;
    delete Globals::monsters;
    return 0;
}
