#include "model/monsters.h"

#include "datafiles/libraryfolder.h"
#include "librarycache/librarycache.h"
#include "model/creature.h"
#include "records/textpool.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString FolderName = QStringLiteral("Monsters");

CreatureKeyRef templateKey(const Creature *creature)
{
    return {&creature->data().group, &CreatureIndex::noId()};
}

CreatureKeyRef instanceKey(const Creature *creature)
{
    return {&creature->data().group, &creature->name()};
}

// The code unit at the index as QString::compare(..., Qt::CaseInsensitive) puts it in its place:
// the case-folded code point (a low surrogate after a high one as their pair's).
char32_t foldedAt(QStringView text, qsizetype i)
{
    char32_t code = text[i].unicode();
    if (code < 0x80)
        return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
    if (QChar::isLowSurrogate(code) && i > 0 && text[i - 1].isHighSurrogate())
        code = QChar::surrogateToUcs4(text[i - 1].unicode(), char16_t(code));
    return QChar::toCaseFolded(code);
}

// A key whose plain order is that of QString::compare(..., Qt::CaseInsensitive). Folded once per
// name, the names of a library sort without folding them again at every comparison.
std::u32string caseInsensitiveKey(QStringView text)
{
    std::u32string key(size_t(text.size()), U'\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        key[size_t(i)] = foldedAt(text, i);
    return key;
}

// The order of the keys, folding no more of the names than tells them apart.
bool foldedBefore(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char32_t left = foldedAt(a, i);
        const char32_t right = foldedAt(b, i);
        if (left != right)
            return left < right;
    }
    return a.size() < b.size();
}

// The value of an identifier of one or two digits spelled as a number is, without a leading
// zero, so that the number spells it back; -1 for any other text.
int smallNumber(const QString &id)
{
    if (id.isEmpty() || id.size() > 2 || (id.size() == 2 && id.front() == u'0'))
        return -1;
    int number = 0;
    for (const QChar c : id) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// A creature made from a name found in the log: it carries no edits the log does not know of.
void markAsLogged(Creature *creature)
{
    creature->reset();
    creature->vitality().applyLogged();
    creature->setLoggedName(creature->name());
}

} // namespace

// Names are looked up among the characters before the monsters (findCreatureByName): a new
// monster never takes a name over that was found before, so filing one leaves the answers
// remembered standing. Filling a large folder or creating the instances of each encounter in a
// replay then keeps them.
Monsters::Monsters(QObject *parent)
    : QObject(parent),
      m_counters(std::make_unique<ChangeCounts>()),
      m_templateIndex(templateKey, CreatureIndex::Filings::NotCounted),
      m_instanceIndex(instanceKey, CreatureIndex::Filings::NotCounted)
{
}

Monsters::~Monsters()
{
    deleteAll();
}

Creature *Monsters::at(int index) const
{
    return index >= 0 && index < count() ? m_templates.at(index) : nullptr;
}

int Monsters::indexOf(const Creature *creature) const
{
    return int(m_templates.indexOf(const_cast<Creature *>(creature)));
}

// After the templates of an equal name, so that equal names keep the order they came in. A
// folder's files mostly come in name order, so the end is tried first.
Creature *Monsters::add(std::unique_ptr<Creature> creature)
{
    Creature *filed = creature.release();
    filed->setChangeCounts(m_counters.get());
    const auto before = [](const Creature *a, const Creature *b) {
        return QString::compare(a->data().group, b->data().group, Qt::CaseInsensitive) < 0;
    };
    const auto place = m_templates.isEmpty() || !before(filed, m_templates.constLast())
        ? m_templates.cend()
        : std::upper_bound(m_templates.cbegin(), m_templates.cend(), filed, before);
    fileTemplate(int(place - m_templates.cbegin()), filed);
    return filed;
}

void Monsters::fileTemplate(int index, Creature *creature)
{
    m_templates.insert(index, creature);
    m_templateIndex.insert(creature);
    creature->setLibrary(&m_templateUpdates);
}

// A stable sort leaves equal names in the order they came, as add() does. A folder's files mostly
// come in name order: that is seen comparing neighbours, each as far as they differ.
void Monsters::sortTemplates()
{
    const auto before = [](const Creature *a, const Creature *b) {
        return foldedBefore(a->data().group, b->data().group);
    };
    if (std::is_sorted(m_templates.cbegin(), m_templates.cend(), before))
        return;
    std::vector<std::u32string> keys;
    keys.reserve(size_t(count()));
    for (const Creature *creature : std::as_const(m_templates))
        keys.push_back(caseInsensitiveKey(creature->data().group));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    QList<Creature *> sorted;
    sorted.reserve(count());
    for (int index : order)
        sorted.append(m_templates.at(index));
    m_templates = std::move(sorted);
}

