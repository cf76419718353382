/*
 * Edits a step's DamageType either through three combos or as free text, with the type's own
 * custom flag deciding which is on screen. Each input slot writes to the type and then notifies
 * the owner, and does nothing once the type is detached. showCombos and showText go the other way:
 * they load the widgets from the type and place the focus.
 */
#include "powereditors/damagetypeeditor.h"

#include "powereditors/effectinterface.h"
#include "powers/damagetype.h"
#include "widgets/disablecombobox.h"
#include "widgets/iconbutton.h"
#include "widgets/keylineedit.h"
#include "widgets/tabhandler.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>

namespace {

// Makes tr look up these strings in the translation context DamageType instead of the editor's own
// class name.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(DamageType)
};

} // namespace

// No widget exists until createWidgets. The two focus queries allow for that; setEnabled and
// addToTabHandler need the widgets.
DamageTypeEditor::DamageTypeEditor(DamageType *type, EffectInterface *owner,
                                   KeyboardInterface *keys, QObject *parent)
    : QObject(parent), m_type(type), m_owner(owner), m_keys(keys)
{
}

// The type must still be attached, as its custom flag picks the first view. The chosen view also
// takes the focus.
QFrame *DamageTypeEditor::createWidgets()
{
    m_toggleButton = new IconButton(QStringLiteral(":/images/pencil-field20.png"), 20, 20,
                                    Text::tr("Switch between text and combo box input"));
    m_toggleButton->setCheckable(true);
    m_toggleButton->setCheckedImage(QStringLiteral(":/images/combo-pointer20.png"), QString());
    for (DisableComboBox *&combo : m_combos)
        combo = createCombo();
    m_textEdit = new KeyLineEdit(nullptr);
    m_textEdit->setToolTip(Text::tr("Enter the type of damage"));

    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(5, 4, 5, 3);
    layout->setSpacing(5);
    layout->addWidget(m_toggleButton);
    for (DisableComboBox *combo : m_combos)
        layout->addWidget(combo);
    layout->addWidget(m_textEdit);

    m_textEdit->hide();
    m_combos[1]->hide();
    m_combos[2]->hide();
    if (m_type->isCustom())
        showText();
    else
        showCombos();
    // Checked means text input. From here on each click flips the button itself, in step with the
    // custom flag that toggleInputClicked flips.
    m_toggleButton->setChecked(m_type->isCustom());
    m_toggleButton->setFocusPolicy(Qt::NoFocus);

    connect(m_toggleButton, &IconButton::clicked, this, &DamageTypeEditor::toggleInputClicked);
    // textEdited and activated report only what the user does, so showText and showCombos can fill
    // the widgets without coming back as input.
    connect(m_textEdit, &KeyLineEdit::textEdited, this, &DamageTypeEditor::typeTextTouched);
    for (DisableComboBox *combo : m_combos)
        connect(combo, &DisableComboBox::activated, this, &DamageTypeEditor::damageTypeTouched);
    return frame;
}

void DamageTypeEditor::setEnabled(bool enabled)
{
    m_textEdit->setEnabled(enabled);
    for (DisableComboBox *combo : m_combos)
        combo->setEnabled(enabled);
}

bool DamageTypeEditor::hasFocus() const
{
    if (!m_toggleButton)
        return false;
    if (m_toggleButton->hasFocus() || textHasFocus())
        return true;
    for (DisableComboBox *combo : m_combos) {
        if (combo->hasFocus())
            return true;
    }
    return false;
}

// Kept apart from hasFocus because the step's editor hides its key hints while the text field has
// the focus.
bool DamageTypeEditor::textHasFocus() const
{
    return m_textEdit && m_textEdit->hasFocus();
}

// Hidden inputs are added as well, since which of them are visible changes with the type.
void DamageTypeEditor::addToTabHandler(TabHandler *handler)
{
    handler->add(m_textEdit);
    for (DisableComboBox *combo : m_combos)
        handler->add(combo);
}

void DamageTypeEditor::toggleInputClicked()
{
    if (!m_type)
        return;
    // The mode is read from the type, not from the button, and decides which view replaces the
    // current one.
    const bool wasCustom = m_type->isCustom();
    m_type->setCustom(!wasCustom);
    if (wasCustom)
        showCombos();
    else
        showText();
    notifyOwner();
}

void DamageTypeEditor::typeTextTouched()
{
    if (!m_type)
        return;
    m_type->setText(m_textEdit->text(), m_type->isCustom());
    notifyOwner();
}

void DamageTypeEditor::damageTypeTouched()
{
    if (!m_type)
        return;
    // Empty combos are skipped, so gaps close: with the first combo empty and codes 5 and 3 in the
    // others, the list is 5, 3 and showCombos moves them to the first two. The index serves as the
    // code, as createCombo arranges.
    QList<int> types;
    for (DisableComboBox *combo : m_combos) {
        if (combo->currentIndex() > 0)
            types.append(combo->currentIndex());
    }
    m_type->setTypes(types);
    showCombos();
    notifyOwner();
}

// The blank entry takes index 0 and the codes follow from 1, so an item's index equals its code.
// damageTypeTouched and showCombos both rely on this order.
DisableComboBox *DamageTypeEditor::createCombo()
{
    auto *combo = new DisableComboBox(m_keys);
    combo->setToolTip(Text::tr("Select the type of damage"));
    combo->addItem(QString(), 0);
    for (int code = 1; code <= DamageType::CodeCount; ++code)
        combo->addItem(DamageType::name(code), code);
    return combo;
}

// One empty combo more than there are types stays visible, so another type can be added; the
// focus stays with the combo the user was in, or moves to the one for the next type.
void DamageTypeEditor::showCombos()
{
    // The focused combo is noted first, because hiding a widget takes the focus away from it.
    int focused = -1;
    for (int i = 0; i < ComboCount; ++i) {
        if (m_combos[i]->hasFocus())
            focused = i;
    }
    const QList<int> types = m_type->types();
    const int count = int(types.size());

    m_textEdit->hide();
    for (int i = 0; i < ComboCount; ++i) {
        // One type shows combos 0 and 1; two or three types show all three.
        m_combos[i]->setVisible(i <= count);
        m_combos[i]->setCurrentIndex(i < count ? types.at(i) : 0);
    }

    // Finds the last visible combo at or before the focused one. If the user was in combo 2 and
    // only one type remains, combo 2 is hidden and combo 1 gets the focus. isHidden also works
    // before the window is shown, when isVisible would still be false.
    DisableComboBox *next = nullptr;
    for (int i = ComboCount - 1; i >= 0 && !next; --i) {
        if (focused >= i && !m_combos[i]->isHidden())
            next = m_combos[i];
    }
    // No combo had the focus, so the count decides: none or one type gives the first combo, two
    // the second, three the third.
    if (!next)
        next = m_combos[count > 2 ? 2 : count == 2 ? 1 : 0];
    next->setFocus(Qt::OtherFocusReason);
}

void DamageTypeEditor::showText()
{
    m_textEdit->setText(m_type->text());
    // The field is shown and focused before the combos are hidden, so hiding a focused combo does
    // not send the focus elsewhere.
    m_textEdit->show();
    m_textEdit->selectAll();
    m_textEdit->setFocus(Qt::OtherFocusReason);
    for (DisableComboBox *combo : m_combos)
        combo->hide();
}

void DamageTypeEditor::notifyOwner()
{
    if (m_owner)
        m_owner->effectChanged(EffectPart::Value);
}
