#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class Creature;
class QCheckBox;
class QLineEdit;

// "Set Alias": one alias for one or several creatures, to be used on the player's display or
// kept aside, or the removal of their aliases.
class SetAliasDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { Undecided, SetAndUse, SetUnused, Remove };

    explicit SetAliasDialog(const QList<Creature *> &creatures);

    // The alias as typed, and what to do with it.
    Mode aliasResult(QString &alias);

private slots:
    void doRemoveClicked();

private:
    Mode m_mode = Mode::Undecided;
    QLineEdit *m_aliasEdit = nullptr;
    QCheckBox *m_enableBox = nullptr;
};
