#pragma once

#include "widgets/keyboardinterface.h"

#include <QObject>

class DisableComboBox;
class EffectCreatures;
class EffectInterface;
class TabHandler;

// Chooses how an effect ends: a combo box of the effect durations, each row also chosen by the
// number key its text shows. The end-condition step embeds it; the classic Apply Conditions and
// Effects dialog embeds the optional form, whose empty first row stands for no effect, and
// enables the rows that fit the situation of the encounter.
class EndCondition : public QObject, public KeyboardInterface, public InterfaceUser
{
    Q_OBJECT

public:
    // owner is told effectChanged(EndCondition) after each change; parentKeys receives the keys
    // this part does not use and its focus changes. Both may be null.
    EndCondition(EffectInterface *owner, KeyboardInterface *parentKeys, bool optional);
    ~EndCondition() override;

    // The duration code; -1 for the empty row of the optional form.
    int code() const { return m_code; }
    // Takes effect on the combo when it is built.
    void setCode(int code) { m_code = code; }

    // The combo, for the caller to lay out.
    DisableComboBox *createWidgets(EffectCreatures *selection);
    DisableComboBox *combo() const { return m_combo; }
    // Names the selection's origin in the rows of its turns.
    void updateTurnTexts();
    // Enables the rows that can end an effect now: those that need a running encounter, an
    // origin or a target other than the origin are disabled without them.
    void updateItemStates(bool hasEffect);
    void setFocus();
    void addToTabHandler(TabHandler *handler);

    bool keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void focusChanged(bool focusIn) override;
    void clearInterface() override;

private slots:
    void endConditionTouched();

private:
    void selectIndex(int index);

    bool m_optional;
    int m_code;
    EffectInterface *m_owner;
    EffectCreatures *m_selection = nullptr;
    KeyboardInterface *m_parentKeys;
    int m_lastIndex = -1;
    DisableComboBox *m_combo = nullptr;
};
