#pragma once

#include <QTableView>

// A table view that asks for all the height a layout has to give.
class ExpandingTableView : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

    QSize sizeHint() const override;
};
