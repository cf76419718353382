#pragma once

#include "creaturexml/creaturexmlhandler.h"

#include <QStringList>

// Reads a monster XML document (root element "Monster") into a creature record: the monster's
// stats, its powers as printed stat-block lines, and the program's own section in the
// "Brannock" element, which overrides what the document says.
class MonsterXmlHandler : public CreatureXmlHandler
{
public:
    using CreatureXmlHandler::CreatureXmlHandler;

protected:
    void begin() override;
    void end() override;
    bool handleValue(const QString &path, const QString &value) override;

private:
    bool readMonsterValue(const QString &path, const QString &value);
    void readSkill(const QString &name);
    void readDefence(const QString &name);
    void readAbilityScore(const QString &name);
    void addItem(const QString &name);

    void readPowerValue(const QString &path, const QString &value);
    void readAttackValue(const QString &path, const QString &value);
    void readAction(const QString &value);
    void readUsage(const QString &value);
    void readUsageDetails(const QString &value);
    QString rechargeText(const QString &text);
    QString attackLine(QString &name, QString &details, QString *action);
    void finishResult();
    void addFailedSave(const QString &text);
    void finishAttack();
    void finishPower();
    void resetPower();

    QString roleText;
    bool isLeader = false;
    QString keywords;
    QString susceptibility;
    QString sizeName;
    QString originName;
    QString typeName;
    int number = 0;

    int linesAhead = 0;
    QStringList failedSaves;
    QString attackName;
    QString attackText;
    QString resultName;
    QString resultText;
    bool isBasic = false;
    QString actionText;
    QString powerKeywords;
    QString usageText;
    CreaturePower power;

    int quantity = 0;
};
