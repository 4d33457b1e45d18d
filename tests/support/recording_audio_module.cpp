// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the program's audio module, built under the same file name in
// a folder of its own: its player records what the program asks of it, and
// brontolex_recorded_calls hands the record to the test. "made" marks each
// player the program makes.

#include "recording_wave_backend.h"

#include <QStringList>

#include <memory>

namespace {

const auto calls = std::make_shared<QStringList>();

} // namespace

extern "C" Q_DECL_EXPORT brontolex::WaveBackend *brontolex_make_audio_backend()
{
    *calls << QStringLiteral("made");
    return new brontolex::test::RecordingWaveBackend(calls);
}

extern "C" Q_DECL_EXPORT QStringList *brontolex_recorded_calls()
{
    return calls.get();
}
