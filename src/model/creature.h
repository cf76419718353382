#pragma once

#include "core/objecttracker.h"
#include "model/creatureindex.h"
#include "model/creaturerecords.h"
#include "model/creaturetext.h"
#include "model/effect.h"
#include "records/creaturedata.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSharedData>
#include <QString>

#include <functional>
#include <memory>

class Characters;
class CreatureLibrary;
class LibraryCache;
class LibraryEntryRead;
class Monsters;
class TextPool;

// One combatant: a monster (or trap) or a player character. It keeps its stored stats, the values
// that change in play, tentative changes that an open dialog previews, and the copies of the
// values that the history log last recorded, against which direct edits are found.
//
// Every change that the windows show is announced with doCreatureUpdated(); both signals go out
// through the SwitchBoard as well, so windows never connect to single creatures. A creature
// emits the board's signals itself rather than connecting to them: a library of thousands would
// otherwise carry two connections for each.
class Creature : public QObject
{
    Q_OBJECT

public:
    explicit Creature(QObject *parent = nullptr);
    ~Creature() override;

    // Stored stats and changing values as records. The stats are read in place; the name, text
    // and powers beside them (name(), text(), powers()).
    const CreatureStats &data() const { return m_stats->stats; }
    const QString &name() const { return m_name; }
    // The creature's source with its key=value section, as a file would hold it. Kept as UTF-8,
    // half the size for the mostly ASCII text of a library, and read far less often than kept.
    QString text() const { return QString::fromUtf8(m_text); }
    // Name, stats, text and powers together, as a copy to edit and set again.
    CreatureData dataCopy() const { return {data(), m_name, text(), m_powers}; }
    void setData(const CreatureData &data);
    void setData(CreatureData &&data);
    void copyFrom(const Creature &other);
    // Takes the other's stats and powers under a name of its own, sharing them until either
    // creature changes them: how a monster's instances keep their template's.
    void shareData(const Creature &other, const QString &name);
    const CreatureState &state() const { return m_state; }
    void setState(const CreatureState &state);
    // What a reset renews besides hit points, surges and action points.
    enum class ResetPart { Effects = 0x1, PowerUses = 0x2 };
    Q_DECLARE_FLAGS(ResetParts, ResetPart)
    // Back to the start of a fresh day.
    void reset(ResetParts parts = {});
    CreatureVitality vitality() const;
    CreatureVitality loggedVitality() const;
    void setLoggedVitality(int initiativeBonus, int maxHitPoints, int hitPoints, int healingSurges,
                           int surgesLeft, int surgeValue, int actionPoints, int actionPointsLeft);
    void setVitality(const CreatureVitality &vitality);
    CreatureItem creatureItem() const;

    // Damage, healing and resources, as the events apply them; each updates the logged copy of
    // the value it changes.
    void takeDamage(int amount, Creature *attacker);
    // The name by which the players knew whoever struck the blow that damagedBy names, as they
    // knew it at that blow, alias and all: the short form of the name they were shown, empty when
    // it was hidden from them. A replay strikes the blow again, and so names it again. Empty too
    // once the state was put back to an earlier blow.
    QString attackerNameForPlayers() const;
    void heal(int hitPoints, int surgesUsed);
    void shortRest(int hitPoints, int surgesUsed, bool addActionPoint);
    void setTempHP(int value);
    void gainActionPoints(int n);
    void spendActionPoints(int n);
    void setFailedDeathSaves(int count);
    void setStable(bool stable);
    void setSecondWindUsed(bool used);

    // Direct edits; Creature::loggedVitality() keeps what the log knows until they are recorded.
    void setHP(int hitPoints);
    void setSurgesLeft(int surgesLeft);
    void setActionPointsLeft(int actionPointsLeft);

    bool isDead(bool ignorePreview) const;
    bool isDying() const;
    bool isBloodied() const;
    int bloodiedValue() const;
    int healthPercent() const;
    // The coarse value the players see: a monster is unhurt, hurt, bloodied or down.
    int shownHealthPercent() const;
    bool needsReset() const;

