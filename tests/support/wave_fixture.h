// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sound files for the suites: the canonical 44-byte-header RIFF/WAVE file of
// 16-bit PCM that the program's own sounds are, holding the samples a test
// gives, and the pieces to build a file that is off in one chosen way.

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <vector>

namespace brontolex::test {

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The samples as 16-bit little-endian bytes.
inline QByteArray pcm_bytes(const std::vector<std::int16_t> &samples)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(samples.size() * 2));
    for (const std::int16_t s : samples)
        bytes += le16(quint16(s));
    return bytes;
}

// A chunk: its id, its size and its body, padded to an even length.
inline QByteArray riff_chunk(const QByteArray &id, const QByteArray &body)
{
    return id + le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// The body of a format chunk.
inline QByteArray format_body(int format, int channels, int rate, int bits)
{
    const int block = channels * bits / 8;
    return le16(quint16(format)) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * block))
           + le16(quint16(block)) + le16(quint16(bits));
}

// A RIFF/WAVE file of these chunks.
inline QByteArray riff_wave(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// A 16-bit PCM file of interleaved samples.
inline QByteArray wave_file(int rate, int channels, const std::vector<std::int16_t> &samples)
{
    return riff_wave(riff_chunk("fmt ", format_body(1, channels, rate, 16)) + riff_chunk("data", pcm_bytes(samples)));
}

} // namespace brontolex::test
