// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace brontolex {

// Interleaved 16-bit samples, frame after frame.
using Samples = std::vector<std::int16_t>;

// The frames an output stream takes: how many a second, how many samples each.
struct StreamLayout
{
    int rate = 0;
    int channels = 0;

    friend bool operator==(const StreamLayout &, const StreamLayout &) = default;
};

// The sound of a wave file, as the file holds it.
struct WaveClip
{
    StreamLayout layout;
    Samples samples;
};

// The sound of a RIFF/WAVE file of 16-bit PCM, the format the program's
// sounds are made in, with one or two channels at 4000 to 192000 Hz. Any
// other format, a file cut short inside its header or a file without data
// gives nothing; a data chunk that claims more than the file holds is read as
// far as it goes, and an odd last byte is dropped.
std::optional<WaveClip> read_wave(QByteArrayView bytes);

// The clip's sound in another layout: each output channel takes the input
// channel of its number, or the last one there is (mono is heard on both
// sides of a stereo stream); a mono stream takes the mean of the input's
// channels; the rate is changed by linear interpolation between neighbouring
// frames. The sound keeps its length, to the nearest frame, and its first frame.
Samples convert_clip(const WaveClip &clip, StreamLayout to);

} // namespace brontolex
