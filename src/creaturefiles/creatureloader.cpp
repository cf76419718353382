#include "creaturefiles/creatureloader.h"

#include "core/diagnostics.h"
#include "core/readlimit.h"
#include "core/textutil.h"
#include "creaturesection/creaturesection.h"
#include "creaturexml/creaturexml.h"
#include "datafiles/datapaths.h"
#include "records/creaturedata.h"
#include "statblock/statblockparser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

bool isSet(int value)
{
    return value != Unset::Number;
}

bool hasStats(const CreatureData &data)
{
    if (data.level != 0 || data.xp != 0 || data.maxHitPoints != 0 || data.actionPoints != 0)
        return true;
    for (int value : {data.initiativeBonus, data.perception, data.insight, data.armourClass,
                      data.fortitude, data.reflex, data.will}) {
        if (isSet(value))
            return true;
    }
    for (const AbilityScore *ability : {&data.strength, &data.dexterity, &data.wisdom,
                                        &data.constitution, &data.intelligence, &data.charisma}) {
        if (isSet(ability->score))
            return true;
    }
    return false;
}

const QString ConfirmedLinksKey = QStringLiteral("characterWindow/confirmedLinks");

// Files written on another system may name their folders with backslashes.
QString withSlashes(const QString &path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

bool readFileData(const QString &path, QByteArray &data)
{
    QByteArray bytes;
    if (!readPlainFile(path, bytes))
        return false;
    noteLargeFile(path, bytes.size());
    data = toLf(bytes);
    return true;
}

// The linked file gives the whole record; the section, read again on top of it, overrides what
// it holds.
void readCreatureSection(bool isMonster, const QByteArray &bytes, CreatureData &data,
                         const QString &dataFolder, bool followImport)
{
    if (!readCreatureKeyValues(isMonster, bytes, data, dataFolder, followImport))
        return;
    loadCreatureFile(isMonster, data.importPath, data, dataFolder, false);
    readCreatureKeyValues(isMonster, bytes, data, dataFolder, false);
}

void readCreatureData(bool isMonster, const QByteArray &bytes, CreatureData &data,
                      const QString &dataFolder, bool followImport)
{
    data = CreatureData();
    // Decoded once: a stat block without a section is parsed from this same text.
    const QString text = textUntilNul(bytes);
    // The order matters: an XML declaration makes any file monster XML, and the file names and
    // the place of the embedded section follow the same order.
    if (isMonsterXml(bytes))
        loadMonsterXml(isMonster, bytes, data, dataFolder);
    else if (isCharacterBuilderXml(bytes))
        loadCharacterBuilderXml(isMonster, bytes, data, dataFolder);
    else if (isKeyValueText(bytes))
        readCreatureSection(isMonster, bytes, data, dataFolder, followImport);
    else
        parseStatBlockText(isMonster, data, bytes, text, dataFolder);

    data.boundNumbers();
    data.isMonster = isMonster;
    data.text = text;
    if (!isMonster && data.name.isEmpty()) {
        data.name = data.group;
        data.group.clear();
        data.subtitle.clear();
    }
}

bool loadCreatureData(bool isMonster, const QByteArray &bytes, CreatureData &data,
                      const QString &dataFolder, const QString &name, bool followImport)
{
    readCreatureData(isMonster, bytes, data, dataFolder, followImport);
    return validateCreatureData(data, isMonster, name);
}

NameFault creatureNameFault(bool isMonster, const QString &text, QString &name)
{
    CreatureData data;
    readCreatureData(isMonster, text.toUtf8(), data, QString(), false);
    name = isMonster ? data.group : data.name;
    if (!hasStats(data) || isUsableName(name))
        return NameFault::None;
    if (name.trimmed().isEmpty())
        return NameFault::Empty;
    return name.size() > LongestUsableName ? NameFault::TooLong : NameFault::NotPrintable;
}

// Outside files are only ever read, and only when they are plain files (readFileData() refuses
// anything else): a device or a pipe named by a creature file would never end.
bool loadCreatureFile(bool isMonster, const QString &path, CreatureData &data,
                      const QString &dataFolder, bool followImport)
{
    const QString resolved = resolveDataPath(withSlashes(path), dataFolder);
    QByteArray bytes;
    if (resolved.isEmpty() || !readFileData(resolved, bytes))
        return false;
    loadCreatureData(isMonster, bytes, data, dataFolder, path, followImport);
    return true;
}

bool loadCreatureText(bool isMonster, const QString &text, CreatureData &data,
                      const QString &dataFolder, const QString &name, bool followImport)
{
    return loadCreatureData(isMonster, text.toUtf8(), data, dataFolder, name, followImport);
}

bool validateCreatureData(CreatureData &data, bool isMonster, const QString &name)
{
    const QString &libraryName = isMonster ? data.group : data.name;
    if (isUsableName(libraryName) && hasStats(data))
        return true;

    CreatureData unusable;
    unusable.text = data.text;
    unusable.isMonster = isMonster;
    QString &unusableName = isMonster ? unusable.group : unusable.name;
    unusableName = name.isEmpty() ? QCoreApplication::translate("Creature", "Invalid Stat Block")
                                  : name;
    data = unusable;
    return false;
}

namespace {

// A link is known by the file it reaches, so that a relative path confirmed in one data folder
// does not vouch for the same path in another.
QString linkTarget(const QString &path)
{
    const QString resolved = resolveDataPath(withSlashes(path));
    return resolved.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
}

} // namespace

bool isLinkableFile(const QString &path)
{
    const QString target = linkTarget(path);
    const QString suffix = QFileInfo(target).suffix().toLower();
    return !target.isEmpty() && QFileInfo(target).isFile()
        && (suffix == QLatin1String("dnd4e") || suffix == QLatin1String("monster"));
}

void confirmLinkedFile(const QString &path)
{
    const QString target = linkTarget(path);
    if (target.isEmpty())
        return;
    QSettings settings;
    QStringList confirmed = settings.value(ConfirmedLinksKey).toStringList();
    if (confirmed.contains(target))
        return;
    confirmed << target;
    settings.setValue(ConfirmedLinksKey, confirmed);
}

bool isConfirmedLinkedFile(const QString &path)
{
    const QString target = linkTarget(path);
    return !target.isEmpty()
        && QSettings().value(ConfirmedLinksKey).toStringList().contains(target);
}
