#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

// The window's button that reads the text; a test that names a button the window lacks stops.
inline QAbstractButton *buttonByText(const QWidget *window, const QString &text)
{
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
}

// Clicks the button as the user would; a disabled one fails the test.
inline void clickButton(const QWidget *window, const QString &text)
{
    QAbstractButton *pressed = buttonByText(window, text);
    QVERIFY2(pressed->isEnabled(), qPrintable(text));
    QTest::mouseClick(pressed, Qt::LeftButton);
}
