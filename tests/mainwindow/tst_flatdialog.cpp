/*
 * Opens dialogs derived from FlatDialog over one shown MainWindow and checks how keys and the
 * cancel signal end them. The window is built once and shared by the tests, so a test must leave
 * neither an open dialog nor a selection behind. Since exec() blocks, execWith queues the key
 * press or signal beforehand; it then runs inside the dialog's loop, and the code exec() returns
 * is compared.
 */
#include "core/globals.h"
#include "core/switchboard.h"
#include "widgets/flatdialog.h"
#include "mainwindow/mainwindow.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

class EditDialog : public FlatDialog
{
public:
    EditDialog()
    {
        setWindowTitle(QStringLiteral("Edit"));
        auto *form = new QVBoxLayout;
        edit = new QLineEdit;
        form->addWidget(edit);
        setCentredLayout(form);
    }

    QLineEdit *edit;
};

// A dialog whose OK means something else: Return must take the same way.
class CountingDialog : public FlatDialog
{
public:
    void accept() override { done(7); }
};

// Runs the action once the dialog's loop is running.
int execWith(FlatDialog &dialog, const std::function<void()> &action)
{
    // A zero timer fires once an event loop runs, here the one exec() starts. The action has to
    // end the dialog, or exec() does not return.
    QTimer::singleShot(0, action);
    return dialog.exec();
}

} // namespace

class TestFlatDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_window = new MainWindow;
        m_window->show();
    }

    void cleanupTestCase()
    {
        m_window->shutdown();
        delete m_window;
    }

    void keysEndTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("escape rejects") << int(Qt::Key_Escape) << 0;
        QTest::newRow("return accepts") << int(Qt::Key_Return) << 1;
    }

    void keysEndTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        EditDialog dialog;
        const int code = execWith(dialog, [&] {
            QVERIFY(m_window->hasFlatDialog());
            QVERIFY(dialog.parentWidget());
            QTest::keyClick(dialog.edit, Qt::Key(key));
        });
        QCOMPARE(code, result);
        QVERIFY(!m_window->hasFlatDialog());
    }

    void enterIsLeftToTheWidget()
    {
        EditDialog dialog;
        const int code = execWith(dialog, [&] {
            // Qt::Key_Enter is the keypad's key, Qt::Key_Return the main one. The dialog must
            // still be open afterwards, so reject() ends it with 0; an accept through Enter would
            // have given 1.
            QTest::keyClick(dialog.edit, Qt::Key_Enter);
            QVERIFY(m_window->hasFlatDialog());
            dialog.reject();
        });
        QCOMPARE(code, 0);
    }

    void returnTakesTheOverriddenAccept()
    {
        CountingDialog dialog;
        // The 7 comes from CountingDialog::accept, so Return has to go through the virtual call; a
        // fixed code for OK would give 1.
        QCOMPARE(execWith(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); }), 7);
    }

    void keysReachingTheMainWindowGoToTheDialog()
    {
        EditDialog dialog;
        QCOMPARE(execWith(dialog, [&] { QTest::keyClick(m_window, Qt::Key_Escape); }), 0);
    }

    void cancelThroughTheSwitchBoard()
    {
        emit m_window->doCancelFlatDialog();
        EditDialog dialog;
        QCOMPARE(execWith(dialog, [&] { emit m_window->doCancelFlatDialog(); }), 0);

        // A second dialog shows that the earlier cancel does not linger: accept() still gives 1.
        EditDialog later;
        QCOMPARE(execWith(later, [&] { later.accept(); }), 1);
    }

    void titleShownAndContentDetachedNotDeleted()
    {
        QPointer<EditDialog> watched;
        {
            EditDialog dialog;
            watched = &dialog;
            execWith(dialog, [&] {
                const QList<QLabel *> labels = m_window->findChildren<QLabel *>();
                const bool titled = std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
                    return label->text() == QStringLiteral("Edit");
                });
                QVERIFY(titled);
                dialog.accept();
            });
            QVERIFY(!dialog.parentWidget());
            // Runs pending deleteLater() calls now. Had the window scheduled the dialog for
            // deletion, watched would be null on the next line.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(watched);
        }
        QVERIFY(!watched);
    }

    void previewsClearedWhateverTheResult()
    {
        Creature selected;
        selected.setPreview(5, 2, 1);
        Globals::encounter->setSelection({&selected});
        EditDialog dialog;
        execWith(dialog, [&] { emit m_window->doCancelFlatDialog(); });
        QCOMPARE(selected.hitPointPreview(), 0);
        QCOMPARE(selected.surgePreview(), 0);
        // The selection holds the address of a local creature while the window lives on for other
        // tests, so it is emptied before the creature goes out of scope.
        Globals::encounter->setSelection({});
    }

private:
    MainWindow *m_window = nullptr;
};

QTEST_MAIN(TestFlatDialog)
#include "tst_flatdialog.moc"
