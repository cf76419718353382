#include "history/sharedtext.h"

#include <QByteArray>
#include <QHash>

#include <array>
#include <cstring>

namespace {

using Pool = QHash<QByteArray, SharedText>;

Pool &pool()
{
    static Pool texts;
    return texts;
}

// The texts met last, each in the place its length and last byte give it: a replay meets the
// same few power names and damage types over and over, and comparing their bytes costs less than
// hashing them for the pool.
struct Recent
{
    QByteArray bytes;
    SharedText text;
};
using RecentTexts = std::array<Recent, 64>;

RecentTexts &recentTexts()
{
    static RecentTexts recent;
    return recent;
}

Recent &recentPlaceOf(QByteArrayView bytes)
{
    const auto place = size_t(bytes.size()) * 31 + static_cast<unsigned char>(bytes.back());
    return recentTexts()[place % std::tuple_size_v<RecentTexts>];
}

} // namespace

SharedText::SharedText(const QString &text)
    : m_node(text.isEmpty() ? nullptr : new Node(text))
{
}

SharedText SharedText::fromUtf8(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    Recent &recent = recentPlaceOf(bytes);
    if (recent.bytes.size() == bytes.size()
        && std::memcmp(recent.bytes.constData(), bytes.data(), size_t(bytes.size())) == 0)
        return recent.text;
    Pool &texts = pool();
    auto found = texts.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
    if (found == texts.cend())
        found = texts.insert(bytes.toByteArray(), SharedText(new Node(QString::fromUtf8(bytes))));
    recent = {found.key(), *found};
    return *found;
}

// A text is held by the pool itself and, as a QString, perhaps by what an event made of it.
void SharedText::releaseUnused()
{
    recentTexts().fill({});
    pool().removeIf([](const Pool::iterator &entry) {
        const Node *node = entry->m_node.data();
        return node->ref.loadRelaxed() == 1 && node->text.isDetached();
    });
}
