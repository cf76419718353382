#pragma once

#include "widgets/flatdialog.h"
#include "model/creaturerecords.h"

#include <QList>
#include <QPointer>

class Creature;
class QCheckBox;
class QLabel;
class QSpinBox;

// The party's short rest: per living character of the order, the healing surges it spends and
// the extra hit points it regains, and whether every character gains an action point for a
// milestone. While the dialog is open the characters show the outcome as a preview.
class ShortRestDialog : public FlatDialog
{
    Q_OBJECT

public:
    explicit ShortRestDialog(QWidget *parent = nullptr);
    ~ShortRestDialog() override;

    // 1 for OK, 0 for Cancel; the previews are gone afterwards either way.
    int exec() override;
    // One record per row, in row order, from the boxes as they stand.
    QList<RestedCreature> restedCreatures() const;

signals:
    // A character whose row has the focus is shown resting; null shows the encounter's own
    // current creature again.
    void doShowCreature(Creature *creature, const QString &note);

private slots:
    void onRestValueChanged();
    void onRestFocusChanged(QWidget *old, QWidget *now);

private:
    struct RestRow
    {
        QPointer<Creature> creature;
        QSpinBox *surgesBox = nullptr;
        QSpinBox *extraBox = nullptr;
        QLabel *totalLabel = nullptr;
        QLabel *surgesLabel = nullptr;
        QLabel *hitPointsLabel = nullptr;
        QLabel *actionPointsLabel = nullptr;
    };

    void buildRows();
    QWidget *rowBox(const RestRow &row);
    static void updateRow(const RestRow &row);
    static QString hpText(const Creature *creature, int value);

    QCheckBox *m_milestoneBox = nullptr;
    QList<RestRow> m_rows;
};
