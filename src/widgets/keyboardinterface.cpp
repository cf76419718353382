/*
 * Keeps the registered users and makes them forget the interface when it goes.
 */
#include "widgets/keyboardinterface.h"

Interface::~Interface()
{
    // A copy, so that users removing themselves meanwhile cannot upset the loop.
    const QList<InterfaceUser *> users = m_users;
    for (InterfaceUser *user : users)
        user->clearInterface();
}

void Interface::addUser(InterfaceUser *user)
{
    m_users.append(user);
}

void Interface::removeUser(InterfaceUser *user)
{
    m_users.removeAll(user);
}
