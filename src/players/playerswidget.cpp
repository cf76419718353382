/*
 * Gives panels a bounded pixel font and supplies the labels that show their portraits and text.
 * The constructor sets the smallest size, so the font is in range before another is chosen. The
 * label functions build the frames; the two show functions fill them, first comparing with what is
 * already there.
 */
#include "players/playerswidget.h"

#include "model/creature.h"
#include "players/playersfont.h"

#include <QLabel>
#include <QPixmap>

PlayersWidget::PlayersWidget(QWidget *parent)
    : QWidget(parent)
{
    setFontSize(PlayersFont::Smallest);
}

void PlayersWidget::setFontSize(int size)
{
    m_fontSize = PlayersFont::bounded(size);
    QFont font = this->font();
    font.setPixelSize(m_fontSize);
    setFont(font);
}

namespace PlayersPanel {

// Loaded when a players' panel first needs it; the pixmap cache keeps it for the others.
QPixmap blankPortrait()
{
    return QPixmap(QStringLiteral(":/images/blank-portrait-300.png"));
}

QPixmap portraitOf(const Creature *creature)
{
    const QPixmap portrait = creature->portrait();
    return portrait.isNull() ? blankPortrait() : portrait;
}

QLabel *portraitLabel(int smallest)
{
    // Has no parent yet: the caller must place it in a layout or delete it.
    auto *label = new QLabel;
    label->setScaledContents(true);
    label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    label->setLineWidth(2);
    label->setBackgroundRole(QPalette::Base);
    label->setAutoFillBackground(true);
    label->setMinimumSize(smallest, smallest);
    label->setMaximumSize(300, 300);
    return label;
}

QLabel *richLabel()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
    return label;
}

void showPixmap(QLabel *label, const QPixmap &pixmap)
{
    // The key compares identity, not pixels: copies of one pixmap share it, while the same picture
    // loaded twice counts as new.
    if (label->pixmap().cacheKey() != pixmap.cacheKey())
        label->setPixmap(pixmap);
}

void showText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace PlayersPanel
