#pragma once

#include <QString>
#include <QToolButton>

// A borderless button drawn from image files (file or resource paths). The image and the checked
// image are shown as the icon and follow the checked state together with their tool tips; the
// hover and pressed images come in through the style sheet. The button is not checkable unless
// its owner makes it so.
class IconButton : public QToolButton
{
    Q_OBJECT

public:
    IconButton(const QString &image, int width, int height, const QString &toolTip);

    // An empty tool tip keeps the one set before.
    void setImage(const QString &image, const QString &toolTip);
    void setCheckedImage(const QString &image, const QString &toolTip);
    void setToolTips(const QString &toolTip, const QString &checkedToolTip);
    void setHoverImage(const QString &image);
    void setPressedImage(const QString &image);
    void setCheckedHoverImage(const QString &image);
    void setCheckedPressedImage(const QString &image);

protected:
    const QString &image() const { return m_image; }
    const QString &checkedImage() const { return m_checkedImage; }

protected slots:
    void checkedChanged();

private:
    void updateStyleSheet();

    QString m_checkedToolTip;
    QString m_toolTip;
    QString m_image;
    QString m_hoverImage;
    QString m_pressedImage;
    QString m_checkedImage;
    QString m_checkedHoverImage;
    QString m_checkedPressedImage;
};
