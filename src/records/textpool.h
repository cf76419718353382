#pragma once

#include "powers/powerpool.h"
#include "records/hashed.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class PowerList;
struct CreatureStats;

// One copy of each text among many records read together. A library's stat blocks repeat much
// of their wording (roles, senses, languages, the powers of a family of monsters); each record
// read on its own holds its own copy of it. Shared through the pool, equal texts share their
// characters, as copies of one text do. Meant to live as long as one load: it keeps what it has
// seen alive.
class TextPool
{
public:
    // A text's hash as the pool files it by, made where the text was read, with the copy of the
    // text it was made of: it holds for a text that still shares that copy's characters, and a
    // text that has taken others since is hashed again.
    struct TextHash
    {
        QString text;
        size_t hash = 0;
    };
    using StatsHashes = std::array<TextHash, 23>;

    // The text becomes the pool's copy when the pool holds an equal one, and is the pool's
    // copy from then on otherwise.
    void share(QString &text);
    // The same for a list of texts, and for each of its texts.
    void share(QStringList &texts);
    // Every text of the stats; with the hashes another pool made of them (shareHashed), those
    // that still hold are not made again.
    void share(CreatureStats &stats, const StatsHashes *hashes = nullptr);
    // Every text of the stats, and the hashes they were filed by. A reading thread's own pool
    // shares the texts of the records it reads, so that the loading thread's pool, given the
    // hashes, finds its texts the same as those it holds already, and no copy is left for that
    // thread to free.
    StatsHashes shareHashed(CreatureStats &stats);
    // The powers themselves, and the names and texts of those not met before: a power equal to
    // one of a list shared before is held by both lists until either changes it. The hashes are
    // as PowerList::shareThrough takes them.
    void share(PowerList &powers, const std::vector<size_t> &hashes = {});

private:
    void share(QString &text, size_t hash);

    QSet<Hashed<QString>> m_texts;
    QSet<Hashed<QStringList>> m_lists;
    PowerPool m_powers;
};
