#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTimer>

class Creature;
class Encounter;

// The fight as the players may know it: the creatures of the initiative order that the
// encounter lists for them (Encounter::isListedForPlayers), in its order, each with its turn or
// state icon, its name as they know it, its health and its conditions; and the monsters they saw
// fall, for the last kills.
//
// The rows follow the encounter and the creatures' change signals, but are rebuilt once the
// event loop turns again, so that the players see what a command left, never a step inside it
// (a monster brought in and hidden, or named and given an alias, by two events of one command).
// Until then, and while tracking is off, every cell asks afresh whether its creature may still
// be shown: a row whose creature is gone, hidden, or fallen gives nothing. A rebuild that keeps
// the rows announces only the cells that read otherwise, so that a blow repaints the cells it
// changed and not the whole table.
class PlayersListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int { NameColumn, HealthColumn, EffectsColumn, ColumnCount };
    Q_ENUM(Column)

    enum Role : int {
        // int, may be negative: the filled share of the health bar.
        HealthPercentRole = Qt::UserRole + 1,
        // bool: the row is drawn pale (a delayed or readied creature).
        FadedRole,
    };

    // A monster the players saw fall, and the short name of whoever felled it, as they knew
    // that creature when it fell: empty when it was hidden from them.
    struct Kill
    {
        Creature *creature = nullptr;
        QString killer;
    };

    explicit PlayersListModel(Encounter *encounter, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Takes the rows and kills from the encounter at once, then names the current creature.
    void rebuild();
    // While off, the changes of the encounter are ignored; switching it on rebuilds at once.
    void setTracking(bool on);
    bool isTracking() const { return m_tracking; }
    // Whether the health cells of monsters tell the damage and healing they took.
    void setShowDamageAndHeals(bool on);
    bool showDamageAndHeals() const { return m_showDamageAndHeals; }

    // The creature of the current row; null when none is current or it may no longer be shown.
    Creature *currentCreature() const;
    bool isCurrentRow(int row) const;
    // The first current row, -1 when none.
    int currentRow() const;
    // The creature of the row; null out of range, when it is gone or may no longer be shown.
    Creature *creatureAt(int row) const;
    // Whether the players may see the creature in the list or the banner.
    bool isShownToPlayers(const Creature *creature) const;
    // The kills that name who made them, the most recent first.
    QList<Kill> kills() const;

signals:
    // After every rebuild, also when the current creature stayed the same.
    void doCurrentChanged();

private:
    struct Row
    {
        int position = -1;
        QPointer<Creature> creature;

        bool operator==(const Row &other) const;
    };

    void onEncounterChanged();
    QVariant display(const Creature *creature, int column) const;
    QIcon icon(int row, const Creature *creature) const;
    QVariantList look(int row, int column) const;
    void keepLooks();
    void announceChangedCells();

    QPointer<Encounter> m_encounter;
    bool m_tracking = true;
    QList<Row> m_rows;
    QMap<int, QPointer<Creature>> m_kills;
    // What each cell showed when last announced, row by row.
    QList<QVariantList> m_looks;
    QPointer<Creature> m_current;
    bool m_showDamageAndHeals = true;
    QTimer m_rebuildTimer;
    QIcon m_turnIcon;
    QIcon m_noIcon;
    QIcon m_delayedIcon;
    QIcon m_readiedIcon;
    QIcon m_hiddenIcon;
};
