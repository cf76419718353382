#pragma once

#include "statblock/statblockparserstate.h"

#include <QtGlobal>

// Watches one loop of the stat-block reader: every round must move the reading on from where
// the round before it began. A round that does not would begin the same round again for ever,
// so the guard stops the whole parse instead (StatBlockParser::stall): what was read is kept,
// the rest of the text reads as its end, and the window that asked for the parse goes on.
class ReaderGuard
{
public:
    // What movedOn measures: the tokens of the current line and the lines after it, or the
    // characters of the text (the line reader). A loop over an index of its own uses movedTo.
    enum class Along { Tokens, Text };

    ReaderGuard(const StatBlockParser &parser, const char *loop, Along along = Along::Tokens)
        : m_parser(parser), m_loop(loop), m_along(along)
    {
    }

    // Whether the loop may go round again: false once the parse has stopped, here or in any
    // other loop.
    bool movedOn()
    {
        return movedTo(m_along == Along::Text ? m_parser.textPosition()
                                              : m_parser.readingPosition());
    }
    // Kept inline: the readers ask at every token.
    bool movedTo(qint64 index)
    {
        if (m_parser.stalled)
            return false;
        if (index <= m_last) {
            m_parser.stall(m_loop);
            return false;
        }
        m_last = index;
        return true;
    }

private:
    const StatBlockParser &m_parser;
    const char *m_loop;
    Along m_along;
    qint64 m_last = -1;
};
