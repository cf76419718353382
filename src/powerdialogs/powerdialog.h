#pragma once

#include "powerdialogs/creatureinterface.h"
#include "powerdialogs/effectcreaturesheader.h"
#include "powerdialogs/picklistinterface.h"
#include "powerdialogs/powereditinterface.h"
#include "powereditors/powerstages.h"
#include "powers/creaturepower.h"
#include "widgets/flatdialog.h"

#include <QList>
#include <QPointer>
#include <memory>

class Creature;
class DialogButtonBox;
class PowerWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TabHandler;
class TargetPickerWidget;

// The Apply Conditions and Effects dialog for a power or a saved action: the origin, power and
// action choice at the top, the power's Hit, Miss and Effect steps below, and the creatures each
// result reaches under them. It works on a copy of the chosen power; once it ends the main
// window stores the copy and applies it to the chosen creatures.
class PowerDialog : public FlatDialog,
                    public PowerEditInterface,
                    public CreatureInterface,
                    public PickListInterface
{
    Q_OBJECT

public:
    // The results of exec().
    enum Result { Cancelled = 0, Accepted = 1, SwitchToClassicDialog = 5, StoreOnly = 7 };

    PowerDialog(Creature *origin, const QString &lastPower, const QString &lastAction,
                const QList<Creature *> &targets, const QList<Creature *> &effected);
    ~PowerDialog() override;

    // The working copy, never null; isAction tells whether it is a saved action.
    CreaturePower *power(bool *isAction = nullptr);
    EffectCreaturesHeader *effectCreatures() { return &m_header; }
    // "Use Action Point" is checked, and counts: a box disabled with no power or action chosen
    // never does. Every build of the content makes the box anew, unchecked.
    bool useActionPoint() const;
    // Whether the chosen creatures fit the power, so that OK may apply it.
    bool targetsFit() const;

    PowerWidget *powerWidget() const { return m_powerWidget; }
    TargetPickerWidget *picker() const { return m_picker; }
    QPushButton *okButton() const;
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *trackableButton() const { return m_trackableButton; }
    QCheckBox *actionPointBox() const { return m_actionPointBox; }
    QLabel *promptLabel() const { return m_promptLabel; }

    void setupSwitchButton(QAbstractButton *button) override;
    QWidget *content() override;
    bool fitsHeight() const override { return true; }
    void setInitialFocus(QWidget *content) override;
    // Shows the origin in the current creature panel while the dialog runs.
    int exec() override;
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;

    void rebuildPowerWidget(PowerStep *focus, int tab, int hitScroll, int missScroll,
                            int effectScroll, bool fresh, bool keep) override;
    void powerStepChanged(PowerStep *step) override;
    CreaturePower *currentPower() override { return &m_workingPower; }
    void originChanged(Creature *origin) override;
    void powerChanged(bool full) override;
    void pickListChanged(const QString &message) override;
    void updateStagePrompt() override;

public slots:
    // OK and Return apply the power only to creatures that fit it; otherwise the picker's
    // message is shown and the dialog stays open.
    void accept() override;

private slots:
    void toggleDialogClicked();
    void saveButtonPressed();
    void nonTrackablePressed();
    void goButtonPressed();
    void onFocusChanged(QWidget *old, QWidget *now);
    void onMultiDamageRequiresResize();

private:
    void loadSelection();
    void buildContent(int tab, int hitScroll, int missScroll, int effectScroll);
    QWidget *bottomRow();
    void updateActionControls();
    void updateSaveButton(const QString &name);
    void updateOkButton(const QString &message);
    void buildStages();
    void nextStage();
    void previousStage();
    void showStagePrompt(const StagePrompt &shown);
    void rebuild(bool fresh);

    EffectCreaturesHeader m_header;
    CreaturePower m_workingPower;
    bool m_isAction = false;
    QString m_editedPowerName;
    QString m_okMessage;
    std::unique_ptr<TabHandler> m_tabHandler;
    PowerStages m_stages;
    QWidget *m_lastFocusOld = nullptr;
    QWidget *m_lastFocusNew = nullptr;
    QPointer<QWidget> m_content;
    PowerWidget *m_powerWidget = nullptr;
    TargetPickerWidget *m_picker = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_trackableButton = nullptr;
    QCheckBox *m_actionPointBox = nullptr;
    QToolButton *m_goButton = nullptr;
    QLabel *m_promptLabel = nullptr;
    DialogButtonBox *m_buttonBox = nullptr;
};
