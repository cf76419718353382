#pragma once

#include <QtGlobal>

// The player's display is read from across the table: its texts are never smaller or larger
// than these pixel sizes.
namespace PlayersFont {
constexpr int Smallest = 14;
constexpr int Largest = 28;

inline int bounded(int pixelSize)
{
    return qBound(Smallest, pixelSize, Largest);
}
} // namespace PlayersFont
