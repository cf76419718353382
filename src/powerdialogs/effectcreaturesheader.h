#pragma once

#include "powerapply/effectcreatures.h"
#include "powerdialogs/createpowerdialog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Creature;
class CreatureInterface;
class CreaturePower;
class DisableComboBox;
class QPushButton;

// The header of every dialog that uses or edits a power: who acts (the origin), which of its
// powers or which saved action is chosen, by name, and the creatures each result reaches. It
// makes the header's widgets on request, keeps them in step with its choice, runs the create,
// duplicate, edit and delete commands for powers and saved actions through the create power
// dialog, stores their outcome on the creatures and in the saved actions, and tells its owner.
//
// The widgets are made without a parent; the caller puts them in its layout, which owns them.
// A widget destroyed with its dialog is simply forgotten.
class EffectCreaturesHeader : public QObject
{
    Q_OBJECT

public:
    // noSave: changed powers stay in memory, unsaved. The origin defaults to the first target,
    // then to the first of the encounter's creatures, which are the choices of the origin combo.
    EffectCreaturesHeader(bool noSave, Creature *origin, const QString &powerName,
                          const QString &actionName, const QList<Creature *> &targets,
                          const QList<Creature *> &effected, CreatureInterface *owner);

    // The origin and the result lists, as the step editors and the apply routine read them.
    EffectCreatures *creatures() { return &m_creatures; }
    const EffectCreatures *creatures() const { return &m_creatures; }
    Creature *origin() const { return m_creatures.origin(); }
    Creature *powerOwner() const { return m_creatures.powerOwner(); }
    QString powerName() const { return m_powerName; }
    QString actionName() const { return m_actionName; }
    // The chosen power of the power owner, with the origin's own usage state, else the chosen
    // saved action with its usage state; null when neither exists.
    CreaturePower *currentPower(bool *isAction, int *usageState) const;

    DisableComboBox *createOriginCombo();
    // withCommands: the list ends in "Add Power..." and "Duplicate Power...".
    DisableComboBox *createPowerCombo(bool withCommands);
    DisableComboBox *createActionCombo();
    QPushButton *createAddPowerButton();
    QPushButton *createDuplicatePowerButton();
    QPushButton *createEditButton();
    QPushButton *createDeleteButton();

    // Shows another creature's powers without telling the owner; the origin combo stays.
    void setOriginAndPower(Creature *origin, const QString &powerName);
    // The creatures of the result list gain or lose the creature.
    void addToList(PowerProgram::List list, Creature *creature);
    void removeFromList(PowerProgram::List list, Creature *creature);
    // Opens the create power dialog on the chosen power or action with all its fields, or with
    // only the target fields of one result; true when the user accepted.
    bool editPowerHeader(CreatePowerDialog::Fields fields);

public slots:
    void originTouched(int index);
    void powerSelected(int index);
    void actionSelected(int index);
    void onDeletePower();
    void onEditHeader();
    void onAddPower();
    void onDuplicatePower();

private:
    enum class Command { Add = -1, Duplicate = -2 };

    QPushButton *makeButton(QPointer<QPushButton> &button, const QString &text,
                            void (EffectCreaturesHeader::*slot)());
    void refreshOriginCombo(bool force);
    void fillPowerCombo();
    void fillActionCombo();
    void syncSelection();
    void updateButtons();
    bool hasChoice() const { return !m_powerName.isEmpty() || !m_actionName.isEmpty(); }
    CreaturePower *ownersCurrentPower() const;
    // False when the dialog was cancelled or the power or action could not be stored.
    bool createPower(Command command);
    bool createAction(Command command);
    bool storePower(Creature *owner, const QString &oldName, const CreaturePower &power);
    bool deleteChosenPower();
    void notifyPowerChanged(bool full);

    EffectCreatures m_creatures;
    CreatureInterface *m_owner;
    QList<Creature *> m_allCreatures;
    // The single target the origin combo was last filled for.
    Creature *m_shownSingleTarget = nullptr;
    QString m_powerName;
    QString m_actionName;
    bool m_withCommands = false;
    bool m_busy = false;

    QPointer<DisableComboBox> m_originCombo;
    QPointer<DisableComboBox> m_powerCombo;
    QPointer<DisableComboBox> m_actionCombo;
    QPointer<QPushButton> m_deleteButton;
    QPointer<QPushButton> m_editButton;
    QPointer<QPushButton> m_addPowerButton;
    QPointer<QPushButton> m_duplicatePowerButton;
};
