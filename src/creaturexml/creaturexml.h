#pragma once

#include <QByteArray>
#include <QString>

struct CreatureData;

// Read monster XML or character-builder XML into the record; a document that does not parse
// leaves the record as it was.
void loadMonsterXml(bool isMonster, const QByteArray &bytes, CreatureData &data,
                    const QString &dataFolder);
void loadCharacterBuilderXml(bool isMonster, const QByteArray &bytes, CreatureData &data,
                             const QString &dataFolder);
