#pragma once

#include "statblock/statblocktoken.h"

#include <QString>

// The vocabulary of stat blocks: every English word the parser tests for has an id, which is
// the type of its token. Ids run in groups, so that a range test finds every size, role, skill
// and so on. Id 61 (a first "bloodied") is listed but never produced: the later row wins.
namespace StatBlockKeyword {

enum Id {
    BulletLetter = 12,

    Tiny = 26, Small, Medium, Large, Huge, Gargantuan,
    Artillery = 32, Brute, Controller, Defender, Elite, Leader, Lurker, Minion, Skirmisher,
    Soldier, Solo, Striker,
    Hazard = 44, Trap, Blaster, Warder, Object, Obstacle, Terrain,
    LowLight = 51, Darkvision, Truesight, AllRound, Blindsight, Tremorsense,
    Portrait = 57, Level, Xp, Hp, BloodiedAfterHp, Initiative, Ac, Fortitude, Reflex, Will,
    Senses, Perception, Speed, Action, Resist, Immune, Detect, Regeneration, Vulnerable,
    Bloodied, Saving, Vision, Points, Throws,
    Alignment = 81, Languages, Skills, Str, Dex, Wis, Con, Int, Cha, Equipment, Description,
    Published, Monster,
    Acrobatics = 94, Arcana, Athletics, Bluff, Diplomacy, Dungeoneering, Endurance, Heal,
    History, Insight, Intimidate, Nature, Religion, Stealth, Streetwise, Thievery,
    MeleeBasicIcon = 110, MeleeIcon, RangedBasicIcon, RangedIcon, AreaBasicIcon, AreaIcon,
    CloseBasicIcon, CloseIcon, AuraBasicIcon, AuraIcon, MeleeOrRangedIcon,
    Attack = 122, Ranged, Hit, Effect, Miss, Trigger, Secondary, Prerequisite, Requirements,
    Requirement, Requires, Disable, Evade, Target, Special, Targets, Trample, Aftereffect,
    Success, Failure,
    AtWill = 142, Recharge, Rchg, Encounter, TwoPerEncounter, Aura,
    Fear = 148, Zone, Necrotic, Teleportation, Cold, Gaze, Fire, Poison, Radiant, Polymorph,
    Acid, Lightning, Thunder, Weapon, Psychic, Illusion, Moun, Healing,
    Traits = 166, Standard, Std, Move, Minor, Free, Other, Triggered, Countermeasures,
    Immediate, Imm, Interrupt, Reaction, Reac, Opportunity, Actions, Powers,
    Melee = 183, Close, Area, Blast, Burst, Reach,
    Dc = 189, Creature, Character, If, Or, Of, To, The,
    Crossbow = 197, Longbow, Shortbow, Sling, Blowgun, Bola, Greatbow, Shuriken, Boomerang,
    // A usage word (isUsage), but not among those that carry a line ending in a bullet on to
    // the next line (isUsageOrPowerKeyword).
    Daily = 206,
};

inline bool isSize(int id) { return id >= Tiny && id <= Gargantuan; }
inline bool isRole(int id) { return id >= Artillery && id <= Striker; }
// Terrain is a kind only where a creature type stands.
inline bool isTrapKind(int id) { return id >= Hazard && id <= Obstacle; }
inline bool isSense(int id) { return id >= LowLight && id <= Tremorsense; }
inline bool isHeaderWord(int id) { return id >= Tiny && id <= Saving; }
inline bool isFooterWord(int id) { return id >= Alignment && id <= Monster; }
inline bool isSkill(int id) { return id >= Acrobatics && id <= Thievery; }
inline bool isSkillOrPerception(int id) { return isSkill(id) || id == Perception; }
// The attack icon letters and ">".
inline bool isIcon(int id) { return id >= MeleeBasicIcon && id <= StatBlockToken::GreaterThan; }
inline bool isLabel(int id) { return id >= Attack && id <= Aftereffect; }
inline bool isUsage(int id) { return (id >= AtWill && id <= Aura) || id == Daily; }
inline bool isUsageOrPowerKeyword(int id) { return id >= AtWill && id <= Healing; }
inline bool isRangeWord(int id) { return id >= Melee && id <= Reach; }
inline bool isRangedWeapon(int id) { return id >= Crossbow && id <= Boomerang; }

// The id of the word as written or, failing that, in lower case; 0 for no keyword.
int idOf(const QString &word);

} // namespace StatBlockKeyword
