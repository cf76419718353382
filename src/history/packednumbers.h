#pragma once

#include <QtGlobal>

#include <cstring>

// Numbers as variable-length integers, for what events keep for undo: a long campaign keeps a
// hundred thousand events, and most of their numbers are small. Seven bits a byte, the high bit
// set on every byte but the last; signed numbers zig-zag, so that small negative ones stay short.
namespace PackedNumbers {

// The most bytes a number takes.
constexpr int MaxSize = 5;

inline unsigned char *writeUnsigned(unsigned char *out, quint32 value)
{
    while (value >= 0x80) {
        *out++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<unsigned char>(value);
    return out;
}

inline unsigned char *writeInt(unsigned char *out, int value)
{
    const auto bits = static_cast<quint32>(value);
    return writeUnsigned(out, (bits << 1) ^ (value < 0 ? 0xffffffffu : 0u));
}

// Copied byte by byte, so that it needs no alignment.
template<typename T>
unsigned char *writeRaw(unsigned char *out, const T &value)
{
    std::memcpy(out, &value, sizeof value);
    return out + sizeof value;
}

// Reads what the writers wrote, from a block this program packed itself.
class Reader
{
public:
    explicit Reader(const unsigned char *at)
        : m_at(at)
    {
    }

    const unsigned char *position() const { return m_at; }
    void skip(qsizetype bytes) { m_at += bytes; }

    unsigned char readByte() { return *m_at++; }

    quint32 readUnsigned()
    {
        quint32 value = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = *m_at++;
            value |= quint32(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return value;
        }
    }

    int readInt()
    {
        const quint32 bits = readUnsigned();
        return static_cast<int>((bits >> 1) ^ (0u - (bits & 1)));
    }

    template<typename T>
    T readRaw()
    {
        T value;
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }

private:
    const unsigned char *m_at;
};

} // namespace PackedNumbers
