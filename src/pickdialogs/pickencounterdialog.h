#pragma once

#include "widgets/flatdialog.h"

#include <QItemSelection>

#include <memory>

struct EncounterEntry;
class EventSignaler;
class ExpandingTableView;
class PickEncounterModel;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Select an Encounter": a stored encounter from the list, narrowed by a filter text and an
// adventure. The buttons offered follow the running encounter: "Set" when no monster stands in
// the order, "Replace" when some do before the fight starts, "Add" when some do; each also
// hidden. The dialog records nothing itself.
class PickEncounterDialog : public FlatDialog
{
    Q_OBJECT

public:
    enum Result { Cancelled = 0, Returned = 1, Added = 3, AddedHidden = 4, Set = 5, SetHidden = 7 };

    explicit PickEncounterDialog(const QString &adventure);
    ~PickEncounterDialog() override;

    bool fitsHeight() const override;
    // No widget takes the focus when the dialog opens.
    void setInitialFocus(QWidget *content) override;
    // The layout as it is, not centred.
    void setCentredLayout(QLayout *layout) override;

    // The chosen entry while it is still in the library, else null; the adventure chosen goes
    // to the out argument.
    EncounterEntry *selectedEncounter(QString &adventure) const;

public slots:
    // Return takes the way in that the dialog offers: Set or Replace where one is offered (the
    // result Returned), Add where only Add is.
    void accept() override;

private slots:
    void onClicked(QAbstractButton *button);
    void localSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void onFilterChanged(QObject *watched);
    void onEncounterAdventureSelected(int index);

private:
    void updateFilter();

    std::unique_ptr<EventSignaler> m_filterSignaler;
    QLineEdit *m_filterBox = nullptr;
    QComboBox *m_adventureBox = nullptr;
    PickEncounterModel *m_model = nullptr;
    ExpandingTableView *m_table = nullptr;
    EncounterEntry *m_selected = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_addHiddenButton = nullptr;
    QPushButton *m_setButton = nullptr;
    QPushButton *m_setHiddenButton = nullptr;
};
