#include "history/sharedtext.h"

#include <QByteArray>
#include <QHash>

namespace {

using Pool = QHash<QByteArray, SharedText>;

Pool &pool()
{
    static Pool texts;
    return texts;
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
    Pool &texts = pool();
    auto found = texts.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
    if (found == texts.cend())
        found = texts.insert(bytes.toByteArray(), SharedText(new Node(QString::fromUtf8(bytes))));
    return *found;
}

// A text is held by the pool itself and, as a QString, perhaps by what an event made of it.
void SharedText::releaseUnused()
{
    pool().removeIf([](const Pool::iterator &entry) {
        const Node *node = entry->m_node.data();
        return node->ref.loadRelaxed() == 1 && node->text.isDetached();
    });
}
