#pragma once

#include <QList>
#include <QString>

class QIODevice;

// One key=value line of a section.
struct IniPair
{
    QString key;
    QString value;

    void write(QIODevice *device) const;
};

// A named group of pairs in the order they were added or read. The section with an empty name
// holds the lines before the first section header.
struct IniSection
{
    QString name;
    QList<IniPair> pairs;

    // Null when no pair has the key.
    QString value(const char *key) const;
    // Returns whether anything changed.
    bool setValue(const char *key, const QString &value);
    void write(QIODevice *device) const;
};

// A settings file of "[name]" sections holding key=value lines, kept in memory between load and
// save. Keys are UTF-8 C strings compared exactly. The shortcuts without a section name use the
// user's home folder path as the section name.
class IniFile
{
public:
    // Reading stops at the first line with an empty or over-long key before an "="; a file that
    // cannot be read loads as empty.
    void load(const QString &fileName);
    // Writes the file given to load, atomically and readable by its owner only; on failure the
    // file stays as it was.
    void save() const;

    QString value(const QString &sectionName, const char *key) const;
    QString value(const char *key) const;
    bool setValue(const QString &sectionName, const char *key, const QString &value);
    bool setValue(const char *key, const QString &value);

    QString fileName;
    QList<IniSection> sections;
};
