#include "records/textpool.h"

#include "records/creaturedata.h"

namespace {

using Text = QString CreatureStats::*;
constexpr std::array<Text, std::tuple_size_v<TextPool::StatsHashes>> statsTexts{
    &CreatureStats::portraitFile, &CreatureStats::importPath,   &CreatureStats::className,
    &CreatureStats::group,        &CreatureStats::subtitle,     &CreatureStats::type,
    &CreatureStats::race,         &CreatureStats::role,         &CreatureStats::speed,
    &CreatureStats::vision,       &CreatureStats::resist,       &CreatureStats::immune,
    &CreatureStats::detect,       &CreatureStats::regeneration, &CreatureStats::vulnerable,
    &CreatureStats::savingThrows, &CreatureStats::flavour,      &CreatureStats::alignment,
    &CreatureStats::languages,    &CreatureStats::skills,       &CreatureStats::equipment,
    &CreatureStats::description,  &CreatureStats::footer,
};

size_t hashOf(const QString &text)
{
    return qHash(text, QHashSeed::globalSeed());
}

// The baseline's texts are most often the current header's own, shared since the power was
// read: they follow the current ones then, and are shared through the pool otherwise.
void shareHeaders(TextPool &pool, PowerHeader &current, PowerHeader &baseline)
{
    const bool sameText = baseline.text.isSharedWith(current.text);
    const bool sameFlavor = baseline.flavor.isSharedWith(current.flavor);
    const bool sameDescription = baseline.description.isSharedWith(current.description);
    pool.share(current.text);
    pool.share(current.flavor);
    pool.share(current.description);
    if (sameText)
        baseline.text = current.text;
    else
        pool.share(baseline.text);
    if (sameFlavor)
        baseline.flavor = current.flavor;
    else
        pool.share(baseline.flavor);
    if (sameDescription)
        baseline.description = current.description;
    else
        pool.share(baseline.description);
}

} // namespace

// Inserting finds an equal text the set holds and keeps it, with one look-up.
void TextPool::share(QString &text)
{
    if (!text.isEmpty())
        share(text, hashOf(text));
}

void TextPool::share(QString &text, size_t hash)
{
    text = m_texts.insert(Hashed<QString>(text, hash))->value;
}

// One look-up as well: a list new to the pool is held as it came and then takes the shared
// copies of its texts, which are equal to its own, so that its place in the set stays right.
// The caller's copy lets go of it meanwhile: a list held by none else is changed in place.
void TextPool::share(QStringList &texts)
{
    if (texts.isEmpty())
        return;
    const qsizetype held = m_lists.size();
    const auto inserted = m_lists.insert(Hashed<QStringList>(texts));
    QStringList &pooled = const_cast<QStringList &>(inserted->value);
    if (m_lists.size() != held) {
        texts = QStringList();
        for (QString &text : pooled)
            share(text);
    }
    texts = pooled;
}

TextPool::StatsHashes TextPool::shareHashed(CreatureStats &stats)
{
    StatsHashes hashes;
    for (size_t i = 0; i < statsTexts.size(); ++i) {
        QString &text = stats.*statsTexts[i];
        if (text.isEmpty())
            continue;
        const Hashed<QString> &pooled = *m_texts.insert(Hashed<QString>(text));
        text = pooled.value;
        hashes[i] = {pooled.value, pooled.hash};
    }
    return hashes;
}

void TextPool::share(CreatureStats &stats, const StatsHashes *hashes)
{
    for (size_t i = 0; i < statsTexts.size(); ++i) {
        QString &text = stats.*statsTexts[i];
        if (text.isEmpty())
            continue;
        const TextHash *made = hashes ? &(*hashes)[i] : nullptr;
        if (made && text.isSharedWith(made->text))
            share(text, made->hash);
        else
            share(text);
    }
}

// A power the pool finds is held as it is, its texts shared when it was met first.
void TextPool::share(PowerList &powers, const std::vector<size_t> &hashes)
{
    const auto shareTexts = [this](CreaturePower &power) {
        share(power.name);
        shareHeaders(*this, power.current, power.baseline);
    };
    if (powers.shareThrough(m_powers, shareTexts, hashes))
        return;
    for (int i = 0; i < powers.count(); ++i)
        shareTexts(*powers.at(i));
}
