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

// A fit follows from its basis alone: when nothing of it changed since the last fit, that fit
// stands, and the table is not measured at every size it would try.
void PlayersView::fitFont(int width, int height)
{
    if (!m_model || !isVisible() || m_model->rowCount() == 0 || m_fitting)
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    FitBasis basis = fitBasis(width, height);
    if (basis == m_fitBasis)
        return;
    chooseFontSize(width, height);
    if (font() == basis.font) {
        keepLayout(basis);
        m_fitBasis = std::move(basis);
    } else {
        m_fitBasis = fitBasis(width, height);
    }
}

// Starting from the present size, the font grows while the table fits and shrinks until it
// does, so that a small change of the window costs one or two measurements. A size that did not
// fit after growing ends the search at the size below it, which was measured to fit.
void PlayersView::chooseFontSize(int width, int height)
{
    if (m_fixedFontSize != 0) {
        applyFontSize(m_fixedFontSize);
        fitCells();
        return;
    }
    int size = PlayersFont::bounded(font().pixelSize());
    if (size != font().pixelSize())
        applyFontSize(size);
    bool shrinking = false;
    bool growing = false;
    for (;;) {
        if (!fitsAt(size, width, height)) {
            if (size == PlayersFont::Smallest)
                break;
            --size;
            if (growing)
                break;
            shrinking = true;
        } else {
            if (shrinking || size == PlayersFont::Largest)
                break;
            ++size;
            growing = true;
        }
    }
    if (size != m_currentFontSize)
        applyFontSize(size);
    fitCells();
}

// Another size than the font in use is measured in the cells' options, and every size with the
// headers' sizes from when it was in use with these rows and titles: setting the font to try a
// size lays the whole table out and paints it again, once there and once back, after every
// change of the fight, and the headers measure each of their sections. A size not yet in use
// with these rows and titles is set, to measure its headers.
bool PlayersView::fitsAt(int size, int width, int height)
{
    QFont headerFont = font();
    headerFont.setPixelSize(1);
    if (headerFont != m_headerFont) {
        m_headerSizes.clear();
        m_headerFont = headerFont;
    }
    const auto known = m_headerSizes.constFind(size);
    const bool usable = known != m_headerSizes.cend() && known->rows == m_model->rowCount()
        && known->titles == titles();
    if (!usable) {
        if (size != m_currentFontSize)
            applyFontSize(size);
        const HeaderSizes headers = measuredHeaders();
        m_headerSizes.insert(size, headers);
        return neededHeight(headers.height) < height && neededWidth(headers.width) < width;
    }
    const QScopedValueRollback trying(m_triedFontSize, size == m_currentFontSize ? 0 : size);
    return neededHeight(known->height) < height && neededWidth(known->width) < width;
}

bool PlayersView::FitBasis::operator==(const FitBasis &other) const
{
    return area == other.area && nameRoom == other.nameRoom && font == other.font
        && fixedFontSize == other.fixedFontSize && titles == other.titles && cells == other.cells
        && rowHeights == other.rowHeights && columnWidths == other.columnWidths;
}

// A fit starting from the font in use measures the cells at its size and, while they fit, at
// the size above it; it ends where one fits and the next does not, or at a bound. The headers'
// sizes follow from the rows (their number is in the cells' count), the titles and the font.
PlayersView::FitBasis PlayersView::fitBasis(int width, int height)
{
    FitBasis basis{QSize(width, height), nameRoom(this), font(), m_fixedFontSize, titles(),
                   {}, {}, {}};
    const int size = font().pixelSize();
    for (const int fontSize : {size, size + 1}) {
        if (fontSize > PlayersFont::Largest)
            break;
        const QScopedValueRollback trying(m_triedFontSize, fontSize == size ? 0 : fontSize);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        for (int row = 0; row < m_model->rowCount(); ++row) {
            for (int column = 0; column < m_model->columnCount(); ++column) {
                const QModelIndex cell = m_model->index(row, column);
                basis.cells << itemDelegateForIndex(cell)->sizeHint(option, cell);
            }
        }
    }
    keepLayout(basis);
    return basis;
}

void PlayersView::keepLayout(FitBasis &basis) const
{
    basis.rowHeights.clear();
    for (int row = 0; row < m_model->rowCount(); ++row)
        basis.rowHeights << rowHeight(row);
    basis.columnWidths.clear();
    for (int column = 0; column < m_model->columnCount(); ++column)
        basis.columnWidths << columnWidth(column);
}

PlayersView::HeaderSizes PlayersView::measuredHeaders() const
{
    return {m_model->rowCount(), titles(), horizontalHeader()->sizeHint().height(),
            verticalHeader()->sizeHint().width()};
}

QStringList PlayersView::titles() const
{
    QStringList titles;
    for (int column = 0; column < m_model->columnCount(); ++column)
        titles << m_model->headerData(column, Qt::Horizontal).toString();
    return titles;
}

void PlayersView::initViewItemOption(QStyleOptionViewItem *option) const
{
    QTableView::initViewItemOption(option);
    if (m_triedFontSize == 0)
        return;
    option->font.setPixelSize(m_triedFontSize);
    option->fontMetrics = QFontMetrics(option->font);
    option->decorationSize = QSize(m_triedFontSize, m_triedFontSize);
}

void PlayersView::refit()
{
    fitFont(width(), height());
}

int PlayersView::neededHeight() const
{
    return neededHeight(horizontalHeader()->sizeHint().height());
}

int PlayersView::neededHeight(int headerHeight) const
{
    int needed = headerHeight;
    for (int row = 0; row < m_model->rowCount(); ++row)
        needed += sizeHintForRow(row) + 5;
    return needed;
}

int PlayersView::neededWidth() const
{
    return neededWidth(verticalHeader()->sizeHint().width());
}

// The row numbers stand beside the columns.
int PlayersView::neededWidth(int headerWidth) const
{
    int needed = headerWidth;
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
