#pragma once

#include "widgets/windowsanddialogs.h"

#include <QObject>

class DamageType;
class DisableComboBox;
class EffectInterface;
class IconButton;
class KeyboardInterface;
class KeyLineEdit;
class QFrame;
class TabHandler;

// The damage type input of a step editor: up to three type combos or a text field, switched by
// a button. It edits the step's DamageType and tells the step's editor after every change.
class DamageTypeEditor : public QObject, public WindowsAndDialogs
{
    Q_OBJECT

public:
    static constexpr int ComboCount = 3;

    // owner and keys may be null; the combos forward their keys to keys, the text field never
    // does, so typing there triggers no step command.
    DamageTypeEditor(DamageType *type, EffectInterface *owner, KeyboardInterface *keys,
                     QObject *parent = nullptr);
    // The type is gone: the widgets on screen change nothing any more.
    void detach() { m_type = nullptr; }

    QFrame *createWidgets();
    // The text field and the combos; the switch button stays usable.
    void setEnabled(bool enabled);
    bool hasFocus() const;
    bool textHasFocus() const;
    void addToTabHandler(TabHandler *handler);

    IconButton *toggleButton() const { return m_toggleButton; }
    KeyLineEdit *textEdit() const { return m_textEdit; }
    DisableComboBox *combo(int index) const { return m_combos[index]; }

private slots:
    void toggleInputClicked();
    void typeTextTouched();
    void damageTypeTouched();

private:
    DisableComboBox *createCombo();
    void showCombos();
    void showText();
    void notifyOwner();

    DamageType *m_type;
    EffectInterface *m_owner;
    KeyboardInterface *m_keys;
    IconButton *m_toggleButton = nullptr;
    KeyLineEdit *m_textEdit = nullptr;
    DisableComboBox *m_combos[ComboCount] = {};
};
