#pragma once

#include <QList>
#include <QString>
#include <QVarLengthArray>

class Creature;
class ObjectStream;

// One initiative result entered or rolled in the initiative dialog. The name is a creature's
// display name, or a monster group's name when the whole group shares one roll.
struct CreatureInit
{
    QString name;
    int roll = 0;
    int random = 0;
};

void writeCreatureInitList(const QList<CreatureInit> &records, ObjectStream &stream);

// The initiative results a start gives its creatures, with their names in one buffer rather than
// a string each: a start only matches the names against its creatures and keeps none of them,
// and a long log holds thousands of starts.
class InitiativeRolls
{
public:
    struct Roll
    {
        int roll = 0;
        int random = 0;
    };

    InitiativeRolls() = default;
    explicit InitiativeRolls(const QList<CreatureInit> &records);

    int count() const { return int(m_records.size()); }
    CreatureInit at(int index) const;

private:
    friend void readCreatureInitList(InitiativeRolls &out, ObjectStream &stream);
    friend Roll findCreatureInit(const InitiativeRolls &rolls, const Creature *creature);

    struct Record
    {
        int start = 0;
        int size = 0;
        Roll roll;
    };

    void appendUtf8(QByteArrayView utf8Name, Roll roll);
    QStringView nameOf(const Record &record) const
    {
        return QStringView(m_names.constData() + record.start, record.size);
    }

    QVarLengthArray<Record, 16> m_records;
    QVarLengthArray<QChar, 256> m_names;
};

// Replaces the records by those read; reading stops where the data ends.
void readCreatureInitList(InitiativeRolls &out, ObjectStream &stream);
// The first record for the creature's display name or its group; roll 0 when there is none.
InitiativeRolls::Roll findCreatureInit(const InitiativeRolls &rolls, const Creature *creature);
