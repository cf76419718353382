/*
 * Builds key=value text line by line and walks such text entry by entry. Numbers and yes/no values
 * pass through putString(), and every line with a key is put together in putLine(). The reader
 * moves one position through its data and remembers where the last next() began.
 */
#include "powers/keyvalue.h"

#include "core/textutil.h"

KeyValueWriter::KeyValueWriter(const char *separator)
    : m_separator(separator)
{
}

void KeyValueWriter::putText(const char *key, const char *value)
{
    putLine(key, QByteArray(value));
}

void KeyValueWriter::putString(const char *key, const QString &value)
{
    putLine(key, escapeLine(value));
}

void KeyValueWriter::putInt(const char *key, int value)
{
    putString(key, QString::number(value));
}

void KeyValueWriter::putBool(const char *key, bool value)
{
    putString(key, value ? QStringLiteral("yes") : QStringLiteral("no"));
}

void KeyValueWriter::putSeparator()
{
    m_text += m_separator;
}

void KeyValueWriter::putLine(const char *key, const QByteArray &value)
{
    m_text += key;
    m_text += '=';
    m_text += value;
    m_text += m_separator;
}

KeyValueReader::KeyValueReader(const QByteArray &data, int start)
    : m_data(data), m_position(start), m_previousPosition(start)
{
}

KeyValueReader::KeyValueReader(const QString &text, int start)
    : KeyValueReader(text.toUtf8(), start)
{
}

bool KeyValueReader::next()
{
    // Set once per call, before any line is skipped, so rewind() goes back one entry and no
    // further.
    m_previousPosition = m_position;
    for (;;) {
        const QByteArray line = nextLine(m_data, m_position);
        if (line.isEmpty())
            return false;
        // Parsed into locals, so that a skipped line leaves the last key and value alone.
        QString key;
        QString value;
        if (parseKeyValueLine(line, key, value) && !key.isEmpty()) {
            m_key = key;
            m_value = value;
            return true;
        }
    }
}
