/*
 * Loads a list of saved actions from a text file, changes it in memory and writes it back whole.
 * parse() splits the input into action records, which enter the list through an index, and other
 * stretches, which are set aside as bytes for save(). remove() and store() make their saving
 * changes through changeAndSave(), which keeps list and file in step. load() or copyFrom() has to
 * supply the path first, because with an empty path save() returns true without writing.
 */
#include "powers/actions.h"

#include "core/diagnostics.h"
#include "core/linksafety.h"
#include "core/readlimit.h"
#include "core/textutil.h"
#include "powers/creaturepower.h"
#include "powers/keyvalue.h"
#include "powers/powertext.h"

#include <QDir>
#include <QtDebug>

namespace {

const char FileSeparator[] = "\r\n";

bool isNameKey(const QString &key)
{
    return key == QLatin1String("power") || key == QLatin1String("action");
}

} // namespace

Actions::Actions(QObject *parent)
    : QObject(parent)
{
}

void Actions::load(const QString &folder)
{
    // The path is set before the file is opened, so that after loading from a folder without the
    // file a later save can still create it.
    m_filePath = folder.isEmpty() ? QString()
                                  : folder + QDir::separator() + QStringLiteral("actions.txt");
    PlainFile file(m_filePath);
    if (m_filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    KeyValueReader reader(file.readAll());
    file.close();
    noteLargeFile(m_filePath, reader.data().size());
    parse(reader);
}

void Actions::parse(KeyValueReader &reader)
{
    PowerListIndex index(m_actions, true);
    while (reader.next()) {
        if (!isNameKey(reader.key())) {
            keepUnknownRecord(reader);
            continue;
        }
        const QString name = reader.value();
        if (CreaturePower *action = index.find(name)) {
            CreaturePower read;
            // The copy starts with the stored header fields but an empty program, so fields the
            // record does not name survive while the old steps are dropped.
            read.copyHeaders(*action);
            read.read(reader);
            index.assign(*action, read);
            continue;
        }
        CreaturePower power;
        power.name = name;
        power.read(reader);
        index.insertCopy(power);
    }
    reader.rewind();
}

// The reader stands on the first entry that no action record takes. Everything from there up
// to the next record is kept, so that saving the actions again does not drop it.
void Actions::keepUnknownRecord(KeyValueReader &reader)
{
    const int start = reader.previousPosition();
    qWarning().noquote() << QStringLiteral("Skipped unreadable lines of %1, starting with \"%2\"")
                                .arg(m_filePath, reader.key());
    while (reader.next()) {
        if (isNameKey(reader.key()))
            break;
    }
    // Steps back over the name line that ended the stretch, so that it stays out of the kept bytes
    // and parse() reads it next as a record.
    reader.rewind();
    const QByteArray lines = reader.data().mid(start, reader.position() - start);
    // save() puts a line break after each kept stretch. Without trimming, every load and save
    // would add another one.
    m_unknownRecords.append(toCrLf(lines).trimmed());
}

bool Actions::save()
{
    if (m_filePath.isEmpty())
        return true;
    LinkFreeSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        showWriteFailure(tr("Unable to open file: %1"), file.errorString());
        return false;
    }
    QByteArray text;
    for (const QByteArray &record : m_unknownRecords)
        text += record + FileSeparator;
    text += powerListText(m_actions, FileSeparator, false);
    if (file.write(text) != text.size() || !file.commit()) {
        showWriteFailure(tr("Unable to write file: %1"));
        return false;
    }
    return true;
}

void Actions::showWriteFailure(const QString &text, const QString &reason) const
{
    QString shown = text.arg(htmlPath(m_filePath));
    if (!reason.isEmpty())
        shown += QStringLiteral("<p>") + reason.toHtmlEscaped();
    warnUser(tr("Write Actions Failed"), shown);
}

CreaturePower *Actions::find(const QString &name)
{
    return findPower(m_actions, name);
}

CreaturePower *Actions::at(int index)
{
    return powerAt(m_actions, index);
}

QList<CreaturePower *> Actions::list(bool sorted)
{
    return copyPowerList(m_actions, sorted);
}

bool Actions::remove(const QString &name)
{
    // A name that is not in the list counts as removed, and the file is not touched.
    if (!findPower(m_actions, name))
        return true;
    return changeAndSave([&] { removePower(m_actions, name); });
}

bool Actions::store(const QString &oldName, const CreaturePower &power)
{
    const CreaturePower *stored = findPower(m_actions, oldName);
    if (!stored)
        return changeAndSave([&] { insertPowerCopy(m_actions, power, true); });
    // Equal text means the file would not change, so the save is skipped. The power is still
    // replaced, to take over whatever it holds that the text leaves out.
    if (stored->toText("\n", true) == power.toText("\n", true)) {
        replacePower(m_actions, oldName, power, true);
        return true;
    }
    return changeAndSave([&] { replacePower(m_actions, oldName, power, true); });
}

bool Actions::changeAndSave(const std::function<void()> &change)
{
    // Taken before the change runs, as it is all that a failed save can be undone from.
    const PowerList before = m_actions;
    change();
    if (save())
        return true;
    m_actions = before;
    return false;
}

void Actions::copyFrom(const Actions &other)
{
    m_actions = other.m_actions;
    m_filePath = other.m_filePath;
    // The kept stretches go along with the path, or saving from this copy would drop them from the
    // file.
    m_unknownRecords = other.m_unknownRecords;
}
