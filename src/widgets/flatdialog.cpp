/*
 * Runs a dialog as a plain widget in a local event loop. exec() hands it to the registered host,
 * sets the focus and waits until done() ends the loop with the result. Escape, Return and the
 * switchboard's cancel signal get to done() through reject() or accept(), giving 0 or 1.
 */
#include "widgets/flatdialog.h"

#include "core/switchboard.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Shared by the dialogs and not owned; null while no host is registered.
FlatDialogHost *flatDialogHost = nullptr;

} // namespace

void FlatDialog::setHost(FlatDialogHost *host)
{
    flatDialogHost = host;
}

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
    FlatDialogHost *shownBy = flatDialogHost;
    if (shownBy)
        shownBy->openFlatDialog(this);
    setInitialFocus(content());
    const int result = m_loop.exec();
    // The host may have unregistered or been replaced while the loop ran, so it is called only if
    // it is still the registered one.
    if (shownBy && shownBy == flatDialogHost)
        shownBy->closeFlatDialog();
    return result;
}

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
    // An unhandled key goes to the base class, which ignores it so that it can reach the parent
    // widget.
    if (!keyPressed(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void FlatDialog::showContent(QWidget *content)
{
    if (flatDialogHost)
        flatDialogHost->showFlatDialogWidget(content, fitsHeight());
}

void FlatDialog::onCancel()
{
    reject();
}
