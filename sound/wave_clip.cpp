// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_clip.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace brontolex {

namespace {

constexpr int lowest_rate = 4000;
constexpr int highest_rate = 192000;

// Nothing here checks bounds, so the caller must make sure the four bytes lie inside bytes.
quint32 u32_at(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 u16_at(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

} // namespace

std::optional<WaveClip> read_wave(QByteArrayView bytes)
{
    // The RIFF size at offset 4 is never read; the chunks are walked up to the real end of bytes
    // instead.
    if (bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<StreamLayout> layout;
    // Chunks follow each other, each padded to an even length; the format
    // chunk comes before the data.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArrayView id = bytes.sliced(at, 4);
        // The size is held as qint64, so body + size cannot overflow even for a 4 GiB claim.
        const qint64 size = u32_at(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of the format chunk are read: tag, channels and rate, then
            // bits at offset 14, with the byte rate and block align skipped.
            if (size < 16 || body + 16 > bytes.size())
                return std::nullopt;
            const int format = u16_at(bytes, body);
            const int channels = u16_at(bytes, body + 2);
            const auto rate = u32_at(bytes, body + 4);
            const int bits = u16_at(bytes, body + 14);
            if (format != 1 || bits != 16 || channels < 1 || channels > 2 || rate < lowest_rate || rate > highest_rate)
                return std::nullopt;
            layout = StreamLayout{int(rate), channels};
        } else if (id == "data") {
            // A data chunk that comes before any format chunk makes the whole file give nothing.
            if (!layout)
                return std::nullopt;
            // The end is clamped to the file, so a chunk claiming 1000 bytes with 600 left reads
            // 600.
            const qsizetype end = std::min<qint64>(bytes.size(), body + size);
            const qsizetype frame_bytes = 2 * layout->channels;
            WaveClip clip{*layout, {}};
            // Only whole frames are kept: 7 stereo bytes give 7 / 4 = 1 frame, which is 2 samples.
            clip.samples.resize(std::size_t((end - body) / frame_bytes * layout->channels));
            for (std::size_t i = 0; i < clip.samples.size(); ++i)
                clip.samples[i] = static_cast<std::int16_t>(u16_at(bytes, body + 2 * qsizetype(i)));
            if (clip.samples.empty())
                return std::nullopt;
            return clip;
        }
        // The odd size 3 puts the next chunk at body + 4. A later format chunk would replace the
        // layout.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

Samples convert_clip(const WaveClip &clip, StreamLayout to)
{
    const StreamLayout from = clip.layout;
    // A layout that is zero or negative on either side gives no samples.
    if (from.rate <= 0 || from.channels <= 0 || to.rate <= 0 || to.channels <= 0)
        return {};
    const std::size_t in_frames = clip.samples.size() / std::size_t(from.channels);
    if (in_frames == 0)
        return {};

    // The value of output channel c in input frame i.
    const auto channel_value = [&](std::size_t i, int c) -> double {
        const std::int16_t *frame = clip.samples.data() + i * std::size_t(from.channels);
        // Mixing down takes the mean, so L = 100 and R = -50 give 25.
        if (to.channels == 1 && from.channels > 1) {
            double sum = 0;
            for (int k = 0; k < from.channels; ++k)
                sum += frame[k];
            return sum / from.channels;
        }
        // Mono into stereo gives channel 1 min(1, 0) = 0, so both sides carry the same sample.
        return frame[std::min(c, from.channels - 1)];
    };

    // Output frame j lies at input position j * from.rate / to.rate, kept as
    // a whole frame and a remainder so that no rounding accumulates.
    const auto out_frames = std::size_t(std::llround(double(in_frames) * to.rate / from.rate));
    // There is always at least one frame: 1 frame at 48000 Hz converted to 8000 Hz rounds to 0 and
    // becomes 1.
    Samples out(std::max<std::size_t>(out_frames, 1) * std::size_t(to.channels));
    for (std::size_t j = 0; j * std::size_t(to.channels) < out.size(); ++j) {
        // With 64-bit arithmetic j * from.rate cannot overflow. For 44100 to 48000 at j = 3,
        // position 132300 gives i = 2 and fraction 36300 / 48000 = 0.75625.
        const auto position = std::uint64_t(j) * std::uint64_t(from.rate);
        // Both i and next are clamped to the last frame, so the tail repeats its value.
        const std::size_t i = std::min<std::size_t>(position / std::uint64_t(to.rate), in_frames - 1);
        const double fraction = double(position % std::uint64_t(to.rate)) / to.rate;
        const std::size_t next = std::min(i + 1, in_frames - 1);
        for (int c = 0; c < to.channels; ++c) {
            const double a = channel_value(i, c);
            const double b = channel_value(next, c);
            // Blending two int16 values or their mean stays inside the int16 range, so rounding
            // needs no clamp.
            out[j * std::size_t(to.channels) + std::size_t(c)] =
                static_cast<std::int16_t>(std::lround(a + (b - a) * fraction));
        }
    }
    return out;
}

} // namespace brontolex
