#include "librarycache/librarycache.h"

#include "core/diagnostics.h"
#include "core/linksafety.h"
#include "core/readlimit.h"
#include "librarycache/creaturerecord.h"
#include "librarycache/littleendian.h"
#include "records/textpool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_LINUX
#include <elf.h>
#include <link.h>
#endif

namespace {

// The cache file: the magic, the format, the library, the build that wrote it and the canonical
// path of the data folder; the count of records, an index of their keys (ascending) with each
// record's place among the records and a check of its bytes; the records. Numbers are 32-bit
// little-endian (the check 64-bit), texts their length and UTF-8 bytes. A change to the layout
// of the file or of any record counts the format up.
constexpr char Magic[8] = {'S', 'K', 'M', 'L', 'I', 'B', 'C', '\n'};
constexpr qint32 Format = 1;
// Far beyond what a library of the largest folders gives (about 1 KB a creature): a file larger
// than that is none of ours.
constexpr qint64 MaxCacheFileSize = 256 * 1024 * 1024;
constexpr qsizetype IndexEntrySize =
    qsizetype(sizeof(LibraryCacheKey) + 2 * sizeof(quint32) + sizeof(quint64));
// The messages the loading thread emitted while a cache counted them. Messages of the readers
// are held until the loading thread takes their entries and emits them there, before it files
// the entry: a change in the count since the previous entry means the entry's read spoke.
thread_local quint64 messagesOnThread = 0;
QtMessageHandler previousHandler = nullptr;
// Loads nest (from the events a progress dialog lets through): the handler is installed once,
// by the outermost cache, and taken out by it.
int countingDepth = 0;

void countMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    ++messagesOnThread;
    previousHandler(type, context, text);
}

#ifdef Q_OS_LINUX
// The GNU build ID note of the program itself, the first object the loader lists.
int findBuildId(dl_phdr_info *info, size_t, void *data)
{
    auto &id = *static_cast<QByteArray *>(data);
    for (int i = 0; i < info->dlpi_phnum && id.isEmpty(); ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        const char *note = reinterpret_cast<const char *>(info->dlpi_addr + segment.p_vaddr);
        const char *end = note + segment.p_memsz;
        while (note + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) header;
            std::memcpy(&header, note, sizeof header);
            const char *name = note + sizeof header;
            const char *descriptor = name + ((header.n_namesz + 3) & ~3u);
            const char *next = descriptor + ((header.n_descsz + 3) & ~3u);
            if (next > end)
                break;
            if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4
                && std::memcmp(name, "GNU", 4) == 0) {
                id = QByteArray(descriptor, qsizetype(header.n_descsz));
                break;
            }
            note = next;
        }
    }
    return 1;
}
#endif

// What tells this build from any other: its build ID, or else the program file's size and time.
QByteArray buildIdentity()
{
    static const QByteArray identity = [] {
        QByteArray id;
#ifdef Q_OS_LINUX
        dl_iterate_phdr(findBuildId, &id);
#endif
        if (!id.isEmpty())
            return "build-id " + id.toHex();
        const QFileInfo program(QCoreApplication::applicationFilePath());
        return "program " + QByteArray::number(program.size()) + ' '
            + QByteArray::number(program.lastModified().toMSecsSinceEpoch());
    }();
    return identity;
}

void putText(QByteArray &bytes, const QByteArray &text)
{
    appendLittleEndian(bytes, quint32(text.size()));
    bytes.append(text);
}

quint32 numberAt(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

QString canonicalFolder(const QString &dataFolder)
{
    return dataFolder.isEmpty() ? QString() : QFileInfo(dataFolder).canonicalFilePath();
}

const char *libraryWord(LibraryCache::Library library)
{
    return library == LibraryCache::Library::Monsters ? "monsters" : "characters";
}

bool keyBefore(const LibraryCacheKey &a, const LibraryCacheKey &b)
{
    return std::memcmp(a.data(), b.data(), a.size()) < 0;
}

} // namespace

void CacheableEntryRead::setRecord(QByteArray record)
{
    m_check = checkOf(record);
    m_record = std::move(record);
}

// A record's check finds a damaged record, which is then parsed as without a cache. Qt's hash of
// a memory block unseeded is the same in every process (a seeded one is not); should another Qt
// compute it otherwise, every record fails its check once and the cache is filled again. The
// key, which must never name another file's creature, is a strong hash.
quint64 CacheableEntryRead::checkOf(QByteArrayView record)
{
    return quint64(qHashBits(record.data(), size_t(record.size()), 0));
}

LibraryCache::LibraryCache(const QString &dataFolder, Library library)
    : m_path(filePath(dataFolder, library)), m_folder(canonicalFolder(dataFolder)),
      m_library(library)
{
    if (countingDepth++ == 0)
        previousHandler = qInstallMessageHandler(countMessage);
    m_messagesSeen = messagesOnThread;
    if (isEnabled())
        read();
    m_powers = std::make_unique<RecordPowers>();
}

