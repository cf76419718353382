#pragma once

#include "widgets/keyboardinterface.h"

#include <QObject>
#include <QString>

class DisableComboBox;
class EffectInterface;
class KeyLineEdit;
class TabHandler;

// Chooses a condition: one of the standard conditions of the game, a free text, or both, the
// text then serving as a comment. The condition step and the classic Apply Conditions and
// Effects dialog embed it.
class EffectCondition : public QObject, public InterfaceUser
{
    Q_OBJECT

public:
    // owner is told effectChanged(Condition) when the condition changes and (ConditionComment)
    // when the text does; keys receives the key presses and focus changes of both inputs. keys
    // may be null.
    EffectCondition(EffectInterface *owner, KeyboardInterface *keys);
    ~EffectCondition() override;

    // The effect kind of the standard condition; 0 for none.
    int condition() const { return m_condition; }
    QString customText() const { return m_customText; }
    // Both take effect on the inputs when they are built.
    void setCondition(int condition) { m_condition = condition; }
    void setCustomText(const QString &text) { m_customText = text; }

    // The combo and the line edit, for the caller to lay out.
    void createWidgets();
    DisableComboBox *conditionCombo() const { return m_conditionCombo; }
    KeyLineEdit *commentEdit() const { return m_commentEdit; }
    // The combo while no standard condition is chosen, else the line edit with its text
    // selected.
    void setFocus();
    void addToTabHandler(TabHandler *handler);

    void clearInterface() override;

private slots:
    void conditionTouched();
    void applyCommentTouched();

private:
    int m_condition = 0;
    QString m_customText;
    EffectInterface *m_owner;
    KeyboardInterface *m_keys;
    DisableComboBox *m_conditionCombo = nullptr;
    KeyLineEdit *m_commentEdit = nullptr;
};
