#include "mainwindow/eventlistmodel.h"

#include "core/globals.h"
#include "core/mainwindowinterface.h"
#include "history/history.h"
#include "widgets/lazyicon.h"

#include <QColor>

EventListModel::EventListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_currentIcon(lazyIcon(QStringLiteral(":/images/arrow-right128.png")))
    , m_blankIcon(lazyIcon(QStringLiteral(":/images/no-icon.png")))
{
}

void EventListModel::connectHistory()
{
    if (!Globals::history)
        return;
    connect(Globals::history, &History::doHistoryChanged, this, &EventListModel::onHistoryChanged);
    onHistoryChanged();
}

int EventListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int EventListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant EventListModel::data(const QModelIndex &index, int role) const
{
    const History *history = Globals::history;
    if (!history || !index.isValid() || index.row() >= rowCount() || index.column() >= 1)
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return history->eventText(row);
    case Qt::ForegroundRole:
        if (row > history->currentIndex())
            return QColor(QStringLiteral("grey"));
        return QVariant();
    case Qt::DecorationRole:
        // Every row has an icon, so that all texts start at the same place.
        return row == history->currentIndex() ? m_currentIcon : m_blankIcon;
    default:
        return QVariant();
    }
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section == 0 ? tr("Event") : QVariant();
}

// The history tells only that it changed. Events up to the lower of the old and the new
// current row were in force throughout and are the same (the history is cleared, and says
// so, before it is replayed); past it events may have been undone, redone, or dropped and
// replaced by new ones. So the rows past the common length are removed or inserted, and the
// rows from the lower current row up to the common length are reported as changed.
void EventListModel::onHistoryChanged()
{
    const int count = Globals::history ? Globals::history->count() : 0;
    const int current = Globals::history ? Globals::history->currentIndex() : -1;
    if (count == 0) {
        if (m_rowCount > 0) {
            beginResetModel();
            m_rowCount = 0;
            endResetModel();
        }
        m_currentRow = -1;
        return;
    }

    if (count < m_rowCount) {
        beginRemoveRows(QModelIndex(), count, m_rowCount - 1);
        m_rowCount = count;
        endRemoveRows();
    }
    const int firstChanged = qMax(0, qMin(m_currentRow, current));
    m_currentRow = current;
    if (firstChanged < m_rowCount)
        emit dataChanged(index(firstChanged, 0), index(m_rowCount - 1, 0));
    if (count > m_rowCount) {
        beginInsertRows(QModelIndex(), m_rowCount, count - 1);
        m_rowCount = count;
        endInsertRows();
    }
    if (current >= 0)
        emit doCurrentEventChanged(index(current, 0));
}

void EventListModel::onInitListClicked(const QModelIndex &index)
{
    if (!index.isValid() || !Globals::history)
        return;
    if (Globals::mainWindow && Globals::mainWindow->hasFlatDialog())
        return;
    Globals::history->goTo(index.row());
}