LibraryCache::~LibraryCache()
{
    if (--countingDepth == 0)
        qInstallMessageHandler(previousHandler);
}

// Each thread looks its pool up once for every file it reads: a short hold of the lock, next to
// the reading of the file.
TextPool &LibraryCache::textsOfThisThread() const
{
    const std::thread::id thread = std::this_thread::get_id();
    const std::lock_guard<std::mutex> locker(m_textsMutex);
    for (const auto &[owner, pool] : m_texts) {
        if (owner == thread)
            return *pool;
    }
    return *m_texts.emplace_back(thread, std::make_unique<TextPool>()).second;
}

QString LibraryCache::filePath(const QString &dataFolder, Library library)
{
    const QString folder = canonicalFolder(dataFolder);
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || cacheFolder.isEmpty())
        return QString();
    const QByteArray name = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256)
                                .toHex()
                                .left(32);
    return QStringLiteral("%1/%2-%3.cache")
        .arg(cacheFolder, QLatin1String(name), QLatin1String(libraryWord(library)));
}

QByteArray LibraryCache::header() const
{
    QByteArray bytes(Magic, sizeof Magic);
    appendLittleEndian(bytes, quint32(Format));
    appendLittleEndian(bytes, quint32(m_library));
    putText(bytes, buildIdentity());
    putText(bytes, m_folder.toUtf8());
    return bytes;
}

// A missing cache is the first start's; any other that cannot be used is noted and passed over.
// The file is mapped, not copied: the readers touch only the records they restore. The program
// replaces a cache only by renaming a new file over it, so the mapping never sees the file it
// maps shrink.
void LibraryCache::read()
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return;
    const auto passOver = [this](const char *why) {
        writeLogLine(QStringLiteral("The library cache %1 is passed over: %2")
                         .arg(QDir::toNativeSeparators(m_path), QLatin1String(why)));
        m_bytes = QByteArrayView();
        m_entries.clear();
        m_file.reset();
    };
    if (info.isSymLink() || !info.isFile())
        return passOver("it is no plain file");
    m_file = std::make_unique<PlainFile>(m_path);
    if (!m_file->open(QIODevice::ReadOnly))
        return passOver("it cannot be read");
    const qint64 size = m_file->size();
    if (size > MaxCacheFileSize)
        return passOver("it is too large");
    const uchar *mapped = size > 0 ? m_file->map(0, size) : nullptr;
    if (!mapped)
        return passOver("it cannot be read");
    m_bytes = QByteArrayView(reinterpret_cast<const char *>(mapped), qsizetype(size));
    const QByteArray expected = header();
    if (!m_bytes.startsWith(expected))
        return passOver("it was written by another build or for another folder, or is damaged");
    if (!readEntries(m_bytes.sliced(expected.size())))
        return passOver("it is damaged");
}

// The index must be in order and each record within the bytes.
bool LibraryCache::readEntries(QByteArrayView bytes)
{
    if (bytes.size() < qsizetype(sizeof(quint32)))
        return false;
    const quint32 count = numberAt(bytes, 0);
    bytes = bytes.sliced(sizeof(quint32));
    if (count > quint64(bytes.size() / IndexEntrySize))
        return false;
    const QByteArrayView index = bytes.first(qsizetype(count) * IndexEntrySize);
    const QByteArrayView records = bytes.sliced(index.size());
    m_entries.reserve(count);
    for (qsizetype at = 0; at < index.size(); at += IndexEntrySize) {
        Entry entry;
        std::memcpy(entry.key.data(), index.data() + at, entry.key.size());
        const qsizetype place = at + qsizetype(entry.key.size());
        const quint64 offset = numberAt(index, place);
        const quint64 length = numberAt(index, place + qsizetype(sizeof(quint32)));
        entry.check = qFromLittleEndian<quint64>(index.data() + place + 2 * sizeof(quint32));
        if (offset + length > quint64(records.size()))
            return false;
        if (!m_entries.empty() && !keyBefore(m_entries.back().key, entry.key))
            return false;
        entry.record = records.sliced(qsizetype(offset), qsizetype(length));
        m_entries.push_back(entry);
    }
    return true;
}

LibraryCacheKey LibraryCache::keyOf(const QString &fileName, const QByteArray &bytes) const
{
    QCryptographicHash hash(QCryptographicHash::Blake2b_160);
    const quint32 library = qToLittleEndian(quint32(m_library));
    const quint32 nameLength = qToLittleEndian(quint32(fileName.size()));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&library), sizeof library));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&nameLength), sizeof nameLength));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(fileName.utf16()),
                                fileName.size() * qsizetype(sizeof(char16_t))));
    hash.addData(bytes);
    LibraryCacheKey key;
    std::memcpy(key.data(), hash.resultView().data(), key.size());
    return key;
}

