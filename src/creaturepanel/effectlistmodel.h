#pragma once

#include "model/creature.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QPointer>
#include <QTableView>

class CreaturePanelHost;

// The conditions and effects of one creature, as the effect entries group them: single effects,
// group headings and their members (indented). Column 0 is the remove button, column 1 the text.
// A click on the button of a row removes that row's effects through the host, one history event
// each.
class EffectListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EffectListModel(CreaturePanelHost *host, QObject *parent = nullptr);

    // Sets the view up for the list; called once, after the view was given this model.
    void setView(QTableView *view);
    // None is allowed: the list is then empty.
    void setCreature(Creature *creature);
    Creature *creature() const { return m_creature; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

public slots:
    void effectListChanged(Creature *creature);
    void internalClicked(const QModelIndex &index);

private:
    CreaturePanelHost *m_host;
    QPointer<QTableView> m_view;
    QPointer<Creature> m_creature;
    // The rows the view was last told about; a change of the effects is announced against them.
    int m_rowCount = 0;
    QIcon m_trashIcon;
    QIcon m_noIcon;
};
