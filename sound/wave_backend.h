// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace brontolex {

// What actually makes the noise behind the wave device: stop whatever plays,
// take a file, start it. Every call returns at once; a file that cannot be
// played is simply not heard. Tests put a recording backend in its place.
class WaveBackend
{
public:
    virtual ~WaveBackend() = default;
    virtual void close() = 0;
    virtual void open(const QString &path) = 0;
    virtual void play() = 0;
};

// Plays through Qt Multimedia, from the audio module in module_folder (the
// program folder), which is loaded when the first sound plays. Without an
// audio device, or without the module, it stays silent.
std::unique_ptr<WaveBackend> make_audio_backend(const QString &module_folder);

// The audio module's file name in the program folder.
QString audio_module_file_name();

} // namespace brontolex