    // Tentative changes, already included in the current values while they are shown.
    void setPreview(int hitPoints, int temporaryHitPoints, int surges);
    void setActionPointPreview(int actionPoints);
    void clearPreview();
    int hitPointsAfter(int change);
    int hitPointPreview() const { return seldom().hitPointPreview; }
    int temporaryHitPointPreview() const { return seldom().temporaryHitPointPreview; }
    int surgePreview() const { return seldom().surgePreview; }
    int actionPointPreview() const { return seldom().actionPointPreview; }

    // Initiative.
    void setInitiativeRoll(int roll);
    void setInitiativeRandom(int random);
    void setInitiative(const CreatureItem &item);
    int initiativeRoll() const { return m_initiativeRoll; }
    int initiativeRandom() const { return m_initiativeRandom; }
    int initiativeBonus(bool zeroIfUnset) const;

    // Turn and presentation flags.
    void setTurnCount(int count);
    void setTakenPart(bool takenPart);
    void setMissing(bool missing);
    void setDelayed(bool delayed);
    void setReadied(bool readied);
    void setHidden(bool hidden);
    void setAlias(const QString &alias);
    void setUseAlias(bool useAlias);
    bool takenPart() const { return m_takenPart; }
    bool hidden() const { return m_hidden; }
    QString alias() const { return seldom().alias; }
    bool useAlias() const { return m_useAlias; }

    void resetAfterEncounter();
    // Records the death of a dead creature: it leaves the order, the encounter stops when no one
    // is left, and the turn passes on when it was this creature's, unless noAdvance is set.
    void checkDeath(bool noAdvance);
    // Hands the creature back to its library; a monster instance is deleted by it.
    void removeFromLibrary();
    // Announces a change: on the SwitchBoard, to the library that files the creature, and with
    // doCreatureUpdated(), in that order. Within a CreatureUpdateScope only the library hears of
    // it at once; the rest waits for the scope's end.
    void notifyUpdated();

    // Names.
    QString displayName() const;
    // Whether the text is displayName(), told without building it.
    bool hasDisplayName(QStringView text) const;
    QString playerName() const;
    // For the players nothing names a creature hidden from them: the result is then empty.
    QString historyName(bool forPlayers) const;
    // Hidden by the game master, or a trap: the players learn nothing of it.
    bool isHiddenFromPlayers() const;
    void makeUniqueName(CreatureData &data, bool isMonster, Monsters *monsters,
                        Characters *characters) const;
    bool isInvalid() const;

    // What the windows show of the creature. Each hands over to CreatureText
    // (model/creaturetext.h), which renders the texts and says what they hold.
    static QString bonusText(int value);
    QString perceptionText() const;
    QString initiativeBonusText() const;
    QString strengthHtml() const;
    QString dexterityHtml() const;
    QString wisdomHtml() const;
    QString constitutionHtml() const;
    QString intelligenceHtml() const;
    QString charismaHtml() const;
    QString languagesHtml() const;
    QString alignmentHtml() const;
    QString detectHtml() const;
    QString skillsHtml() const;
    QString descriptionHtml() const;
    QString equipmentHtml() const;
    QString sensesHtml() const;
    QString perceptionHtml() const;
    QString defensesHtml(bool compact) const;
    QString resistancesHtml(bool withRegeneration, bool withEffects) const;
    QString hitPointsHtml(bool templateView) const;
    QString savingThrowsHtml(bool templateView, int *bonus, bool *isText) const;
    QString actionsHtml(bool templateView) const;
    QString speedHtml(bool templateView) const;
    QString initiativeText(bool templateView, InitiativeForm form) const;
    QString levelText() const;
    QString typeText() const;
    QString levelRaceClassText() const;
    QString healthStateText() const;
    QString statusText(StatusOptions options = {}) const;
    QString hitPointsText() const;
    QString playerHealthHtml(bool showDamageAndHeals) const;

