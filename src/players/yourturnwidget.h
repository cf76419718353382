#pragma once

#include "players/playerswidget.h"

#include <QPointer>
#include <QString>

class Creature;
class PlayersListModel;
class QFrame;
class QLabel;

// The "Your Turn!" banner: portrait, name, status, hit points (characters only) and level, race
// and class of the creature whose turn it is, or of a creature that a dialog of the main window
// presents to the players with a note ("Initiative?", "Resting"). Its font grows with its
// height.
class YourTurnWidget : public PlayersWidget
{
    Q_OBJECT

public:
    explicit YourTurnWidget(PlayersListModel *model, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {200, 90}; }

    // Null shows the list's current creature again. A creature the players may not see is not
    // shown: the banner stays blank.
    void showCreature(Creature *creature, const QString &note);
    // The creature to show: the presented one, else the list's current one; null when the
    // players may not see it.
    Creature *shownCreature() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onCurrentChanged();
    void onCreatureUpdated(Creature *creature);
    void fill(const Creature *creature);
    void clear();

    PlayersListModel *m_model = nullptr;
    QLabel *m_portrait = nullptr;
    QFrame *m_texts = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_health = nullptr;
    QLabel *m_levelRaceClass = nullptr;
    QPointer<Creature> m_presented;
    QString m_note;
    QPointer<Creature> m_shown;
};
