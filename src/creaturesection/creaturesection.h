#pragma once

#include <QByteArray>
#include <QString>

class PowerList;
struct CreatureData;
struct CreatureStats;

// The kinds of creature text. The byte forms look at the start of a file; the text forms take
// the first 1000 characters (key=value test) or 200 characters (the XML tests) of a text.
bool isMonsterXml(const QByteArray &bytes);
bool isMonsterXml(const QString &text);
bool isCharacterBuilderXml(const QByteArray &bytes);
bool isCharacterBuilderXml(const QString &text);
// The program's own key=value text: at least 3 key lines among the first 10, no foreign line,
// and a blank or comment line only as the last line looked at.
bool isKeyValueText(const QByteArray &bytes);
bool isKeyValueText(const QString &text);

// The program's own key=value section of a creature, lines ended by LF: for a monster its
// portrait and changed powers, for a character the whole character.
QString creatureKeyValueSection(const CreatureData &data);
QString creatureKeyValueSection(const CreatureStats &stats, const QString &name,
                                const PowerList &powers);

// Puts the section into the creature's text in place of the section the text holds: as the
// whole text for own key=value text, as a "Brannock" element in XML, after a "[Brannock]" line
// in stat-block text. With sectionOnly (or an empty text) the result is the section alone.
QString embedKeyValueSection(const QString &text, const QString &section, bool sectionOnly);

// Applies a key=value section to a record: every key it holds overrides the record's field, and
// power records replace or add powers. With followImport the reading stops at an "import" line,
// and the result tells the caller to follow it: the section knows nothing of creature files.
bool readCreatureKeyValues(bool isMonster, const QByteArray &bytes, CreatureData &data,
                           const QString &dataFolder, bool followImport);
