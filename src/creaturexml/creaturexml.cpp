#include "creaturexml/creaturexml.h"

#include "creaturexml/monsterxmlhandler.h"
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

void loadMonsterXml(bool isMonster, const QByteArray &bytes, CreatureData &data,
                    const QString &dataFolder)
{
    loadXml<MonsterXmlHandler>(isMonster, bytes, data, dataFolder);
}

void loadCharacterBuilderXml(bool isMonster, const QByteArray &bytes, CreatureData &data,
                             const QString &dataFolder)
{
    loadXml<StatBlockHandler>(isMonster, bytes, data, dataFolder);
}