    // Library bookkeeping.
    void setName(const QString &name);
    void initNewCharacter(const QString &name);
    void setLoggedName(const QString &name) { m_loggedName = name; }
    void setSavedText(const QString &text) { editStoredFile().savedText = text.toUtf8(); }
    void setFileName(const QString &fileName) { editStoredFile().name = fileName; }
    void setChangeCounts(ChangeCounts *counts) { m_changeCounts = counts; }
    // The library that files the creature, or null once it is taken out.
    void setLibrary(CreatureLibrary *library) { m_library = library; }
    // The key the library's index files the creature under (model/creatureindex.h).
    const CreatureKey &filedKey() const { return m_filedKey; }
    void setFiledKey(CreatureKey key) { m_filedKey = std::move(key); }
    void setNew(bool isNew);
    void setModified(bool isModified);
    void setDeleted(bool isDeleted);
    void updateModified();
    // Records the direct edits of a character that takes or took part in the encounter: a new
    // name as a rename event, then changed vitality values as one vitality event. Without a
    // stream the history's own is used. False when the log refused an event; a stream that was
    // passed is then closed.
    bool commitEdits(ObjectStream *log);
    QString loggedName() const { return m_loggedName; }
    QString savedText() const { return QString::fromUtf8(storedFile().savedText); }
    QString fileName() const { return storedFile().name; }
    bool isNew() const { return m_isNew; }
    bool isModified() const { return m_isModified; }
    bool isDeleted() const { return m_isDeleted; }
    QPixmap portrait() const { return data().portrait; }
    QString extraText() const { return data().footer; }

    // Creature files (creaturefiles/creaturefile.cpp). Loading fills the creature from a file of
    // its library folder; saving names a new creature's file and writes its text.
    bool loadFile(const QString &fileName, bool isMonster, const QString &dataFolder,
                  Monsters *monsters, Characters *characters);
    // Loading in two steps, so that a library reads its files on several threads. The read
    // looks at no library and touches nothing another file's read touches: it runs on any
    // thread, and is null for a file that loading skips or cannot read. Taking it makes the name
    // unique among the library's, on the library's thread; with a pool, the texts it keeps are
    // shared with the equal ones of the other files taken through that pool.
    // With a cache, a file whose bytes it knows is not parsed again.
    static std::unique_ptr<LibraryEntryRead> readLibraryFile(const QString &fileName,
                                                             bool isMonster,
                                                             const QString &dataFolder,
                                                             const LibraryCache *cache = nullptr);
    void takeLibraryFile(std::unique_ptr<LibraryEntryRead> read, const QString &fileName,
                         Monsters *monsters, Characters *characters, TextPool *texts = nullptr);
    void initNewMonster(const QString &name);
    // Drops the unsaved changes: a modified creature is read again from its saved text.
    void revert();
    // Reads the outside file at the path again; with merge, what the user set by hand stays.
    // False, with nothing changed, when the file cannot be read.
    bool refreshFromLinkedFile(const QString &path, bool merge);
    // Refreshes a linked creature and saves it when it had no unsaved changes before.
    void autoImport();
    bool save();
    bool deleteFile();
    // Whether the text is that of the outside file with this creature's section in it.
    bool matchesFile(const QString &path) const;
    // A power change from the power dialogs is saved at once when the creature had no other
    // unsaved change; noSave keeps it unsaved. When that save fails the user is told and the
    // creature is left as it was: false.
    bool setPowerAndSave(const QString &name, const CreaturePower &power, bool noSave);
    bool deletePower(const QString &name);

    // The given text with the creature's own key=value section, written from its current
    // fields, in place of the section the text held; the section alone with sectionOnly.
    QString textWithSection(const QString &text, bool sectionOnly) const;
    QString renderText(bool sectionOnly) const;
    void refreshText();

