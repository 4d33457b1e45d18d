// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth.h"

#include <QString>

#include <optional>
#include <vector>

// How loud each sound is written. Sounds are set to a loudness, not to a
// peak: a spoken name and a chord at one peak differ by several dB to the
// ear, and a steady rain at that peak is far louder than either.

namespace brontolex::sound {

enum class Layer {
    front,      // said or played for something the child did: the names, the game's sounds
    background, // the soft sounds the catalogue plays now and then
};

// The names and the game's sounds are set to this (EBU R128), unless one
// of them cannot reach it under the peak ceiling; then all are lowered
// together, the background with them, so that they stay at one loudness.
// It is no higher because a spoken name peaks up to 18.5 dB over its
// loudness (Archaeopteryx), which under the ceiling allows -19.5 at most.
inline constexpr double front_loudness = -20.0; // LUFS
// The background sits this far under the front.
inline constexpr double background_below = 6.0; // LU
// About -1 dBFS: clear of the clipping that QSoundEffect would pass
// straight to the speaker, with room for the peaks between samples.
inline constexpr double peak_ceiling = 0.891;

struct Take
{
    QString name; // for messages
    Layer layer;
    Signal sound; // as written, tail and all (with_ends)
};

struct Levels
{
    double front;              // LUFS the front sounds are set to
    std::vector<double> gains; // one for each take
};

// Gains that bring every take to its layer's loudness; nothing, and a
// sentence naming the take in *error, when one has no loudness to measure.
std::optional<Levels> choose_levels(const std::vector<Take> &takes, QString *error);

} // namespace brontolex::sound
