#pragma once

#include "powers/creaturepower.h"
#include "widgets/windowsanddialogs.h"

#include <QDialog>
#include <QString>

class Creature;
class DisableComboBox;
class QLineEdit;
class QPlainTextEdit;

// The modal dialog in which a power or a saved action gets its header: name, action, attack
// type, frequency, who and how many creatures its results reach, header line, flavour and
// description. It edits a copy and stores nothing; the caller takes power() after exec()
// returned QDialog::Accepted.
class CreatePowerDialog : public QDialog, public WindowsAndDialogs
{
    Q_OBJECT

public:
    // The fields that can be changed: all of them, or only the target fields of the hit-and-miss
    // result or of the effect result.
    enum class Fields { All, HitTargets, EffectTargets };

    // creature: whose powers a new name is checked against (none for an action). name: the power
    // or action to duplicate (creating) or edit; when empty a new one is made, from a copy of
    // source when given. A name that does not exist makes a new one under that name.
    CreatePowerDialog(Creature *creature, const QString &name, const CreaturePower *source,
                      Fields fields, bool isAction, bool creating);

    // The edited copy with the fields written into it.
    CreaturePower power() const;

private slots:
    void okClicked();
    void applyToChanged();

private:
    // One result's target kind and minimum and maximum counts.
    struct TargetFields
    {
        DisableComboBox *who = nullptr;
        DisableComboBox *min = nullptr;
        DisableComboBox *max = nullptr;
    };

    CreaturePower *findExisting(const QString &name) const;
    QString uniqueCopyName(const QString &name) const;
    void buildWidgets(const QString &titleWord);
    void restrictToSection();
    void loadFields();
    void updateTargetFields(bool init);
    void updateTargets(TargetFields &fields, TargetRange range, bool init, bool hitResult);
    bool isTargetResultEnabled(bool hitResult) const;
    static void writeRange(const TargetFields &fields, TargetRange &range);

    Creature *m_creature;
    bool m_isAction;
    Fields m_fields;
    // Creating refuses every name in use; editing keeps the name it was opened with.
    bool m_creating;
    QString m_initialName;
    CreaturePower m_power;

    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_headerEdit = nullptr;
    QPlainTextEdit *m_flavorEdit = nullptr;
    QPlainTextEdit *m_descriptionEdit = nullptr;
    DisableComboBox *m_attackTypeCombo = nullptr;
    DisableComboBox *m_frequencyCombo = nullptr;
    DisableComboBox *m_actionCombo = nullptr;
    TargetFields m_hitFields;
    TargetFields m_effectFields;
};
