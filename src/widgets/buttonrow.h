#pragma once

#include <QWidget>

class QAbstractButton;
class QPushButton;

// Push buttons in a row at the right, wrapping onto further rows where the width runs out.
class ButtonRow : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonRow(QWidget *parent = nullptr);

    QPushButton *addButton(const QString &text);

signals:
    void doClicked(QAbstractButton *button);
};
