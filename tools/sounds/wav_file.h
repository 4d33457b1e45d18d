// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The one sound format the program plays: 16-bit PCM, mono, 22050 Hz.
// QSoundEffect refuses float and 32-bit data, so nothing else is ever written.

namespace brontolex::sound {

inline constexpr int wav_sample_rate = 22050;

using Pcm = std::vector<std::int16_t>;

// A complete RIFF/WAVE file: a 44-byte header, then the samples little-endian.
QByteArray wav_bytes(const Pcm &samples);

// Writes the file whole or not at all; a failure leaves a sentence naming
// the file and the cause in *error.
bool write_wav_file(const QString &path, const Pcm &samples, QString *error);

// The samples of a 16-bit mono PCM file as espeak-ng streams it: its size
// fields are placeholders, so the data chunk runs to the end of the bytes.
std::optional<Pcm> pcm_from_wav(const QByteArray &bytes, QString *error);

} // namespace brontolex::sound
