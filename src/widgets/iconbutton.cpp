/*
 * Shows one of two images as the button's icon, with a tool tip to match, and puts the hover and
 * pressed images into a style sheet. The setters store their value and then rebuild what depends
 * on it: updateStyleSheet() writes the whole sheet anew from the members, and checkedChanged()
 * picks icon and tool tip from the current state.
 */
#include "widgets/iconbutton.h"

#include <QIcon>

IconButton::IconButton(const QString &image, int width, int height, const QString &toolTip)
    : m_checkedToolTip(toolTip), m_toolTip(toolTip)
{
    setIconSize(QSize(width, height));
    // The empty tool tip keeps the one the initializers have just stored for both states.
    setImage(image, QString());
    connect(this, &QToolButton::toggled, this, &IconButton::checkedChanged);
}

void IconButton::setImage(const QString &image, const QString &toolTip)
{
    m_image = image;
    if (!toolTip.isEmpty())
        m_toolTip = toolTip;
    updateStyleSheet();
    checkedChanged();
}

void IconButton::setCheckedImage(const QString &image, const QString &toolTip)
{
    m_checkedImage = image;
    if (!toolTip.isEmpty())
        m_checkedToolTip = toolTip;
    updateStyleSheet();
    checkedChanged();
}

void IconButton::setToolTips(const QString &toolTip, const QString &checkedToolTip)
{
    // Unlike in the image setters, an empty text is taken here and removes the tool tip.
    m_toolTip = toolTip;
    m_checkedToolTip = checkedToolTip;
    updateStyleSheet();
    checkedChanged();
}

void IconButton::setHoverImage(const QString &image)
{
    m_hoverImage = image;
    updateStyleSheet();
}

void IconButton::setPressedImage(const QString &image)
{
    m_pressedImage = image;
    updateStyleSheet();
}

void IconButton::setCheckedHoverImage(const QString &image)
{
    m_checkedHoverImage = image;
    updateStyleSheet();
}

void IconButton::setCheckedPressedImage(const QString &image)
{
    m_checkedPressedImage = image;
    updateStyleSheet();
}

void IconButton::checkedChanged()
{
    const bool checked = isChecked();
    // Nothing falls back to the plain image: a button that can be checked needs a checked image,
    // or its icon is empty while it is checked.
    setIcon(QIcon(checked ? m_checkedImage : m_image));
    setToolTip(checked ? m_checkedToolTip : m_toolTip);
}

void IconButton::updateStyleSheet()
{
    // The entries refer to the members, so the table must not outlive this call. The selectors
    // naming the checked state are more specific and win over the plain ones while the button is
    // checked.
    const struct {
        const QString &image;
        const char *selector;
    } rules[] = {
        {m_hoverImage, "QToolButton:hover"},
        {m_pressedImage, "QToolButton:pressed"},
        {m_checkedHoverImage, "QToolButton:checked:hover"},
        {m_checkedPressedImage, "QToolButton:checked:pressed"},
    };
    QString sheet = QStringLiteral("QToolButton { border:none; padding:0px; }");
    for (const auto &rule : rules) {
        // An image not set adds no rule. The hover image ":/a.png" adds " QToolButton:hover {
        // image: url(:/a.png); }".
        if (!rule.image.isEmpty())
            sheet += QStringLiteral(" %1 { image: url(%2); }").arg(QLatin1String(rule.selector), rule.image);
    }
    setStyleSheet(sheet);
}