void Monsters::removeAt(int index)
{
    takeAt(index);
}

std::unique_ptr<Creature> Monsters::takeAt(int index)
{
    Creature *creature = at(index);
    if (!creature)
        return nullptr;
    m_templates.removeAt(index);
    m_templateIndex.remove(creature);
    creature->setLibrary(nullptr);
    creature->setChangeCounts(nullptr);
    return std::unique_ptr<Creature>(creature);
}

Creature *Monsters::findByName(const QString &name) const
{
    return m_templateIndex.find({name, {}});
}

Creature *Monsters::findByFileName(const QString &fileName) const
{
    for (Creature *creature : m_templates) {
        if (!creature->isDeleted()
            && QString::compare(creature->fileName(), fileName, Qt::CaseInsensitive) == 0)
            return creature;
    }
    return nullptr;
}

int Monsters::insertPosition(const QString &name, int skipIndex) const
{
    for (int index = 0; index < count(); ++index) {
        if (index != skipIndex
            && QString::compare(m_templates.at(index)->data().group, name, Qt::CaseInsensitive) >= 0)
            return index;
    }
    return count();
}

QString Monsters::newMonsterName() const
{
    QString name = tr("New Monster");
    for (int n = 1; findByName(name); ++n)
        name = tr("New Monster %1").arg(n);
    return name;
}

// The template's name is hashed once: an instance's key hashes as its template's with the
// identifier added.
Creature *Monsters::findOrCreate(QString &templateName, const QString &id, bool create)
{
    size_t templateHash = 0;
    Creature *monsterTemplate = findOrCreateTemplate(templateName, templateHash);
    templateName = monsterTemplate->data().group;
    return findOrCreateInstance(monsterTemplate, templateHash, id, create);
}

Creature *Monsters::findOrCreateTemplate(const QString &templateName, size_t &keyHash)
{
    keyHash = CreatureIndex::hashOf({templateName, {}});
    if (Creature *monsterTemplate = m_templateIndex.find({templateName, {}}, keyHash))
        return monsterTemplate;
    auto placeholder = std::make_unique<Creature>();
    placeholder->initNewMonster(QString(templateName.constData(), templateName.size()));
    placeholder->setMissing(true);
    markAsLogged(placeholder.get());
    Creature *monsterTemplate = add(std::move(placeholder));
    keyHash = CreatureIndex::hashOf({monsterTemplate->data().group, {}});
    return monsterTemplate;
}

Creature *Monsters::findOrCreateInstance(Creature *monsterTemplate, size_t keyHash,
                                         const QString &id, bool create)
{
    const size_t instanceHash = CreatureIndex::withId(keyHash, id);
    if (Creature *instance = m_instanceIndex.find({monsterTemplate->data().group, id}, instanceHash))
        return instance;
    if (!create)
        return nullptr;
    // A monster's text holds nothing of its identifier, so the instance takes its template's text
    // as it stands, rendered once for the template, and shares the rest until either changes.
    auto instance = std::make_unique<Creature>();
    instance->shareData(*monsterTemplate, instanceId(id));
    instance->updateModified();
    markAsLogged(instance.get());
    fileInstance(instance.get(), instanceHash);
    return instance.release();
}

QString Monsters::instanceId(const QString &id)
{
    if (const int number = smallNumber(id); number >= 0) {
        if (number >= m_numberIds.size())
            m_numberIds.resize(number + 1);
        QString &kept = m_numberIds[number];
        if (kept.isNull())
            kept = QString(id.constData(), id.size());
        return kept;
    }
    const auto kept = m_instanceIds.constFind(id);
    if (kept != m_instanceIds.cend())
        return *kept;
    return *m_instanceIds.insert(QString(id.constData(), id.size()));
}

void Monsters::fileInstance(Creature *creature)
{
    fileInstance(creature, CreatureIndex::hashOf(instanceKey(creature).key()));
}

void Monsters::fileInstance(Creature *creature, size_t hash)
{
    m_instances.append(creature);
    m_instanceIndex.insert(creature, hash);
    creature->setLibrary(&m_instanceUpdates);
}

