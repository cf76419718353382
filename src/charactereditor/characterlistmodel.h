#pragma once

#include <QAbstractTableModel>
#include <QListView>
#include <QPointer>
#include <QString>

#include <memory>

class Creature;
class QItemSelection;

// The list of characters in the character editor.
class CharacterView : public QListView
{
    Q_OBJECT

public:
    explicit CharacterView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

// The characters of the library as one column of names, in the library's order: row i is the
// library's character i, and a renamed character's row moves with it. A character with unsaved
// changes shows "*" after its name. Rows the filter excludes and rows of characters marked
// deleted are hidden in the view; the model keeps the selected row and the one selected last,
// which a filter selects again when it shows it.
class CharacterListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CharacterListModel(QObject *parent = nullptr);

    // The view selects single rows; the model follows its selection.
    void setView(CharacterView *view);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Null when nothing is selected.
    Creature *selectedCharacter() const;
    // The library was filled again: nothing selected, hidden rows as the filter and the
    // deleted marks say.
    void refreshList();
    // Names or "*" marks may have changed.
    void refreshNames();
    void showRow(Creature *creature);
    // Hands the character to the library in name order and lists it, whatever the filter says;
    // hands back the character, null without a library.
    Creature *insertCharacter(std::unique_ptr<Creature> creature, bool select);
    // Hides the character's row, or takes it out of the library: with keep the library keeps
    // it among its removed characters, else it is handed back. A selected character hands the
    // selection to the next shown row below it, else above it.
    std::unique_ptr<Creature> removeCharacter(Creature *creature, bool hideOnly, bool keep);
    void setFilter(const QString &text);

signals:
    void doSelectionChanged();

private slots:
    void onInternalSelectionChanged(const QItemSelection &selected,
                                    const QItemSelection &deselected);
    void onCharacterAboutToMove(int from, int to);
    void onCharacterMoved(int from, int to);

private:
    bool isShown(int row) const;
    bool passesFilter(const Creature *creature) const;
    void applyHiddenRows(bool reselect);
    void selectRow(int row);

    QString m_filterText;
    QPointer<CharacterView> m_view;
    int m_selectedRow = -1;
    int m_lastSelectedRow = -1;
};
