#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <utility>

// A text that many events repeat (a power's name, a damage type), held through a 4-byte place
// in one table of texts, where a QString takes 24 bytes and a pointer 8: a long campaign holds
// tens of thousands of such events, and two such texts and an int fill a word. The texts read
// from one log are kept once, by their bytes in the log. Events live on the main thread, and so
// do their texts.
class SharedText
{
public:
    SharedText() = default;
    // A copy of its own; an empty text is held as none.
    explicit SharedText(const QString &text);
    // The one copy of the text these UTF-8 bytes spell, decoded only the first time they are met.
    static SharedText fromUtf8(QByteArrayView bytes);
    SharedText(const SharedText &other)
        : m_place(other.m_place)
    {
        if (m_place)
            hold(m_place);
    }
    SharedText(SharedText &&other) noexcept
        : m_place(other.m_place)
    {
        other.m_place = 0;
    }
    SharedText &operator=(const SharedText &other);
    // The text this handle held goes with the other handle.
    SharedText &operator=(SharedText &&other) noexcept
    {
        std::swap(m_place, other.m_place);
        return *this;
    }
    ~SharedText()
    {
        if (m_place)
            drop(m_place);
    }

    // Null when none is held.
    QString text() const;
    bool isEmpty() const { return m_place == 0; }

    // Forgets the texts met in logs that nothing holds any more.
    static void releaseUnused();

private:
    static void hold(quint32 place);
    static void drop(quint32 place);

    // 0 for none; otherwise the text's place in the table, plus one.
    quint32 m_place = 0;
};
