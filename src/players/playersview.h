#pragma once

#include <QHash>
#include <QStringList>
#include <QTableView>

class PlayersListModel;

// The players' table. Unless its font size is fixed, it fits its font to the window: the
// largest size from 14 to 28 pixels at which every row and column fits, tried again whenever
// the window, the rows or their texts change while the window is shown.
class PlayersView : public QTableView
{
    Q_OBJECT

public:
    explicit PlayersView(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {600, 400}; }

    // Shows the list and sets the table up for it: no grid, alternating rows, the health bars
    // in their column, no selection, the last column filling the width.
    void setPlayersModel(PlayersListModel *model);

    // 0 scales the font with the window again from the next fitting on; 1 keeps the present
    // size; any other size is bounded to 14..28 and applied at once.
    void setFontSize(int size);
    // 0 while the font is scaled.
    int fixedFontSize() const { return m_fixedFontSize; }
    // The pixel size in use; -1 while the table's font is given in points.
    int currentFontSize() const { return m_currentFontSize; }

    void fitFont(int width, int height);
    void refit();
    int neededHeight() const;
    int neededWidth() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // While another font size is tried, the cells are measured in it.
    void initViewItemOption(QStyleOptionViewItem *option) const override;

private:
    // The headers' sizes at a font size, for the rows and titles they were measured with.
    struct HeaderSizes
    {
        int rows = 0;
        QStringList titles;
        int height = 0;
        int width = 0;
    };

    // What a fit follows from, and what it set: the area it fits, the room for names, the font,
    // a fixed size, the titles, every cell's size at the font's size and the size above it (row
    // by row), and the rows' heights and the columns' widths.
    struct FitBasis
    {
        QSize area;
        int nameRoom = 0;
        QFont font;
        int fixedFontSize = 0;
        QStringList titles;
        QList<QSize> cells;
        QList<int> rowHeights;
        QList<int> columnWidths;

        bool operator==(const FitBasis &other) const;
    };

    void onCurrentChanged();
    void chooseFontSize(int width, int height);
    FitBasis fitBasis(int width, int height);
    void keepLayout(FitBasis &basis) const;
    void applyFontSize(int size);
    void fitCells();
    bool fitsAt(int size, int width, int height);
    HeaderSizes measuredHeaders() const;
    QStringList titles() const;
    int neededHeight(int headerHeight) const;
    int neededWidth(int headerWidth) const;

    PlayersListModel *m_model = nullptr;
    QSize m_lastSize{-1, -1};
    int m_fixedFontSize = 0;
    // A new font size resizes the header and the viewport, whose resize events come here too:
    // a fit must not start another inside it.
    bool m_fitting = false;
    int m_currentFontSize = -1;
    // The size cells are measured in while it is tried; 0 for the font in use.
    int m_triedFontSize = 0;
    QHash<int, HeaderSizes> m_headerSizes;
    FitBasis m_fitBasis;
    // The font the headers were measured in, but for its size, which is the key of their sizes.
    QFont m_headerFont;
};
