#pragma once

#include "creaturexml/creaturexmlhandler.h"

#include <QMap>

// Reads a character-builder document (root element "D20Character") into a creature record: the
// character's details, its statistics by their aliases, the rules elements it was built from,
// its powers as power-card lines, and the program's own section in the CharacterSheet's
// "Brannock" element, which overrides what the document says.
class StatBlockHandler : public CreatureXmlHandler
{
public:
    using CreatureXmlHandler::CreatureXmlHandler;

    // The named parts of a power in the document, numbered as they are stored.
    enum Specific {
        NoSpecific = -1,
        Flavor = 0,
        PowerUsage,
        Display,
        Keywords,
        ActionType,
        AttackType,
        Target,
        AttackSpecific,
        Hit,
        Level21,
        Miss,
        Effect,
        Special,
        Trigger,
        Requirement,
        PowerType,
        SecondaryTarget,
        SecondaryAttack,
        SecondaryHit,
        SecondaryMiss,
        SecondaryEffect,
        SecondarySpecial,
    };

protected:
    void begin() override;
    void end() override;
    bool handleValue(const QString &path, const QString &value) override;

private:
    bool readCharacterValue(const QString &path, const QString &value);
    void readStatistic(const QString &alias);
    void readRulesElement(const QString &type);
    void readPortrait(const QString &value);

    void readPowerValue(const QString &path, const QString &value);
    void startPower(const QString &name);
    static int specificNumber(const QString &name);
    void readSpecific(const QString &text);
    void readTarget(const QString &text);
    void finishPower();
    QString specificText(int number) const;
    void addSpecificLine(const QString &label, int number);
    static void appendPart(QString &text, const QString &part, const QString &separator,
                           bool inParentheses);

    QString elementName;
    QString statValue;
    QString paragonPath;
    QString epicDestiny;

    CreaturePower power;
    int specificId = NoSpecific;
    bool isBasic = false;
    QMap<int, QString> specifics;
};