    // One-field edits of the stored stats, as the editors make them: each re-renders the text
    // and announces the change; the editor asks for updateModified() afterwards. An ability's
    // modifier is derived from the new score from then on.
    void setStrength(int score);
    void setDexterity(int score);
    void setWisdom(int score);
    void setConstitution(int score);
    void setIntelligence(int score);
    void setCharisma(int score);
    void setArmourClass(int value);
    void setFortitude(int value);
    void setReflex(int value);
    void setWill(int value);
    void setPerception(int value);
    void setInsight(int value);
    void setLevel(int level);
    void setHitPoints(int maxHitPoints);
    void setSurgeValue(int surgeValue);
    void setHealingSurges(int healingSurges);
    void setActionPoints(int actionPoints);
    void setInitiativeBonus(int bonus);
    void setSpeed(const QString &speed);
    void setLanguages(const QString &languages);
    void setAlignment(const QString &alignment);
    void setClass(const QString &className);
    void setRace(const QString &race);
    void setRole(const QString &role);
    void setImportPath(const QString &path);
    // The name inside the data folder's "Portraits"; the image is loaded from there.
    void setPortrait(const QString &fileName);
    // Quietly only the flag changes: no re-render, no signal.
    void setLinked(bool linked, bool quiet);

    // Powers.
    PowerList &powers() { return m_powers; }
    const PowerList &powers() const { return m_powers; }
    void setPower(const QString &name, const CreaturePower &power);
    void removePower(const QString &name);

    // Conditions and effects on the creature; the events that add them own them. Every change
    // of the list emits doCreatureEffectsChanged(), then doCreatureUpdated(); the grouped rows
    // follow it.
    const QList<Effect *> &effects() const { return m_effects; }
    void addEffect(Effect *effect);
    void insertEffect(int index, Effect *effect);
    // The position the effect's last occurrence had, or -1 when it was not in the list.
    int removeEffect(Effect *effect);
    void removeEffectsWithId(int groupId);
    void sortEffects();
    int effectCount() const { return int(m_effects.size()); }
    // Null out of range.
    Effect *effectAt(int index) const;
    // Searched from the end; -1 when absent.
    int indexOfEffect(const Effect *effect) const;
    QString effectText(int index) const;
    // The effects' names in list order.
    QString effectsText() const;
    QString playerEffectsText() const;
    int effectEntryCount() const;
    // Null out of range.
    const EffectEntry *effectEntryAt(int index) const;
    QString effectEntryText(int index) const;
    bool isEffectEntryGroupMember(int index) const;
    // Adds every effect's modifiers to the record.
    void addDefenseModifiers(StatModifiers &modifiers) const;

    // The scans of the turn flow. The ones that end effects record each ending as an event, and
    // do nothing without a history log.
    void applyOngoingDamage();
    void applyRegeneration();
    void startOfTurn(Creature *turnCreature);
    // Appends the single and heading rows whose effects end as turnCreature's turn ends (with
    // onlyGood, only those that turnCreature would have the target keep); records nothing.
    void effectEntriesEndingAtEndOfTurn(QList<EffectEntry> &entries, const Creature *turnCreature,
                                        bool onlyGood) const;
    void endOfEncounter();

    // Whether a power group of the creature panel is closed, by its action code: closed for a
    // character and open for a monster until toggled.
    bool sectionFlag(int key) const;
    bool powerSectionFlag(const CreaturePower &power) const;
    void toggleSectionFlag(int key);

signals:
    void doCreatureUpdated(Creature *creature);
    void doCreatureEffectsChanged(Creature *creature);

private:
    friend class CreatureUpdateScope;
    // What a creature waits to announce among those a CreatureUpdateScope holds back.
    enum class Held : unsigned char { Nothing, Update, UpdateAndEffects };
    void announceHeldUpdate(Held held);
    // notifyUpdated() for a change that leaves the names alone: of the state, the initiative or
    // the turn and presentation flags.
    void notifyValuesChanged();
    void holdUpdate();
    struct Blows;
    Blows &editBlows();
    const QString &nameAsAttacker();
    void notifyEffectsChanged();
    void moveHitPoints(int change);
    void setAbility(AbilityScore &ability, int score);
    void updateFlagCount(bool &flag, bool value, int ChangeCounts::*count);
    bool changePowersAndSave(const std::function<void()> &change, bool saveAllowed);
    const QList<EffectEntry> &effectEntries() const;
    // The stats to change in place: stats still shared with another creature are copied first.
    CreatureStats &editData();
    // Encoding sets room aside for the longest outcome, three times the length: given back.
    void keepText(const QString &text)
    {
        m_text = text.toUtf8();
        m_text.squeeze();
    }

