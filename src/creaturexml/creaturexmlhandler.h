#pragma once

#include "creaturexml/xmlhandler.h"
#include "records/creaturedata.h"

#include <initializer_list>
#include <utility>

// What the two creature readers share: the record they fill and how it is finished.
class CreatureXmlHandler : public XmlHandler
{
public:
    // isMonster decides the order of the powers: a character's are sorted by name within an
    // action. dataFolder holds the "Portraits" folder (empty: the current data folder).
    CreatureXmlHandler(bool isMonster, const QString &dataFolder);

    // Seeded by the caller before the parse; complete after a successful one.
    CreatureData data;

protected:
    // Adds the power, or replaces the one of its name. A power beyond MaxCollectedPowers is
    // dropped.
    void storePower(const CreaturePower &power);
    // What the document says counts as unchanged; the own section read afterwards overrides
    // it, and the powers it changes stay marked as changed.
    void finishRecord();

    const bool isMonster;
    const QString dataFolder;
    // The text of the program's own "Brannock" element: its key=value section.
    QString ownSection;
};

// Collected texts and power lists stop growing here, so that a hostile document cannot make
// them huge or slow to search.
constexpr qsizetype MaxCollectedText = 16384;
constexpr int MaxCollectedPowers = 1000;

// first, separator, second; only the non-empty parts, so no separator dangles. A result that
// would pass MaxCollectedText is the longer part alone: the text collected so far.
QString joinText(const QString &first, const QString &second, const QString &separator);

// The code of the first word in the list that the text contains; none when it holds none.
int codeOfFirstWord(const QString &text, std::initializer_list<std::pair<const char *, int>> words,
                    int none, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

// The basic form of an attack type (melee 4 becomes melee basic 3, and so on for ranged, area
// and close); any other type as it is.
int basicAttackType(int attackType);
