/*
 * Keeps a settings file in memory as ordered sections of pairs, searched from the front by exact
 * name. load() fills the sections and remembers the path, setValue() changes them in memory only,
 * and save() writes them back to that path, so load() has to come before save().
 */
#include "core/inifile.h"

#include "core/linksafety.h"
#include "core/readlimit.h"
#include "core/textutil.h"

#include <QStandardPaths>

namespace {

// The file is opened without text mode, so these two bytes are written alike on every platform.
const char LineEnd[] = "\r\n";

QString userSectionName()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

} // namespace

// Values are escaped because load reads them through unescapeLine; otherwise a backslash or a
// line break in a value would not survive a save and load.
void IniPair::write(QIODevice *device) const
{
    device->write(key.toUtf8());
    if (!value.isEmpty()) {
        device->write("=");
        device->write(escapeLine(value));
    }
    device->write(LineEnd);
}

QString IniSection::value(const char *key) const
{
    const QString wanted = QString::fromUtf8(key);
    for (const IniPair &pair : pairs) {
        if (pair.key != wanted)
            continue;
        // A key that is present never reads as missing, even with an empty value.
        return pair.value.isNull() ? QStringLiteral("") : pair.value;
    }
    return QString();
}

bool IniSection::setValue(const char *key, const QString &value)
{
    const QString wanted = QString::fromUtf8(key);
    for (IniPair &pair : pairs) {
        if (pair.key != wanted)
            continue;
        // Qt compares a null and an empty string as equal, so replacing one by the other counts as
        // no change.
        if (pair.value == value)
            return false;
        pair.value = value;
        return true;
    }
    pairs.append({wanted, value});
    return true;
}

void IniSection::write(QIODevice *device) const
{
    if (!name.isEmpty()) {
        device->write("[" + name.toUtf8() + "]");
        device->write(LineEnd);
        device->write(LineEnd);
    }
    for (const IniPair &pair : pairs)
        pair.write(device);
    device->write(LineEnd);
}

void IniFile::load(const QString &name)
{
    // The name is kept even when the file cannot be opened, so a later save() can create it.
    fileName = name;
    sections.clear();
    PlainFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;

    IniSection current;
    QString key;
    QString value;
    while (!file.atEnd()) {
        if (!parseKeyValueLine(file.readLine(), key, value))
            break;
        // "[abc]" has five characters, so mid(1, 3) gives the name "abc". The section read so far
        // is stored first, unless it has no pairs: a header without pairs is dropped.
        if (key.startsWith(u'[') && key.endsWith(u']')) {
            if (!current.pairs.isEmpty())
                sections.append(current);
            current = IniSection{key.mid(1, key.size() - 2), {}};
        } else if (!key.isEmpty()) {
            // Going through setValue() keeps keys unique within the section: a repeated key takes
            // the last value but stays in its first position.
            current.setValue(key.toUtf8().constData(), value);
        }
    }
    // No header follows the last section, so it is stored here.
    if (!current.pairs.isEmpty())
        sections.append(current);
}

void IniFile::save() const
{
    LinkFreeSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const IniSection &section : sections)
        section.write(&file);
    // Only the commit puts the new contents in place of the old file.
    file.commit();
}

QString IniFile::value(const QString &sectionName, const char *key) const
{
    // The first section of that name decides, even when it lacks the key and a later one of the
    // same name has it.
    for (const IniSection &section : sections) {
        if (section.name == sectionName)
            return section.value(key);
    }
    return QString();
}

QString IniFile::value(const char *key) const
{
    return value(userSectionName(), key);
}

bool IniFile::setValue(const QString &sectionName, const char *key, const QString &value)
{
    for (IniSection &section : sections) {
        if (section.name == sectionName)
            return section.setValue(key, value);
    }
    // A missing section is created with the pair and counts as a change, even when the value is
    // empty.
    sections.append({sectionName, {{QString::fromUtf8(key), value}}});
    return true;
}

bool IniFile::setValue(const char *key, const QString &value)
{
    return setValue(userSectionName(), key, value);
}
