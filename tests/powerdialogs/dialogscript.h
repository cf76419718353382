#pragma once

#include "powerdialogs/picklistwidget.h"
#include "powerdialogs/targetpickerwidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The open dialog of that class, whether the main window shows it or it runs unshown.
template <class Dialog>
Dialog *openDialog()
{
    const auto widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *dialog = qobject_cast<Dialog *>(widget))
            return dialog;
    }
    return nullptr;
}

// Answers the modal dialogs that come up, one step for each, in order, as a user would. A
// dialog that comes back to the top after the one above it closed counts as coming up again.
class DialogScript : public QObject
{
public:
    using Step = std::function<void(QWidget *dialog)>;

    DialogScript()
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogScript::poll);
        m_timer.start(10);
    }

    DialogScript &then(const Step &step)
    {
        m_steps << step;
        return *this;
    }

    bool isDone() const { return m_steps.isEmpty(); }

    // What each dialog showed when it came up: title, then the texts of its labels.
    QStringList shown;

private:
    void poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || dialog == m_top)
            return;
        m_top = dialog;
        QStringList texts{dialog->windowTitle()};
        const auto labels = dialog->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            texts << label->text();
        shown << texts.join(QLatin1Char('|'));
        if (m_steps.isEmpty()) {
            QWARN("A dialog came up that the script does not answer");
            if (auto *box = dialog->findChild<QDialogButtonBox *>())
                QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        // Queued, so that a dialog the step opens is polled for too: a timer does not fire
        // again while its own timeout is handled.
        QMetaObject::invokeMethod(
            this, [step = m_steps.takeFirst(), dialog] { step(dialog); }, Qt::QueuedConnection);
    }

    QList<Step> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_top;
};

inline void clickButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
}

inline void typeInto(QWidget *dialog, const char *objectName, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(objectName));
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Chooses the item with that text the way the mouse does: the list is opened and the item
// clicked.
inline void chooseItem(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

// The group box of the dialog with that title, else null.
inline QGroupBox *group(QWidget *dialog, const QString &title)
{
    const QList<QGroupBox *> groups = dialog->findChildren<QGroupBox *>();
    for (QGroupBox *box : groups) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

inline QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

// Moves the creature of that name into the picker's chosen list for the tab shown, as the
// arrow key does.
inline void chooseTarget(TargetPickerWidget *picker, const QString &name)
{
    QListWidget *candidates = picker->pickList();
    for (int row = 0; row < candidates->count(); ++row) {
        if (candidates->item(row)->text().startsWith(name)) {
            candidates->setCurrentRow(row);
            QTest::keyClick(candidates, Qt::Key_Right);
            return;
        }
    }
    QFAIL(qPrintable(name + " is no candidate"));
}
