#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QTextOption>
#include <QTransform>

// Laid-out texts kept by a key, for views that paint the same texts far more often than the
// texts change: shaping a text again on every paint was most of what a repaint cost. When full
// it forgets them all and starts again, which a view's texts in sight never bring about.
class PreparedTexts
{
public:
    explicit PreparedTexts(int capacity)
        : m_capacity(capacity)
    {
    }

    // The text kept under key; prepare, a function returning a QStaticText, makes it the first
    // time.
    template <typename Prepare>
    const QStaticText &find(const QString &key, Prepare prepare)
    {
        const auto found = m_texts.constFind(key);
        if (found != m_texts.cend())
            return *found;
        if (m_texts.size() >= m_capacity)
            m_texts.clear();
        return *m_texts.insert(key, prepare());
    }

    // The text on one line, laid out in the font.
    static QStaticText oneLine(const QString &text, Qt::TextFormat format, const QFont &font)
    {
        QStaticText prepared(text);
        prepared.setTextFormat(format);
        QTextOption noWrap;
        noWrap.setWrapMode(QTextOption::NoWrap);
        prepared.setTextOption(noWrap);
        prepared.prepare(QTransform(), font);
        return prepared;
    }

private:
    QHash<QString, QStaticText> m_texts;
    int m_capacity;
};
