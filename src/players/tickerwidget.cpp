/*
 * Shows the newest events of the history in a list that has as many rows as the widget's height
 * allows. A history change starts a timer, whose timeout runs refill() and then fitRows(); a
 * resize or a closed context menu runs fitRows() alone. refill() asks the history for m_lines
 * events, while fitRows() derives m_lines from the row height and fills the list again only when
 * that number changes.
 */
#include "players/tickerwidget.h"

#include "history/event.h"
#include "history/history.h"
#include "players/playerscelldelegate.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const char FontSizeKey[] = "playersWindow/tickerFontSize";
constexpr int DefaultFontSize = 16;

} // namespace

TickerWidget::TickerWidget(History *history, QWidget *parent)
    : PlayersWidget(parent)
    , m_history(history)
    , m_list(new QListWidget)
{
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every refill lays the lines out again, and most of them were shown before, one row higher.
    m_list->setItemDelegate(new PlayersCellDelegate(m_list));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);

    // With interval 0 the timer fires once control is back in the event loop, and start() on a
    // running timer only restarts it.
    m_refillTimer.setSingleShot(true);
    m_refillTimer.setInterval(0);
    connect(&m_refillTimer, &QTimer::timeout, this, [this] {
        refill();
        fitRows();
    });
    if (m_history) {
        connect(m_history, &History::doHistoryChanged, &m_refillTimer,
                qOverload<>(&QTimer::start));
    }

    // A missing or non-numeric setting gives 0, so 0 means that no size is stored.
    const int stored = QSettings().value(QLatin1String(FontSizeKey)).toInt();
    setFontSize(stored == 0 ? DefaultFontSize : stored);
    // Events recorded before the ticker was made show at once.
    refill();
    // m_lines starts at 1, so the refill above supplies at most one row, enough to measure.
    fitRows();
}

TickerWidget::~TickerWidget()
{
    QSettings().setValue(QLatin1String(FontSizeKey), fontSize());
}

void TickerWidget::refill()
{
    m_list->clear();
    if (m_history) {
        for (const Event *event : m_history->recentPlayerEvents(m_lines))
            m_list->addItem(event->text(true));
    }
    m_list->scrollToTop();
}

// An empty list has no row to measure: a line of the font stands in for it.
void TickerWidget::fitRows()
{
    int rowHeight = m_list->sizeHintForRow(0);
    if (rowHeight <= 0)
        rowHeight = m_list->fontMetrics().height();
    // A height of 100 with rows of 18 gives 5 lines. Below one row's height the result stays 1.
    const int lines = qMax(1, height() / rowHeight);
    if (lines == m_lines)
        return;
    m_lines = lines;
    refill();
}

void TickerWidget::resizeEvent(QResizeEvent *event)
{
    PlayersWidget::resizeEvent(event);
    fitRows();
}

void TickerWidget::contextMenuEvent(QContextMenuEvent *event)
{
    const struct {
        QString text;
        int step;
    } entries[] = {{tr("Font Size +5"), 5}, {tr("Font Size +1"), 1}, {tr("Font Size -1"), -1},
                   {tr("Font Size -5"), -5}};
    QMenu menu;
    for (const auto &entry : entries) {
        const int step = entry.step;
        menu.addAction(entry.text, this, [this, step] { setFontSize(fontSize() + step); });
    }
    menu.exec(event->globalPos());
    // Another font size changes the row height, so the line count is worked out again.
    fitRows();
}
