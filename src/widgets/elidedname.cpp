/*
 * Cuts names to a share of the usable screen width and keeps a cut name readable in a tool tip.
 */
#include "widgets/elidedname.h"

#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int ScreenShare = 4;

} // namespace

int nameRoom(const QWidget *widget)
{
    // On a screen with 1920 usable pixels a name gets 480.
    return widget->screen()->availableGeometry().width() / ScreenShare;
}

QString elidedName(const QString &name, const QWidget *widget)
{
    return widget->fontMetrics().elidedText(name, Qt::ElideRight, nameRoom(widget));
}

QString nameToolTip(const QString &name)
{
    return QStringLiteral("<p>%1</p>").arg(name.toHtmlEscaped());
}

void setNameText(QLabel *label, const QString &text, const QString &name)
{
    const QString shown = elidedName(name, label);
    // The pattern decides, not the name; in rich text an unescaped angle bracket in a name would
    // be read as a tag.
    const bool richText = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    label->setText(text.arg(richText ? shown.toHtmlEscaped() : shown));
    label->setToolTip(shown == name ? QString() : nameToolTip(name));
}
