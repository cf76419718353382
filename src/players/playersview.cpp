#include "players/playersview.h"

#include "players/playerscelldelegate.h"
#include "players/playersfont.h"
#include "players/playershealthdelegate.h"
#include "players/playerslistmodel.h"
#include "widgets/elidedname.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScopedValueRollback>

PlayersView::PlayersView(QWidget *parent)
    : QTableView(parent)
    , m_currentFontSize(font().pixelSize())
{
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setItemDelegate(new PlayersCellDelegate(this));
    setItemDelegateForColumn(PlayersListModel::HealthColumn, new PlayersHealthDelegate(this));
    horizontalHeader()->setStretchLastSection(true);
}

void PlayersView::setPlayersModel(PlayersListModel *model)
{
    m_model = model;
    setModel(model);
    setColumnWidth(PlayersListModel::NameColumn, 200);
    setColumnWidth(PlayersListModel::HealthColumn, 100);
    setColumnWidth(PlayersListModel::EffectsColumn, 240);
    connect(model, &PlayersListModel::doCurrentChanged, this, &PlayersView::onCurrentChanged);
    refit();
}

void PlayersView::onCurrentChanged()
{
    refit();
    const int row = m_model->currentRow();
    if (row >= 0)
        scrollTo(m_model->index(row, PlayersListModel::NameColumn));
}

void PlayersView::setFontSize(int size)
{
    if (size == 0) {
        m_fixedFontSize = 0;
        return;
    }
    if (size == 1) {
        m_fixedFontSize = PlayersFont::bounded(m_currentFontSize);
        return;
    }
    m_fixedFontSize = PlayersFont::bounded(size);
    applyFontSize(m_fixedFontSize);
    fitCells();
}

void PlayersView::applyFontSize(int size)
{
    QFont font = this->font();
    font.setPixelSize(size);
    m_currentFontSize = size;
    setFont(font);
    setIconSize(QSize(size, size));
}

// A long name is cut short in its cell rather than pushing the other columns out of sight.
void PlayersView::fitCells()
{
    resizeRowsToContents();
    resizeColumnToContents(PlayersListModel::NameColumn);
    if (columnWidth(PlayersListModel::NameColumn) > nameRoom(this))
        setColumnWidth(PlayersListModel::NameColumn, nameRoom(this));
    resizeColumnToContents(PlayersListModel::HealthColumn);
}

// Starting from the present size, the font grows while the table fits and shrinks until it
// does, so that a small change of the window costs one or two measurements.
void PlayersView::fitFont(int width, int height)
{
    if (!m_model || !isVisible() || m_model->rowCount() == 0 || m_fitting)
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    if (m_fixedFontSize != 0) {
        applyFontSize(m_fixedFontSize);
        fitCells();
        return;
    }
    int size = PlayersFont::bounded(font().pixelSize());
    if (size != font().pixelSize())
        applyFontSize(size);
    bool shrinking = false;
    for (;;) {
        const bool fits = neededHeight() < height && neededWidth() < width;
        if (!fits) {
            if (size == PlayersFont::Smallest)
                break;
            applyFontSize(--size);
            shrinking = true;
        } else {
            if (shrinking || size == PlayersFont::Largest)
                break;
            applyFontSize(++size);
        }
    }
    fitCells();
}

void PlayersView::refit()
{
    fitFont(width(), height());
}

int PlayersView::neededHeight() const
{
    int needed = horizontalHeader()->sizeHint().height();
    for (int row = 0; row < m_model->rowCount(); ++row)
        needed += sizeHintForRow(row) + 5;
    return needed;
}

// The row numbers stand beside the columns.
int PlayersView::neededWidth() const
{
    int needed = verticalHeader()->sizeHint().width();
    for (int column = 0; column < m_model->columnCount(); ++column)
        needed += sizeHintForColumn(column);
    return needed;
}

void PlayersView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (!m_model || event->size() == m_lastSize)
        return;
    m_lastSize = event->size();
    fitFont(m_lastSize.width(), m_lastSize.height());
}
