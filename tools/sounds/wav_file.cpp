// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_file.h"

#include <QSaveFile>

#include <QtEndian>

namespace brontolex::sound {

namespace {

// RIFF fields are little-endian whatever the machine.
void put_u32(QByteArray &out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put_u16(QByteArray &out, std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// Callers check bounds before reading: the chunk loop, the 16-byte format check and the sample
// count each keep the reads inside the array.
std::uint16_t get_u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

std::uint32_t get_u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

} // namespace

// The header is 44 bytes: 12 for RIFF/WAVE, 24 for the format chunk, and 8 for the data chunk's
// header.
QByteArray wav_bytes(const Pcm &samples)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    constexpr std::uint16_t block_align = channels * bits / 8;
    // Two bytes per sample: 1000 samples give a data_size of 2000.
    const auto data_size = static_cast<std::uint32_t>(samples.size() * block_align);

    QByteArray out;
    out.reserve(44 + data_size);
    out.append("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the format
    // chunk, 8 for the data header and then the data. For 1000 samples that is 36 + 2000 = 2036.
    put_u32(out, 36 + data_size);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    // A format body of 16 bytes is the plain PCM form, with no extension.
    put_u32(out, 16);
    put_u16(out, 1); // PCM
    put_u16(out, channels);
    put_u32(out, wav_sample_rate);
    // Bytes per second.
    put_u32(out, wav_sample_rate * block_align);
    put_u16(out, block_align);
    put_u16(out, bits);
    out.append("data", 4);
    put_u32(out, data_size);
    for (const std::int16_t sample : samples)
        put_u16(out, static_cast<std::uint16_t>(sample));
    return out;
}

bool write_wav_file(const QString &path, const Pcm &samples, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the path only on commit, so a failure
    // leaves any earlier file there intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    file.write(wav_bytes(samples));
    // commit fails if an earlier write failed, so this one check covers the write too.
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<Pcm> pcm_from_wav(const QByteArray &bytes, QString *error)
{
    // The reads below assume 16-bit mono PCM at wav_sample_rate, with the format chunk before the
    // data chunk.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        *error = QStringLiteral("not a RIFF/WAVE stream");
        return std::nullopt;
    }
    bool format_seen = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = get_u32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (body + 16 > bytes.size()) {
                *error = QStringLiteral("the format chunk is cut short");
                return std::nullopt;
            }
            const auto format = get_u16(bytes, body);
            const auto channels = get_u16(bytes, body + 2);
            const auto rate = get_u32(bytes, body + 4);
            const auto bits = get_u16(bytes, body + 14);
            if (format != 1 || channels != 1 || rate != wav_sample_rate || bits != 16) {
                *error = QStringLiteral("format %1, %2 channels, %3 Hz, %4 bits; expected 16-bit mono PCM at %5 Hz")
                             .arg(format)
                             .arg(channels)
                             .arg(rate)
                             .arg(bits)
                             .arg(wav_sample_rate);
                return std::nullopt;
            }
            format_seen = true;
        } else if (id == "data") {
            if (!format_seen) {
                *error = QStringLiteral("the data chunk comes before the format chunk");
                return std::nullopt;
            }
            // The count comes from the bytes left, not from the chunk's size field, and an odd
            // last byte is dropped: 2001 bytes left give 1000 samples.
            const qsizetype count = (bytes.size() - body) / 2;
            Pcm samples(static_cast<std::size_t>(count));
            for (qsizetype i = 0; i < count; ++i)
                samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(get_u16(bytes, body + 2 * i));
            return samples;
        }
        // Chunks are padded to an even length: a 17-byte chunk advances 8 + 18 = 26 bytes.
        at = body + size + (size & 1);
    }
    *error = QStringLiteral("no data chunk");
    // Reached also when the last chunk header would run past the end of the bytes.
    return std::nullopt;
}

} // namespace brontolex::sound
