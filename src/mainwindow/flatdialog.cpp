/*
 * Runs a dialog inside the main window instead of in a window of its own. exec() hands content()
 * to the main window, gives it the focus and waits in a nested event loop until done() ends that
 * loop. accept() gives the result 1; reject(), Escape and the switchboard's cancel signal give 0.
 */
#include "mainwindow/flatdialog.h"

#include "core/globals.h"
#include "core/switchboard.h"
#include "mainwindow/mainwindow.h"
#include "model/creature.h"
#include "model/encounter.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

FlatDialog::FlatDialog(QWidget *parent)
    : QWidget(parent)
{
    connect(SwitchBoard::instance(), &SwitchBoard::doCancelFlatDialog, this, &FlatDialog::onCancel);
}

void FlatDialog::showTitle(QLabel *titleLabel)
{
    titleLabel->setText(windowTitle());
}

void FlatDialog::setupSwitchButton(QAbstractButton *button)
{
    button->hide();
}

QWidget *FlatDialog::content()
{
    return this;
}

bool FlatDialog::fitsHeight() const
{
    return false;
}

void FlatDialog::setInitialFocus(QWidget *content)
{
    content->setFocus(Qt::OtherFocusReason);
}

int FlatDialog::exec()
{
    // Asked for once and kept, so that the widget shown is also the one that gets the focus.
    QWidget *shown = content();
    MainWindow *window = MainWindow::instance();
    if (window) {
        window->setFlatDialog(this);
        window->showFlatDialogWidget(shown, fitsHeight());
    }
    setInitialFocus(shown);
    const int result = m_loop.exec();
    if (window) {
        window->setFlatDialog(nullptr);
        window->showFlatDialogWidget(nullptr, false);
    }
    // Previews go whatever the result was, from the selected creatures and from the current one,
    // which need not be among them.
    if (Encounter *encounter = Globals::encounter) {
        const QList<Creature *> selection = encounter->selection();
        for (Creature *creature : selection)
            creature->clearPreview();
        if (Creature *current = encounter->currentCreature())
            current->clearPreview();
    }
    return result;
}

// True means the key is used up; keyPressEvent() passes the others on to QWidget. A subclass can
// replace the whole table of keys.
bool FlatDialog::keyPressed(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key == Qt::Key_Return) {
        accept();
        return true;
    }
    return false;
}

void FlatDialog::setCentredLayout(QLayout *layout)
{
    // Equal stretches on both sides keep the content in the middle at any width.
    auto *centred = new QHBoxLayout(this);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(0);
    centred->addWidget(layoutWidget(layout));
    centred->addStretch(0);
}

void FlatDialog::accept()
{
    done(1);
}

void FlatDialog::done(int result)
{
    m_loop.exit(result);
}

void FlatDialog::reject()
{
    done(0);
}

void FlatDialog::keyPressEvent(QKeyEvent *event)
{
    if (!keyPressed(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void FlatDialog::onCancel()
{
    reject();
}
