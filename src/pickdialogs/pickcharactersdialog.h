#pragma once

#include "model/creaturelist.h"
#include "widgets/flatdialog.h"

#include <QList>
#include <QPointer>

#include <optional>

class Creature;
class FlowLayout;
class QAbstractButton;
class QCheckBox;
class QPushButton;

// "Pick the Party" before the fight starts: the ticked characters become the party. "Add to the
// Party" while it runs: characters not yet in it join. Every character of the library has a row
// with its portrait, its name and a check box; clicking a box shows that character in the
// current-creature panel. The rows hold the characters themselves, so a change to the library
// while the dialog is open never swaps one character for another.
class PickCharactersDialog : public FlatDialog
{
    Q_OBJECT

public:
    explicit PickCharactersDialog(QWidget *parent = nullptr);

    // 0 for Cancel or Escape, 1 for any other way out; the panel shows the encounter's current
    // creature again afterwards.
    int exec() override;
    // The characters chosen, in name order, and whether the dialog added to a running fight;
    // nothing when the choice leaves the party as it is or chooses no one.
    std::optional<CreatureList> chosenParty(bool &addMode) const;

signals:
    // A character to preview; null shows the encounter's current creature again.
    void doShowCreature(Creature *creature);

private slots:
    void onChecked();
    void onClicked(QAbstractButton *button);
    // The library was replaced or reset: the rows show its characters afresh.
    void onCharactersUpdated();

private:
    struct Row
    {
        QPointer<Creature> creature;
        QCheckBox *box = nullptr;
    };

    void buildRows();
    QWidget *rowWidget(Creature *creature, QCheckBox *box);
    bool anyChecked() const;
    // Still one of the library's characters.
    static bool inLibrary(const Creature *creature);

    FlowLayout *m_grid = nullptr;
    QList<QWidget *> m_rowWidgets;
    QList<Row> m_rows;
    bool m_addMode = false;
    bool m_selectAll = false;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_allButton = nullptr;
    QPushButton *m_pickButton = nullptr;
};
