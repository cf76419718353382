#pragma once

#include <QByteArray>
#include <QString>

struct CreatureData;
struct CreatureStats;

// Reads stat-block text, alone or followed by a "[Brannock]" line and the program's own
// key=value section, into a record the caller has set to its defaults. The text is the bytes
// as textUntilNul() decodes them: without a section the stat block is read from it as it stands,
// so that a caller keeping the text decodes the bytes only once.
void parseStatBlockText(bool isMonster, CreatureData &data, const QByteArray &bytes,
                        const QString &text, const QString &dataFolder);

// The stat block a new monster starts from, titled with its group name.
QString newMonsterStatBlock(const CreatureStats &data);

// The most characters a name a library lists may have.
inline constexpr int LongestUsableName = 70;
// A name a library can list: not empty, printable, at most LongestUsableName characters.
bool isUsableName(const QString &name);
