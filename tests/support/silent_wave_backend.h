// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/wave_backend.h"

namespace brontolex::test {

// A wave backend that plays nothing and writes nothing down, for runs that
// listen to no sound.
class SilentWaveBackend final : public WaveBackend
{
public:
    void close() override { }
    void open(const QString &) override { }
    void play() override { }
};

} // namespace brontolex::test
