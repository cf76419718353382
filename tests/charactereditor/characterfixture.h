/*
 * Sets up the character editor over a small library and offers the mouse, key and lookup steps its
 * tests are made of. The constructor clears the settings, writes and loads three characters, then
 * builds the window, activates it and announces the library. Tests then act through `select`,
 * `click` and `typeInto`, and read the outcome through `listed`, `selectedName`, `unsaved` and
 * `field`. The window and the tests share one library, `Globals::characters`, so a change made on
 * a Creature directly also reaches the window.
 */
#pragma once

#include "charactereditor/characterlistmodel.h"
#include "charactereditor/characterwindow.h"
#include "core/globals.h"
#include "creaturepanel/panelstyles.h"
#include "model/characters.h"
#include "model/creature.h"

#include "../creaturefiles/testdatafolder.h"
#include "../support/testglobals.h"
#include "../support/windowbuttons.h"
#include "../widgets/fakefilechooser.h"
#include "../widgets/modalanswer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <memory>

// A character file as the program writes it: its own key=value section.
inline QByteArray characterFile(const QString &name, int hitPoints = 30)
{
    // The blank line ends the character's own section and opens that of its one power, Cleave.
    return QStringLiteral("name=%1\nclass=Fighter\nrace=Dwarf\nlevel=3\nhit-points=%2\n"
                          "healing-surges=9\nsurge-value=7\naction-points=1\n"
                          "\npower=Cleave\nwhen=standard\n")
        .arg(name)
        .arg(hitPoints)
        .toUtf8();
}

// A temporary data folder with three saved characters, "Barbara", "Bob" and "Carl", the
// libraries, and the character editor over them, its file questions answered by `chooser`.
class CharacterFixture
{
public:
    CharacterFixture()
    {
        // Pane sizes or the read-only flag stored by an earlier test must not shape this window,
        // so the settings go before it is built.
        QSettings().clear();
        initColourSchemes();
        for (const char *name : {"Barbara", "Bob", "Carl"})
            addCharacterFile(QString::fromLatin1(name));
        window = std::make_unique<CharacterWindow>();
        window->setFileChooser(&chooser);
        window->resize(1300, 850);
        window->show();
        window->activateWindow();
        // Typed keys and focus changes need the active window. A failed QVERIFY here leaves only
        // the constructor; the test function itself goes on.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Globals::characterWindow = window.get();
        emit Globals::characters->doCharactersUpdated();
    }

    ~CharacterFixture()
    {
        // Cleared first, so that nothing reaches a window being destroyed through the global
        // pointer.
        Globals::characterWindow = nullptr;
        window.reset();
    }

    CharacterFixture(const CharacterFixture &) = delete;
    CharacterFixture &operator=(const CharacterFixture &) = delete;

    void addCharacterFile(const QString &name)
    {
        const QString fileName = name.toLower() + QStringLiteral(".skmh");
        QVERIFY(data.write(QStringLiteral("Characters/") + fileName, characterFile(name)));
        auto character = std::make_unique<Creature>();
        // Loading goes by the bare file name, "bob.skmh" for "Bob", so the file has to be written
        // before this.
        QVERIFY(character->loadFile(fileName, false, QString(), nullptr, Globals::characters));
        Globals::characters->add(std::move(character));
    }

    Creature *character(const QString &name) const
    {
        return Globals::characters->findByName(name);
    }

    QAbstractButton *button(const QString &text) const { return buttonByText(window.get(), text); }
    void click(const QString &text) const { clickButton(window.get(), text); }

    CharacterView *view() const { return window->findChild<CharacterView *>(); }
    CharacterListModel *list() const
    {
        return qobject_cast<CharacterListModel *>(view()->model());
    }

    // The shown rows as the user sees them: names with their "*" markers.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < list()->rowCount(); ++row) {
            if (!view()->isRowHidden(row))
                names << list()->index(row, 0).data().toString();
        }
        return names;
    }

    QString selectedName() const
    {
        const Creature *selected = list()->selectedCharacter();
        return selected ? selected->name() : QString();
    }

    void select(const QString &name) const
    {
        // The list's rows stand in the library's order, so the index in one is the row in the
        // other.
        const int row = Globals::characters->indexOf(character(name));
        QVERIFY(row >= 0);
        const QRect cell = view()->visualRect(list()->index(row, 0));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(selectedName(), name);
    }

    template <typename T>
    T *field(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        // Callers use the result unchecked, so a misspelt name ends the run here instead of
        // crashing later.
        if (!found)
            qFatal("no field %s", qPrintable(name));
        return found;
    }

    QPlainTextEdit *statBlockEdit() const { return field<QPlainTextEdit>("statBlockEdit"); }

    // Types into a box as the user would: all of it replaced.
    void typeInto(QWidget *box, const QString &text) const
    {
        // Select-all makes the first key replace the old text. An empty `text` sends no key and
        // leaves the old text selected.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    QString unsaved() const
    {
        QString names;
        window->unsavedNames(names);
        return names;
    }

    // Members are destroyed from the last to the first: the window goes before the chooser, the
    // folder and the library it works on.
    ModelGlobals globals;
    TestDataFolder data;
    FakeFileChooser chooser;
    std::unique_ptr<CharacterWindow> window;
};

inline void clickDialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton *button = dialog->findChild<QDialogButtonBox *>()->button(which);
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}
