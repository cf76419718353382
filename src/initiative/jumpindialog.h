#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class Creature;

// Asks which of the waiting creatures acts now: the delaying ones first, then those holding a
// readied action.
class JumpInDialog : public QDialog
{
    Q_OBJECT

public:
    JumpInDialog(const QList<Creature *> &delayed, const QList<Creature *> &readied);

    Creature *selectedCreature() const;

private:
    QList<Creature *> m_delayed;
    QList<Creature *> m_readied;
    QComboBox *m_choice = nullptr;
};
