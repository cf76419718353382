#pragma once

#include "core/objecttracker.h"

#include <QList>
#include <Qt>

class InterfaceUser;

// The list of widgets that report to one receiver. A user may stand in it more than once.
// Copying is refused: the users point at this very object.
class Interface
{
public:
    Interface() = default;
    Interface(const Interface &) = delete;
    Interface &operator=(const Interface &) = delete;

    void addUser(InterfaceUser *user);
    void removeUser(InterfaceUser *user);

protected:
    // Users still registered forget this interface first, so that a widget outliving it never
    // calls into a destroyed object.
    ~Interface();

private:
    QList<InterfaceUser *> m_users;
};

// The receiver of key presses and focus changes of a group of input widgets. Implementations
// are deleted through their own class, never through this one.
class KeyboardInterface : public Interface
{
public:
    // True when the key was handled; the widget then leaves it alone.
    virtual bool keyPressed(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void focusChanged(bool focusIn) = 0;

protected:
    ~KeyboardInterface() = default;

private:
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};

// A widget that reports to a KeyboardInterface. It registers with the interface when it is
// made and removes itself when it goes; an interface that goes first calls clearInterface().
class InterfaceUser
{
public:
    virtual void clearInterface() = 0;

protected:
    ~InterfaceUser() = default;
};
