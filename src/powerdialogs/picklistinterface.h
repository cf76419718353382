#pragma once

#include <QString>

// What the target picker tells the dialog that holds it.
class PickListInterface
{
public:
    virtual ~PickListInterface() = default;

    // The chosen creatures changed; message is what does not fit the power, "" when all fits.
    virtual void pickListChanged(const QString &message) { Q_UNUSED(message) }
    // The miss source changed, and with it the stage prompts.
    virtual void updateStagePrompt() {}
};
