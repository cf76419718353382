#pragma once

class Creature;
class CreaturePower;

// What the origin, power and action header tells the dialog or window that holds it.
class CreatureInterface
{
public:
    virtual ~CreatureInterface() = default;

    // The power the owner works on, such as the power dialog's working copy; none by default.
    virtual CreaturePower *currentPower() { return nullptr; }
    // The user chose another origin.
    virtual void originChanged(Creature *origin) = 0;
    // full: the chosen power or action, or the list of powers, changed and is to be loaded
    // again; otherwise only the chosen one's header changed.
    virtual void powerChanged(bool) {}
};
