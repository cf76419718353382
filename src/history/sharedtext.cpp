#include "history/sharedtext.h"

#include <QByteArray>
#include <QHash>

#include <array>
#include <cstring>
#include <vector>

namespace {

// The texts the handles hold, each with the count of its handles; a place whose count falls to
// zero is taken again by the next text.
class TextTable
{
public:
    quint32 add(const QString &text)
    {
        quint32 index = 0;
        if (m_free.empty()) {
            index = quint32(m_slots.size());
            m_slots.emplace_back();
        } else {
            index = m_free.back();
            m_free.pop_back();
        }
        m_slots[index] = {text, 1};
        return index + 1;
    }
    void hold(quint32 place) { ++slot(place).holders; }
    void drop(quint32 place)
    {
        Slot &held = slot(place);
        if (--held.holders > 0)
            return;
        held.text = QString();
        m_free.push_back(place - 1);
    }
    const QString &text(quint32 place) const { return m_slots[place - 1].text; }
    // Whether only one handle holds the text and no QString shares it.
    bool heldOnceOnly(quint32 place) const
    {
        const Slot &held = m_slots[place - 1];
        return held.holders == 1 && held.text.isDetached();
    }

private:
    struct Slot
    {
        QString text;
        quint32 holders = 0;
    };
    Slot &slot(quint32 place) { return m_slots[place - 1]; }

    std::vector<Slot> m_slots;
    std::vector<quint32> m_free;
};

// Never destroyed: an event, and its texts, may go after the program's static objects have.
// Made at the first text, on the main thread where events live.
TextTable *theTable = nullptr;

Q_DECL_COLD_FUNCTION TextTable *makeTable()
{
    theTable = new TextTable;
    return theTable;
}

TextTable &table()
{
    return *(theTable ? theTable : makeTable());
}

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
    : m_place(text.isEmpty() ? 0 : table().add(text))
{
}

SharedText &SharedText::operator=(const SharedText &other)
{
    if (other.m_place)
        hold(other.m_place);
    if (m_place)
        drop(m_place);
    m_place = other.m_place;
    return *this;
}

void SharedText::hold(quint32 place)
{
    table().hold(place);
}

void SharedText::drop(quint32 place)
{
    table().drop(place);
}

QString SharedText::text() const
{
    return m_place ? table().text(m_place) : QString();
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
        found = texts.insert(bytes.toByteArray(), SharedText(QString::fromUtf8(bytes)));
    recent = {found.key(), *found};
    return *found;
}

// A text is held by the pool itself and, as a QString, perhaps by what an event made of it.
void SharedText::releaseUnused()
{
    recentTexts().fill({});
    pool().removeIf(
        [](const Pool::iterator &entry) { return table().heldOnceOnly(entry->m_place); });
}
