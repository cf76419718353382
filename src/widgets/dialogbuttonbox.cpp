/*
 * Puts the program's own texts on OK and Cancel, at construction and again whenever
 * retranslateButtons() is called.
 */
#include "widgets/dialogbuttonbox.h"

#include <QPushButton>

DialogButtonBox::DialogButtonBox(StandardButtons buttons, Qt::Orientation orientation,
                                 QWidget *parent)
    : QDialogButtonBox(buttons, orientation, parent)
{
    retranslateButtons();
}

DialogButtonBox::DialogButtonBox(QWidget *parent)
    : QDialogButtonBox(parent)
{
    retranslateButtons();
}

void DialogButtonBox::retranslateButtons()
{
    // button() gives null for a standard button that the box lacks.
    if (QPushButton *ok = button(Ok))
        ok->setText(tr("OK"));
    if (QPushButton *cancel = button(Cancel))
        cancel->setText(tr("Cancel"));
}