const LibraryCache::Entry *LibraryCache::find(const LibraryCacheKey &key) const
{
    const auto found = std::lower_bound(
        m_entries.cbegin(), m_entries.cend(), key,
        [](const Entry &entry, const LibraryCacheKey &wanted) { return keyBefore(entry.key, wanted); });
    return found == m_entries.cend() || found->key != key ? nullptr : &*found;
}

bool LibraryCache::restore(const LibraryCacheKey &key, CreatureData &data, bool &textIsSource,
                           std::vector<size_t> &powerHashes) const
{
    const Entry *entry = find(key);
    return entry && CacheableEntryRead::checkOf(entry->record) == entry->check
        && decodeCreatureRecord(entry->record, data, textIsSource, m_powers.get(), &powerHashes);
}

void LibraryCache::countFromHere()
{
    m_messagesSeen = messagesOnThread;
}

void LibraryCache::keep(const LibraryEntryRead *read)
{
    const bool quiet = messagesOnThread == m_messagesSeen;
    m_messagesSeen = messagesOnThread;
    const auto *entry = dynamic_cast<const CacheableEntryRead *>(read);
    if (!quiet || !entry || !entry->keyed)
        return;
    if (entry->fromCache) {
        const Entry *old = find(entry->cacheKey);
        m_kept.push_back({entry->cacheKey, QByteArray(), old->record, old->check});
    } else if (!entry->record().isEmpty()) {
        Kept kept{entry->cacheKey, entry->record(), QByteArrayView(), entry->check()};
        kept.record = kept.parsed;
        m_kept.push_back(std::move(kept));
        m_keptNew = true;
    }
}

namespace {

int holdingDepth = 0;

} // namespace

std::vector<std::unique_ptr<LibraryCache::Write>> &LibraryCache::heldWrites()
{
    static std::vector<std::unique_ptr<Write>> writes;
    return writes;
}

// Written only when a file was parsed whose creature is kept, or a kept one is no longer in the
// folder: a start that found everything in the cache leaves it as it is.
void LibraryCache::save()
{
    if (!isEnabled() || (!m_keptNew && m_kept.size() == m_entries.size()))
        return;
    auto write = std::make_unique<Write>(
        Write{m_path, header(), std::move(m_file), std::move(m_kept)});
    m_bytes = QByteArrayView();
    m_entries.clear();
    m_kept.clear();
    m_keptNew = false;
    if (holdingDepth == 0)
        return write->run();
    // A later load of the same library knows better.
    std::vector<std::unique_ptr<Write>> &held = heldWrites();
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const auto &each) { return each->path == write->path; }),
               held.end());
    held.push_back(std::move(write));
}

void LibraryCache::holdWrites()
{
    ++holdingDepth;
}

void LibraryCache::releaseWrites()
{
    if (--holdingDepth > 0)
        return;
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), &LibraryCache::writeHeld);
    else
        writeHeld();
}

// Written only while no load holds them: a switch that began since then writes them itself.
void LibraryCache::writeHeld()
{
    if (holdingDepth > 0)
        return;
    const std::vector<std::unique_ptr<Write>> writes = std::move(heldWrites());
    heldWrites().clear();
    for (const std::unique_ptr<Write> &write : writes)
        write->run();
}

void LibraryCache::Write::run()
{
    std::sort(kept.begin(), kept.end(),
              [](const Kept &a, const Kept &b) { return keyBefore(a.key, b.key); });
    kept.erase(std::unique(kept.begin(), kept.end(),
                           [](const Kept &a, const Kept &b) { return a.key == b.key; }),
               kept.end());
    QByteArray head = header;
    appendLittleEndian(head, quint32(kept.size()));
    head.reserve(head.size() + qsizetype(kept.size()) * IndexEntrySize);
    qint64 offset = 0;
    for (const Kept &each : kept) {
        head.append(each.key.data(), qsizetype(each.key.size()));
        appendLittleEndian(head, quint32(offset));
        appendLittleEndian(head, quint32(each.record.size()));
        appendLittleEndian(head, each.check);
        offset += each.record.size();
        if (offset > MaxCacheFileSize)
            return;
    }
    const QString cacheFolder = QFileInfo(path).path();
    if (!QDir().mkpath(cacheFolder))
        return;
    // A refusal goes into the log file alone: the cache is the program's own, and the libraries
    // load as well without it.
    LinkFreeSaveFile saved(path, cacheFolder, LinkFreeSaveFile::Refusal::LogOnly);
    if (!saved.open(QIODevice::WriteOnly))
        return;
    bool written = saved.write(head) == head.size();
    for (auto each = kept.cbegin(); written && each != kept.cend(); ++each)
        written = saved.write(each->record.data(), each->record.size()) == each->record.size();
    if (!written) {
        saved.cancelWriting();
        return;
    }
    saved.commit();
}
