#pragma once

#include "widgets/flatdialog.h"

#include <QItemSelection>
#include <QPointer>

#include <memory>

class Creature;
class EventSignaler;
class ExpandingTableView;
class PickMonsterModel;
class QAbstractButton;
class QLineEdit;
class QPushButton;

// "Select a Monster": a template from the filtered list, the ID the new monster carries in the
// encounter and an optional alias. exec() gives 0 for Cancel or Escape, 1 for Return, 3 for
// "Add" and 4 for "Add Hidden"; the dialog records nothing itself.
class PickMonsterDialog : public FlatDialog
{
    Q_OBJECT

public:
    enum Result { Cancelled = 0, Returned = 1, Added = 3, AddedHidden = 4 };

    PickMonsterDialog();
    ~PickMonsterDialog() override;

    bool fitsHeight() const override;
    // The instance of the chosen template for the ID as typed, made when new; null when no
    // template is chosen or it has left the library. The alias is set only with a monster.
    Creature *selectedMonster(QString &alias) const;

public slots:
    void done(int result) override;

private slots:
    void onClicked(QAbstractButton *button);
    void localSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void monsterNameChanged(const QString &text);
    void onFilterChanged(QObject *watched);

private:
    void updateButtons();
    // The chosen template while it is still one of the library's.
    Creature *chosenTemplate() const;

    std::unique_ptr<EventSignaler> m_filterSignaler;
    QLineEdit *m_filterBox = nullptr;
    PickMonsterModel *m_model = nullptr;
    ExpandingTableView *m_table = nullptr;
    QLineEdit *m_idBox = nullptr;
    QLineEdit *m_aliasBox = nullptr;
    // The template chosen in the table, and its name, kept for a message when the template is
    // taken out of the library while the dialog is open.
    QPointer<Creature> m_selected;
    QString m_selectedName;
    bool m_chosen = false;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_addHiddenButton = nullptr;
};
