#pragma once

#include "players/playerswidget.h"

#include <QPointer>
#include <QTimer>

class History;
class QListWidget;

// "Ticker": the newest events of the history in the players' wording, the newest on top, as
// many as its height holds. Its font size is the user's choice, kept in the settings.
class TickerWidget : public PlayersWidget
{
    Q_OBJECT

public:
    explicit TickerWidget(History *history, QWidget *parent = nullptr);
    ~TickerWidget() override;

    QSize sizeHint() const override { return {200, 100}; }

    void refill();
    void fitRows();
    int lineCount() const { return m_lines; }
    QListWidget *list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<History> m_history;
    QListWidget *m_list = nullptr;
    int m_lines = 1;
    // A command may change the history several times: the ticker is refilled once after it.
    QTimer m_refillTimer;
};
