// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/wave_backend.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace brontolex::test {

// A wave backend that writes down every command it is given, in order, into a
// log the test keeps after the program has taken the backend over:
// "close", "open <path>" ("open " for no file) and "play".
class RecordingWaveBackend final : public WaveBackend
{
public:
    explicit RecordingWaveBackend(std::shared_ptr<QStringList> log)
        : log_(std::move(log))
    { }

    void close() override { *log_ << QStringLiteral("close"); }
    void open(const QString &path) override { *log_ << QStringLiteral("open ") + path; }
    void play() override { *log_ << QStringLiteral("play"); }

private:
    std::shared_ptr<QStringList> log_;
};

} // namespace brontolex::test
