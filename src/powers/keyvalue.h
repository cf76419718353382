#pragma once

#include <QByteArray>
#include <QString>

// Writes the key=value lines of power records, saved actions and the creature files' own
// section. Keys are the program's own ASCII literals and go out as they are.
class KeyValueWriter
{
public:
    // The separator ends every line: "\r\n" for files, "\n" for texts that are compared.
    explicit KeyValueWriter(const char *separator);

    // Both parts byte for byte, unescaped: for the program's fixed words.
    void putText(const char *key, const char *value);
    // The value escaped so that it stays on one line.
    void putString(const char *key, const QString &value);
    void putInt(const char *key, int value);
    // "yes" or "no".
    void putBool(const char *key, bool value);
    // An empty line; every record starts with one.
    void putSeparator();

    QByteArray text() const { return m_text; }

private:
    void putLine(const char *key, const QByteArray &value);

    QByteArray m_text;
    QByteArray m_separator;
};

// Walks the entries of key=value text, skipping blank, comment and unreadable lines. A record
// reader handles the keys it knows and rewinds at the first one it does not, so that its caller
// reads that entry again: no entry is lost or read twice.
class KeyValueReader
{
public:
    explicit KeyValueReader(const QByteArray &data, int start = 0);
    explicit KeyValueReader(const QString &text, int start = 0);

    // False at the end of the data; key and value then keep the last entry.
    bool next();
    QString key() const { return m_key; }
    QString value() const { return m_value; }
    // Back to where the last next() began.
    void rewind() { m_position = m_previousPosition; }
    int previousPosition() const { return m_previousPosition; }
    int position() const { return m_position; }
    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
    int m_position;
    int m_previousPosition;
    QString m_key;
    QString m_value;
};
