#pragma once

#include <QByteArray>
#include <QString>

struct CreatureData;

// Reads a whole file with every CR LF and lone CR turned into LF; false when it cannot be opened,
// is no plain file or is larger than outside files may be (core/readlimit.h).
bool readFileData(const QString &path, QByteArray &data);

// Applies a key=value section to the record, following its "import" line with followImport.
void readCreatureSection(bool isMonster, const QByteArray &bytes, CreatureData &data,
                         const QString &dataFolder, bool followImport);

// Fills the record from a creature text of any kind, usable or not.
void readCreatureData(bool isMonster, const QByteArray &bytes, CreatureData &data,
                      const QString &dataFolder, bool followImport);
// Fills the record from a creature text of any kind and reports whether it is a usable creature;
// an unusable one becomes the default record named after the fallback name.
bool loadCreatureData(bool isMonster, const QByteArray &bytes, CreatureData &data,
                      const QString &dataFolder, const QString &name, bool followImport);
// True whenever the file could be read, usable or not. Only plain files that readFileData()
// reads are read; a relative path lies in the data folder.
bool loadCreatureFile(bool isMonster, const QString &path, CreatureData &data,
                      const QString &dataFolder, bool followImport);
bool loadCreatureText(bool isMonster, const QString &text, CreatureData &data,
                      const QString &dataFolder, const QString &name, bool followImport);
bool validateCreatureData(CreatureData &data, bool isMonster, const QString &name);

// What keeps a text with a creature's stats from being a usable creature when only its name
// does: the library name (a monster's group name, a character's name), handed back, is blank,
// longer than a library name may be, or holds a character that cannot be shown.
enum class NameFault { None, Empty, TooLong, NotPrintable };
NameFault creatureNameFault(bool isMonster, const QString &text, QString &name);

// Whether a creature may follow the outside file as its link: an existing plain file named
// ".dnd4e" or ".monster"; a relative path lies in the data folder.
bool isLinkableFile(const QString &path);
// The outside files the user chose or confirmed in this program as a character's link. Only
// these are read again without the user, in an extended rest: a creature file from elsewhere
// cannot make the program read a file of its choosing. The choice is kept across runs.
void confirmLinkedFile(const QString &path);
bool isConfirmedLinkedFile(const QString &path);
