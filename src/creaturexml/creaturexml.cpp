#include "creaturexml/creaturexml.h"

#include "creaturexml/monsterxmlhandler.h"
#include "creaturesection/creaturesection.h"
#include "creaturexml/statblockhandler.h"

#include <utility>

namespace {

// The handler reads onto a copy, so that a document that fails half-way leaves the caller's
// record as it was.
template<typename Handler>
void loadXml(bool isMonster, const QByteArray &bytes, CreatureData &data, const QString &dataFolder)
{
    Handler handler(isMonster, dataFolder);
    handler.data = data;
    if (XmlHandlerDriver(handler).parse(bytes))
        data = std::move(handler.data);
}

} // namespace

// The file-kind test takes any document with an XML declaration for monster XML, and
// character-builder files usually have one; they still need their own reader.
void loadMonsterXml(bool isMonster, const QByteArray &bytes, CreatureData &data,
                    const QString &dataFolder)
{
    if (isCharacterBuilderXml(bytes))
        loadXml<StatBlockHandler>(isMonster, bytes, data, dataFolder);
    else
        loadXml<MonsterXmlHandler>(isMonster, bytes, data, dataFolder);
}

void loadCharacterBuilderXml(bool isMonster, const QByteArray &bytes, CreatureData &data,
                             const QString &dataFolder)
{
    loadXml<StatBlockHandler>(isMonster, bytes, data, dataFolder);
}
