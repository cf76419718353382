/*
 * Shows the portrait and texts of one creature, which shownCreature() picks from the presented
 * creature and the model's current one. showCreature() stores the presented creature and its note,
 * then fills or clears the labels. A change of the current creature drops both, while an update of
 * the creature on show repeats showCreature() with the stored values.
 */
#include "players/yourturnwidget.h"

#include "core/switchboard.h"
#include "model/creature.h"
#include "players/playerslistmodel.h"
#include "widgets/elidedname.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

YourTurnWidget::YourTurnWidget(PlayersListModel *model, QWidget *parent)
    : PlayersWidget(parent)
    , m_model(model)
    , m_portrait(PlayersPanel::portraitLabel(96))
    , m_texts(new QFrame)
    , m_name(PlayersPanel::richLabel())
    , m_status(PlayersPanel::richLabel())
    , m_health(PlayersPanel::richLabel())
    , m_levelRaceClass(new QLabel)
{
    // Plain text keeps characters such as < in this line from being read as markup.
    m_levelRaceClass->setTextFormat(Qt::PlainText);
    m_name->setObjectName(QStringLiteral("name"));
    m_status->setObjectName(QStringLiteral("status"));
    m_health->setObjectName(QStringLiteral("health"));
    m_levelRaceClass->setObjectName(QStringLiteral("levelRaceClass"));
    auto *texts = new QVBoxLayout(m_texts);
    texts->setContentsMargins(2, 2, 2, 2);
    for (QLabel *label : {m_name, m_status, m_health, m_levelRaceClass})
        texts->addWidget(label);
    m_texts->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    m_texts->setLineWidth(2);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(m_portrait);
    layout->addWidget(m_texts);

    connect(m_model, &PlayersListModel::doCurrentChanged, this, &YourTurnWidget::onCurrentChanged);
    connect(SwitchBoard::instance(), &SwitchBoard::doCreatureUpdated, this,
            &YourTurnWidget::onCreatureUpdated);
    // The model was filled before: a banner made in the middle of a fight shows it at once.
    onCurrentChanged();
}

void YourTurnWidget::showCreature(Creature *creature, const QString &note)
{
    m_presented = creature;
    m_note = note;
    // Kept apart from m_presented, so that onCreatureUpdated() also reacts to the list's current
    // creature, and to a presented creature that is hidden for now.
    m_shown = shownCreature();
    if (m_shown)
        fill(m_shown);
    else
        clear();
}

Creature *YourTurnWidget::shownCreature() const
{
    // The QPointer turns null when the presented creature is deleted, and the list's current
    // creature takes over. A presented creature that is merely hidden gives null instead, without
    // falling back.
    Creature *creature = m_presented ? m_presented.data() : m_model->currentCreature();
    return m_model->isShownToPlayers(creature) ? creature : nullptr;
}

void YourTurnWidget::fill(const Creature *creature)
{
    m_portrait->setPixmap(PlayersPanel::portraitOf(creature));
    setNameText(m_name, QStringLiteral("<b>%1</b>"), creature->playerName());
    QString status = creature->statusText(StatusOption::Html | StatusOption::Modifiers);
    // The note follows the status after a semicolon, as in "Slowed; Resting"; without a status it
    // stands alone.
    if (!m_note.isEmpty())
        status += (status.isEmpty() ? QString() : QStringLiteral("; ")) + m_note;
    m_status->setText(status);
    m_levelRaceClass->setText(creature->levelRaceClassText());
    m_health->setText(creature->data().isMonster ? QString() : creature->hitPointsHtml(false));
}

void YourTurnWidget::clear()
{
    m_portrait->setPixmap(PlayersPanel::blankPortrait());
    for (QLabel *label : {m_name, m_status, m_health, m_levelRaceClass})
        label->clear();
    // QLabel::clear() leaves the tool tip, so the last creature's would stay on the blank banner.
    m_name->setToolTip(QString());
}

void YourTurnWidget::onCurrentChanged()
{
    showCreature(nullptr, QString());
}

// The creature on show may also have become one the players may not see.
void YourTurnWidget::onCreatureUpdated(Creature *creature)
{
    if (creature && (creature == m_shown || creature == m_presented))
        showCreature(m_presented, m_note);
}

void YourTurnWidget::resizeEvent(QResizeEvent *event)
{
    PlayersWidget::resizeEvent(event);
    // The portrait is kept square. At a height of 84 it becomes 84 wide and the font size 12; the
    // division rounds down, so 83 gives 11.
    m_portrait->setFixedWidth(m_portrait->height());
    setFontSize(m_portrait->height() / 7);
}
