#pragma once

#include <QList>
#include <QString>

// One row of a combo box of an effect editor part: the text shown and the value it stands for.
struct Choice
{
    QString text;
    int value = 0;
};

// The rows the effect editor parts offer, shared by the power steps' editors and the classic
// Apply Conditions and Effects dialog. Texts are translated in their part's context.

// The standard conditions with their effect kind codes, after an empty row of code 0.
QList<Choice> conditionChoices();

// The duration codes in the order of their keys 1 to 7; the optional form starts with an empty
// row of code -1. Codes 1 and 5 name the origin when its name is given.
QList<Choice> endConditionChoices(bool optional, const QString &originName = QString());
// The row text of a code; codes 1 and 5 name the origin when its name is given.
QString endConditionText(int code, const QString &originName = QString());
// The duration code that the key 1 to 7 chooses; -1 for any other key.
int endConditionCodeOfKey(int key);

// Signed amounts: a bonus above 0, a penalty below.
QList<Choice> bonusChoices();
// Signed amounts: a resistance above 0, a vulnerability below.
QList<Choice> resistanceChoices();