    struct SharedStats : QSharedData
    {
        CreatureStats stats;
    };
    // What few creatures ever hold: an alias, the power groups toggled open or closed, a change
    // an open dialog previews. Made when first set, so that the thousands of monster instances a
    // long history makes go without.
    struct SeldomSet
    {
        QString alias;
        QMap<int, bool> sectionFlags;
        int hitPointPreview = 0;
        // A preview crossing 0 hit points follows the stable rule; taking it back restores the
        // flag, so that a stabilised dying character stays stable.
        bool stableBeforePreview = true;
        int temporaryHitPointPreview = 0;
        int surgePreview = 0;
        int actionPointPreview = 0;
    };
    const SeldomSet &seldom() const
    {
        static const SeldomSet none;
        return m_seldom ? *m_seldom : none;
    }
    SeldomSet &editSeldom();
    // The file a library creature is kept in and its text as last saved there, made when first
    // set: a monster instance has neither.
    struct StoredFile
    {
        QString name;
        // UTF-8, as the text; the two share their bytes while the text is as saved.
        QByteArray savedText;
    };
    const StoredFile &storedFile() const
    {
        static const StoredFile none;
        return m_file ? *m_file : none;
    }
    StoredFile &editStoredFile();
    // The text as it stands is the saved one.
    void keepSavedText() { editStoredFile().savedText = m_text; }

    QExplicitlySharedDataPointer<const SharedStats> m_stats;
    QString m_name;
    QByteArray m_text;
    PowerList m_powers;
    CreatureState m_state;

    ChangeCounts *m_changeCounts = nullptr;
    CreatureLibrary *m_library = nullptr;
    CreatureKey m_filedKey;
    QString m_loggedName;

    int m_loggedMaxHitPoints = 0;
    int m_loggedSurgeValue = 0;
    int m_loggedHealingSurges = 0;
    int m_loggedInitiativeBonus = 0;
    int m_loggedActionPoints = 0;

    int m_initiativeRoll = 0;
    int m_initiativeRandom = 0;

    // The flags side by side, where they take the least room.
    bool m_hidden = false;
    bool m_takenPart = false;
    bool m_useAlias = false;
    bool m_isNew = false;
    bool m_isModified = false;
    bool m_isDeleted = false;
    // Whether, and with what, the creature waits among the announcements held back.
    Held m_held = Held::Nothing;
    mutable bool m_effectEntriesStale = false;

    std::unique_ptr<SeldomSet> m_seldom;
    std::unique_ptr<StoredFile> m_file;
    QList<Effect *> m_effects;
    // The grouped rows, once a window asked for them.
    mutable std::unique_ptr<QList<EffectEntry>> m_effectEntries;
    // What the blows the creature struck and took leave beside its state, made at its first:
    // most library creatures never strike or take one.
    std::unique_ptr<Blows> m_blows;

    TrackerSlot trackerSlot{__FILE__, __LINE__};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Creature::ResetParts)

// Holds back the creatures' change announcements while it lives, so that a change made of many
// small ones (an event applied) reaches the windows once per creature, with the creature whole:
// when the outermost scope ends, on every way out of it, each creature changed meanwhile
// announces one change, in the order of their first changes, after one of its effects when they
// changed. The library that files a creature still hears at once of each change that may rename
// it, so that look-ups by name within the scope stay right; changes that leave the names alone
// (damage, healing, resources, effects, initiative, flags) wait like the rest.
class CreatureUpdateScope
{
public:
    CreatureUpdateScope();
    ~CreatureUpdateScope();
    Q_DISABLE_COPY_MOVE(CreatureUpdateScope)
};
