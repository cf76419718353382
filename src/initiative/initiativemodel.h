#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class Creature;
class Encounter;

// The initiative order as a table: one row per creature of the encounter, in its order, with
// the turn marker, name, initiative, defences, health and conditions of each. Names, aliases and
// effect names come from files, so every text column is rich text in which they are escaped.
//
// The rows follow the encounter and the creatures' change signals. Each refresh compares the
// order with the rows it announced and tells the views only the rows that came or went; the
// creatures of the rows are held as guarded pointers, so a creature deleted before the next
// refresh (a cleared history, another data folder) shows as an empty row, never as a dangling
// one. A change of one creature is announced for its row alone, cell by cell, so that a view
// repaints that row and not the table: a command that hits ten of forty creatures repaints ten
// rows. Only a mark shows another creature's name, so a renamed creature announces every row.
class InitiativeModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int {
        IconColumn,
        NameColumn,
        InitColumn,
        DefensesColumn,
        HealthColumn,
        EffectsColumn,
        ColumnCount
    };
    Q_ENUM(Column)

    enum Role : int {
        // bool: the creature is in the encounter's selection.
        SelectedRole = Qt::UserRole + 1,
        // Marker: what the icon column shows.
        MarkerRole,
        // The initiative without the bonus, for a narrow column.
        ShortTextRole,
        // int, may be negative: the filled share of the health bar.
        HealthPercentRole,
        // bool: the row is drawn pale (dead, dying, hidden, missing, delaying or readied).
        FadedRole,
    };

    // The icon of a row, the first that applies.
    enum class Marker { None, Turn, Delayed, Readied, Hidden, Dead };
    Q_ENUM(Marker)

    explicit InitiativeModel(Encounter *encounter, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The creature of the row; null out of range or when it is gone.
    Creature *creatureAt(int row) const;

    // While frozen every refresh is ignored; thawing refreshes every row.
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }

public slots:
    // Takes the rows over from the encounter and announces every row as changed.
    void refresh();

private slots:
    void onCreatureChanged(Creature *creature);
    void onCurrentCreatureChanged();

private:
    struct Row
    {
        QPointer<Creature> creature;
        // The display name the row was last announced with: the name other rows' marks show.
        QString name;
    };

    void syncRows();
    int rowOf(const Creature *creature) const;
    void announceRow(int row);
    Marker markerOf(const Creature *creature) const;
    bool isCurrent(const Creature *creature) const;
    QVariant display(const Creature *creature, int column) const;
    QString nameHtml(const Creature *creature) const;
    QString effectsHtml(const Creature *creature) const;
    static QString markerToolTip(Marker marker);

    QPointer<Encounter> m_encounter;
    QList<Row> m_rows;
    // Whose row shows the turn marker, for the row to announce when the turn moves on.
    QPointer<Creature> m_current;
    bool m_frozen = false;
};
