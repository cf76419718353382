#pragma once

#include "powers/powerlist.h"

#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CreaturePower;
class KeyValueReader;

// The saved actions of the data folder: powers that belong to no creature, kept in
// "actions.txt" ordered by action code and then by name. Stretches of the file that are no
// action record are kept as they are and written back, ahead of the actions.
class Actions : public QObject
{
    Q_OBJECT

public:
    explicit Actions(QObject *parent = nullptr);

    // Reads "actions.txt" of the folder onto the list: a record naming an action already there
    // is read onto it. A missing file reads as no actions, silently. Without a folder the list
    // has no file and is never written.
    void load(const QString &folder);
    void parse(KeyValueReader &reader);
    // Replaces the file as a whole, so that a failed save leaves the former one in place. A
    // failure is reported to the user: false.
    bool save();

    QString filePath() const { return m_filePath; }
    // Null for an empty name or none of that name.
    CreaturePower *find(const QString &name);
    CreaturePower *at(int index);
    // In list order, or by name ignoring case when sorted.
    QList<CreaturePower *> list(bool sorted);
    // Saves when an action was removed.
    bool remove(const QString &name);
    // Adds the power, or puts it in place of the action named oldName; saves unless the stored
    // record stays the same.
    bool store(const QString &oldName, const CreaturePower &power);
    void copyFrom(const Actions &other);

private:
    // Saves the list changed by change; a failed save takes the change back, so that the list
    // never shows an action that the file does not hold.
    bool changeAndSave(const std::function<void()> &change);
    void keepUnknownRecord(KeyValueReader &reader);
    // The text names the file as %1; the reason, plain text, follows it when given.
    void showWriteFailure(const QString &text, const QString &reason = QString()) const;

    QString m_filePath;
    PowerList m_actions;
    QByteArrayList m_unknownRecords;
};
