/*
 * Drives a manager window as a user would and reads back what it shows. Stat block text goes into
 * a file of the data folder, from there through the loader into the monster library in Globals,
 * and from there into the window's list. The fixture owns both Globals libraries, so two fixtures
 * must not live at once. Checks inside helpers return from the helper when they fail, which is why
 * those helpers return void. To see what reached the disk, a test saves and then calls restart().
 */
#pragma once

#include "core/globals.h"
#include "creaturepanel/panelstyles.h"
#include "manager/managerwindow.h"
#include "manager/templatelistmodel.h"
#include "model/creature.h"
#include "model/encounters.h"
#include "model/monsters.h"

#include "../creaturefiles/testdatafolder.h"
#include "../library/fakeloadprogress.h"
#include "../support/windowbuttons.h"
#include "../widgets/fakefilechooser.h"
#include "../widgets/modalanswer.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

// A stat block whose first line names the monster; the rest mentions other creatures' names
// inside words and power names, where a rename must not reach.
inline QByteArray statBlock(const QString &name, int xp = 150)
{
    // Each arg() call fills the lowest-numbered marker left, so the name must not hold a marker
    // such as %2 itself.
    return QStringLiteral("%1 Level 3 Skirmisher\n"
                          "Medium natural humanoid XP %2\n"
                          "Initiative +5 Senses Perception +1\n"
                          "HP 46; Bloodied 23\n"
                          "AC 17; Fortitude 15, Reflex 14, Will 12\n"
                          "Speed 6\n"
                          "m Orc Cleaver (standard; at-will) • Weapon\n"
                          "+8 vs. AC; 1d6 + 4 damage, as taught by a Sorcerer.\n"
                          "Alignment Evil Languages Common\n"
                          "Str 17 (+4) Dex 15 (+3) Wis 10 (+1)\n"
                          "Con 13 (+2) Int 8 (+0) Cha 9 (+0)\n")
        .arg(name)
        .arg(xp)
        .toUtf8();
}

// A temporary data folder with three monster templates ("Bog Wight", "Cinder Hound", "Orc"),
// the libraries, and the manager window over them, its file questions answered by `chooser`.
class ManagerFixture
{
public:
    ManagerFixture()
    {
        // Settings left by an earlier test would change how the window starts.
        QSettings().clear();
        initColourSchemes();
        // The libraries must exist before addTemplateFile(), which loads through
        // Globals::monsters.
        Globals::monsters = new Monsters;
        Globals::encounters = new Encounters;
        for (const char *name : {"Bog Wight", "Cinder Hound", "Orc"})
            addTemplateFile(QString::fromLatin1(name));
        window = std::make_unique<ManagerWindow>();
        window->setFileChooser(&chooser);
        // select() clicks a row without scrolling to it, so the list needs enough height to show
        // its rows.
        window->resize(1400, 900);
        window->show();
        window->activateWindow();
        // Qt gives keyboard focus within the active window, so later hasFocus() checks depend on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Globals::managerWindow = window.get();
    }

    ~ManagerFixture()
    {
        // The global pointer goes first and the libraries last, so that the window is gone before
        // the data it shows.
        Globals::managerWindow = nullptr;
        window.reset();
        delete Globals::encounters;
        Globals::encounters = nullptr;
        delete Globals::monsters;
        Globals::monsters = nullptr;
    }

    // A copy would delete the same Globals libraries a second time.
    ManagerFixture(const ManagerFixture &) = delete;
    ManagerFixture &operator=(const ManagerFixture &) = delete;

