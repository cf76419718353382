#pragma once

#include <QDialogButtonBox>

// The program's button box: its OK and Cancel texts come from the program's own translation.
// Standard buttons added after construction keep Qt's texts until retranslateButtons().
class DialogButtonBox : public QDialogButtonBox
{
    Q_OBJECT

public:
    DialogButtonBox(StandardButtons buttons, Qt::Orientation orientation,
                    QWidget *parent = nullptr);
    explicit DialogButtonBox(QWidget *parent = nullptr);

    void retranslateButtons();
};
