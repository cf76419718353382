#pragma once

#include <QObject>

// The list of saved actions: powers that belong to no creature.
class Actions : public QObject
{
    Q_OBJECT

public:
    explicit Actions(QObject *parent = nullptr);
};
