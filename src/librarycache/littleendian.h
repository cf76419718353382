#pragma once

#include <QByteArray>
#include <QtEndian>

// The cache's numbers are little-endian on every machine, so that its bytes mean the same
// wherever it is read.
template<class Number>
void appendLittleEndian(QByteArray &bytes, Number value)
{
    const Number stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}