    static QString fileNameOf(const QString &name)
    {
        // "Bog Wight" becomes "bog-wight.txt".
        return name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".txt");
    }

    void addTemplateFile(const QString &name)
    {
        const QString fileName = fileNameOf(name);
        // The template takes the same way as a stored one: written to disk first, then loaded by
        // its bare file name.
        QVERIFY(data.write(QStringLiteral("Monsters/") + fileName, statBlock(name)));
        std::unique_ptr<Creature> creature = Globals::monsters->loadFile(fileName, QString());
        QVERIFY(creature);
        Globals::monsters->add(std::move(creature));
    }

    // The data folder read afresh into the libraries that the window shows, as at the next start.
    void restart() const
    {
        FakeLoadProgress progress;
        Monsters monsters;
        Encounters encounters;
        QCOMPARE(monsters.load(data.path(), data.path(), &progress), FolderAnswer::GoOn);
        QCOMPARE(encounters.load(data.path(), data.path(), &progress), FolderAnswer::GoOn);
        // The Globals objects stay the same and take over the new content, so pointers to the
        // libraries remain valid.
        Globals::monsters->takeOver(&monsters);
        Globals::encounters->takeOver(&encounters);
    }

    QAbstractButton *button(const QString &text) const { return buttonByText(window.get(), text); }
    void click(const QString &text) const { clickButton(window.get(), text); }

    TemplateListModel *templates() const
    {
        // The cast gives null if a proxy model is ever put between the view and the list model.
        return qobject_cast<TemplateListModel *>(window->findChild<MonsterView *>()->model());
    }

    // The list as shown: names with their "*" markers.
    QStringList listed() const
    {
        QStringList names;
        const TemplateListModel *model = templates();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }

    QString selectedName() const
    {
        // The name comes from the template's data, so it has no "*" marker, unlike the names in
        // listed().
        const Creature *selected = templates()->selectedTemplate();
        return selected ? selected->data().group : QString();
    }

    // Takes the name as the list shows it, marker included: an edited template is "Tusk*", not
    // "Tusk".
    void select(const QString &name) const
    {
        auto *view = window->findChild<MonsterView *>();
        const int row = int(listed().indexOf(name));
        QVERIFY(row >= 0);
        const QRect cell = view->visualRect(templates()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(selectedName(), QString(name).remove(QLatin1Char('*')));
    }

    QLineEdit *templateFilter() const
    {
        return window->findChild<QLineEdit *>(QStringLiteral("templateFilterEdit"));
    }

    QPlainTextEdit *statBlockEdit() const
    {
        // The editor is reached through its box's title, so a new title must be entered here too.
        const auto boxes = window->findChildren<QGroupBox *>();
        for (const QGroupBox *box : boxes) {
            if (box->title() == QLatin1String("Stat Block Text"))
                return box->findChild<QPlainTextEdit *>();
        }
        qFatal("no stat block text");
    }

    // Puts text in place of the first occurrence of `from` in the stat block, as one paste.
    void replaceInText(const QString &from, const QString &to) const
    {
        QPlainTextEdit *edit = statBlockEdit();
        const int at = int(edit->toPlainText().indexOf(from));
        QVERIFY(at >= 0);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(at);
        // Keeping the anchor selects the old text, so insertText() replaces it in a single edit
        // instead of a deletion and an insertion.
        cursor.setPosition(at + int(from.size()), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        cursor.insertText(to);
    }

    QStringList unsavedMonsters() const { return unsaved(false); }
    QStringList unsavedEncounters() const { return unsaved(true); }

    // The templates or the encounters the manager names as unsaved work.
    QStringList unsaved(bool encounters) const
    {
        int monsterCount = 0;
        int encounterCount = 0;
        QString monsterNames;
        QString encounterNames;
        window->unsavedNames(monsterCount, monsterNames, encounterCount, encounterNames);
        const QString &names = encounters ? encounterNames : monsterNames;
        // Splitting an empty string would give a list with one empty name, not an empty list.
        return names.isEmpty() ? QStringList() : names.split(QStringLiteral(", "));
    }

    // The chooser's address is given to the window, so both members before it must outlive it.
    TestDataFolder data;
    FakeFileChooser chooser;
    std::unique_ptr<ManagerWindow> window;
};

inline void clickDialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton *button = dialog->findChild<QDialogButtonBox *>()->button(which);
    // A click on a disabled button would do nothing, and the dialog would stay open.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void clickOk(QDialog *dialog)
{
    clickDialogButton(dialog, QDialogButtonBox::Ok);
}
