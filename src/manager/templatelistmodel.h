#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QString>

#include <memory>

class Creature;
class QItemSelection;

// The list of monster templates: a list view whose size hint leaves room for long names.
class MonsterView : public QListView
{
    Q_OBJECT

public:
    explicit MonsterView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

// The monster templates of the library that the filter lets through, by name, in the library's
// order: "*" after the name of a template with unsaved changes, red for a text that is no
// usable stat block. Templates marked deleted are never listed; they stay in the library until
// Save All.
//
// The rows are the shown templates only, so a filter is one reset of the list whatever the
// library's size. The model remembers the template last selected and selects it again when a
// filter shows it. It tells of a new selection with doSelectionChanged(), only when the selected
// template is another one.
class TemplateListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TemplateListModel(QObject *parent = nullptr);

    // The view selects single rows; the model follows its selection.
    void setView(QListView *view);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    Creature *selectedTemplate() const { return m_selected; }
    // Null when out of range.
    Creature *templateAt(int row) const;
    // -1 when the template is not shown.
    int rowOf(const Creature *creature) const;

    // Selects the template and scrolls to it, showing it first when the filter hides it.
    void selectTemplate(Creature *creature);
    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // Files the template in the library and shows it, whatever the filter says; hands back the
    // template, null without a library.
    Creature *addTemplate(std::unique_ptr<Creature> creature, bool select);
    // Hides a template, or takes it out of the library and deletes it. A selected template hands
    // the selection to the next shown one below it, else above it.
    void removeTemplate(Creature *creature, bool hideOnly);
    void showTemplate(Creature *creature);
    // Files a renamed template at its new place.
    void resort(Creature *creature);
    // The library was filled again.
    void resetList();
    // The template's name, marker or colour may have changed.
    void updateTemplate(const Creature *creature);
    void updateAll();

signals:
    void doSelectionChanged();

private slots:
    void onInternalSelectionChanged(const QItemSelection &selected,
                                    const QItemSelection &deselected);

private:
    bool passesFilter(const Creature *creature) const;
    // Where the template goes among the shown ones, after those of an equal name.
    int insertRow(const Creature *creature) const;
    void insertShown(Creature *creature);
    void fillRows();
    // Lists the templates afresh and selects the given one again when it is shown.
    void refill(Creature *reselect);
    void selectRow(int row, bool scroll);
    void clearSelection();
    void setSelected(Creature *creature);

    QList<Creature *> m_rows;
    QString m_filter;
    QPointer<QListView> m_view;
    QPointer<Creature> m_selected;
    QPointer<Creature> m_lastSelected;
};
