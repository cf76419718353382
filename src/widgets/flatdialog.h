#pragma once

#include "core/objecttracker.h"
#include "widgets/windowsanddialogs.h"

#include <QEventLoop>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLayout;
class FlatDialog;

// Where flat dialogs are shown: the main window, which lends them its central area.
class FlatDialogHost
{
public:
    virtual ~FlatDialogHost() = default;
    // The dialog takes the central area until closeFlatDialog().
    virtual void openFlatDialog(FlatDialog *dialog) = 0;
    virtual void closeFlatDialog() = 0;
    // The open dialog built its content anew; the host shows it instead of the former one.
    virtual void showFlatDialogWidget(QWidget *content, bool fitsHeight) = 0;
};

// A dialog shown inside the main window's central area instead of a window of its own. exec()
// waits in a local event loop, as QDialog::exec() would, while the rest of the program stays
// usable. Subclasses are local objects of the command that opens them and run once. Without a
// host (no main window) a dialog still runs its loop, unshown, as tests drive it.
class FlatDialog : public QWidget, public WindowsAndDialogs
{
    Q_OBJECT

public:
    explicit FlatDialog(QWidget *parent = nullptr);

    // The main window registers itself while it exists.
    static void setHost(FlatDialogHost *host);

    virtual void showTitle(QLabel *titleLabel);
    virtual void setupSwitchButton(QAbstractButton *button);
    virtual QWidget *content();
    virtual bool fitsHeight() const;
    virtual void setInitialFocus(QWidget *content);
    virtual int exec();
    // Escape rejects, Return accepts; any other key is left to the widget.
    virtual bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    virtual void setCentredLayout(QLayout *layout);

public slots:
    virtual void accept();
    virtual void done(int result);
    virtual void reject();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A dialog that rebuilds its content while open hands the new content to the host.
    void showContent(QWidget *content);

private slots:
    void onCancel();

private:
    QEventLoop m_loop;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
