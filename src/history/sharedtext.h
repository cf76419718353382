#pragma once

#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

// A text that many events repeat (a power's name, a damage type), held through one pointer where
// a QString takes three: a long campaign holds tens of thousands of such events. The texts read
// from one log are kept once, by their bytes in the log.
class SharedText
{
public:
    SharedText() = default;
    // A copy of its own; an empty text is held as none.
    explicit SharedText(const QString &text);
    // The one copy of the text these UTF-8 bytes spell, decoded only the first time they are met.
    static SharedText fromUtf8(QByteArrayView bytes);

    // Null when none is held.
    QString text() const { return m_node ? m_node->text : QString(); }
    bool isEmpty() const { return !m_node; }

    // Forgets the texts met in logs that nothing holds any more.
    static void releaseUnused();

private:
    struct Node : QSharedData
    {
        explicit Node(const QString &text)
            : text(text)
        {
        }
        const QString text;
    };
    explicit SharedText(Node *node)
        : m_node(node)
    {
    }

    QExplicitlySharedDataPointer<Node> m_node;
};