void Monsters::removeInstance(Creature *creature)
{
    if (!m_instances.removeOne(creature))
        return;
    m_instanceIndex.remove(creature);
    delete creature;
}

void Monsters::detachInstance(Creature *creature)
{
    if (!m_instances.removeOne(creature))
        return;
    m_instanceIndex.remove(creature);
    creature->setLibrary(nullptr);
    m_detached.append(creature);
}

void Monsters::restoreInstance(Creature *creature)
{
    if (m_detached.removeOne(creature))
        fileInstance(creature);
}

void Monsters::clearInstances()
{
    m_instanceIndex.clear();
    qDeleteAll(std::exchange(m_instances, {}));
    qDeleteAll(std::exchange(m_detached, {}));
    m_instanceIds.clear();
    m_numberIds.clear();
    emit doTemplatesUpdated();
}

// The creatures point at the counters, so they go first.
void Monsters::deleteAll()
{
    m_templateIndex.clear();
    m_instanceIndex.clear();
    qDeleteAll(std::exchange(m_instances, {}));
    qDeleteAll(std::exchange(m_detached, {}));
    m_instanceIds.clear();
    m_numberIds.clear();
    qDeleteAll(std::exchange(m_templates, {}));
    m_counters = std::make_unique<ChangeCounts>();
}

void Monsters::clear()
{
    deleteAll();
    emit doTemplatesUpdated();
}

void Monsters::takeOver(Monsters *other)
{
    deleteAll();
    m_counters = std::exchange(other->m_counters, std::make_unique<ChangeCounts>());
    other->m_templateIndex.clear();
    other->m_instanceIndex.clear();
    const QList<Creature *> templates = std::exchange(other->m_templates, {});
    for (Creature *creature : templates)
        fileTemplate(count(), creature);
    const QList<Creature *> instances = std::exchange(other->m_instances, {});
    for (Creature *creature : instances)
        fileInstance(creature);
    m_detached = std::exchange(other->m_detached, {});
    m_instanceIds = std::exchange(other->m_instanceIds, {});
    m_numberIds = std::exchange(other->m_numberIds, {});
    emit doTemplatesUpdated();
}

int Monsters::fileCount(const QString &dataFolder)
{
    return LibraryFolder(dataFolder, FolderName).count();
}

std::unique_ptr<Creature> Monsters::loadFile(const QString &fileName, const QString &dataFolder)
{
    auto creature = std::make_unique<Creature>();
    if (!creature->loadFile(fileName, true, dataFolder, this, nullptr))
        return nullptr;
    return creature;
}

std::unique_ptr<CreatureLibraryRead> Monsters::startLoad(const QString &dataFolder, QThreadPool &pool)
{
    return CreatureLibraryRead::start(dataFolder, LibraryCache::Library::Monsters, FolderName, pool);
}

FolderAnswer Monsters::load(const QString &dataFolder, const QString &displayFolder,
                            LoadProgress *progress, std::unique_ptr<CreatureLibraryRead> started)
{
    clear();
    const LibraryFolder::Texts texts{
        tr("Loading monsters..."),
        tr("Directory not Found"),
        tr("Directory <b>Monsters</b> not found in %1."),
        tr("Create"),
        tr("No Monsters Found"),
        tr("No monsters could be loaded from <b>Monsters</b> directory in %1."),
        tr("Continue"),
    };
    if (!started)
        started = std::make_unique<CreatureLibraryRead>(dataFolder, LibraryCache::Library::Monsters);
    LibraryCache &cache = started->cache;
    cache.countFromHere();
    const ReadEntry read = started->reader();
    // One copy of each text the files repeat, for the whole library.
    TextPool shared;
    // Filed at the end as they come and sorted once: a name is found through the index while
    // the load lasts, and no one asks for the order before it is through.
    const auto file = [this, &shared, &cache](const QString &fileName,
                                              std::unique_ptr<LibraryEntryRead> read) {
        cache.keep(read.get());
        if (!read)
            return false;
        auto creature = std::make_unique<Creature>();
        creature->takeLibraryFile(std::move(read), fileName, this, nullptr, &shared);
        creature->setChangeCounts(m_counters.get());
        fileTemplate(count(), creature.release());
        return true;
    };
    const FolderAnswer answer =
        LibraryFolder(dataFolder, FolderName)
            .load(texts, displayFolder, progress, read, file, std::move(started->started));
    sortTemplates();
    // A load given up on kept only some of the folder's creatures.
    if (answer == FolderAnswer::GoOn)
        cache.save();
    return answer;
}
