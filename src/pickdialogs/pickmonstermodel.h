#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

class Creature;
class QTableView;

// The monster templates offered by the pick monster dialog: Name, Level/Role and Type/Race. The
// model holds the templates themselves, taken from the library when it is made and again when
// the library is replaced, so that an edit in the monster manager never shifts a row onto
// another template. Rows that do not match the filter, and templates marked deleted, are hidden
// in the view rather than removed.
class PickMonsterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PickMonsterModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Null when the row is out of range or its template is gone.
    Creature *templateAt(int row) const;
    // The view's look, then the first filtering.
    void setView(QTableView *view);
    // Clears the view's selection and hides the rows that do not match; unchanged text does
    // nothing.
    void setFilter(const QString &text);
    static bool matchesFilter(const QString &name, const QString &filter);

public slots:
    // The library's templates afresh, filtered as before.
    void onTemplatesUpdated();

private:
    void applyFilter(const QString &text);

    QList<QPointer<Creature>> m_templates;
    QTableView *m_view = nullptr;
    QString m_filter;
};
