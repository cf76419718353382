#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

struct EncounterEntry;
class QTableView;

// The stored encounters offered by the pick encounter dialog: Name, Level, XP and Description.
// The model holds the entries themselves, taken from the library when it is made and again when
// the library is replaced, and shows only those still in the library, so that an edit in the
// manager never shifts a row onto another encounter. Rows that do not match the filter, and
// entries marked deleted but not yet removed, are hidden in the view rather than removed.
class PickEncounterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PickEncounterModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Null when the row is out of range or its entry has left the library.
    EncounterEntry *entryAt(int row) const;
    void setView(QTableView *view);
    // Clears the view's selection and hides the rows that do not match; unchanged texts do
    // nothing.
    void setFilter(const QString &filter, const QString &adventure);

public slots:
    // The library's entries afresh, filtered as before.
    void onEncountersUpdated();

private:
    void applyFilter();

    QList<EncounterEntry *> m_entries;
    QTableView *m_view = nullptr;
    QString m_filter;
    QString m_adventure;
};
