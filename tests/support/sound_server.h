// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A real sound server for the suites and benchmarks that must hear what the
// program plays: a PulseAudio server of their own, with one null sink that
// plays into nothing, and a recording of that sink's monitor. The server
// runs in a folder of its own, so it never meets the desktop's sound server
// and nothing is heard on the machine's speakers.

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace brontolex::test {

class SoundServer
{
public:
    // The rate the sink and its recording run at.
    static constexpr int rate = 48000;

    // Starts the server and waits until it takes connections; error() says
    // what went wrong if it does not.
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    bool running() const { return error_.isEmpty(); }
    const QString &error() const { return error_; }

    // Where clients find it, as PULSE_SERVER takes it.
    QString address() const;
    // The environment of a child process that plays or records through it.
    QProcessEnvironment environment() const;
    // Points this process's own sound at it; call before the first sound.
    void use_in_this_process() const;

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString error_;
};

// The sink's monitor, recorded in mono 16-bit samples at SoundServer::rate as
// they arrive, while the event loop runs. Each sample's arrival is known to
// within the recorder's few milliseconds of buffering.
class SinkRecording : public QObject
{
public:
    explicit SinkRecording(const SoundServer &server);
    ~SinkRecording() override;

    bool running() const { return error_.isEmpty(); }
    const QString &error() const { return error_; }

    const std::vector<std::int16_t> &samples() const { return samples_; }
    // Milliseconds from the start of the recording to when the sample at
    // `index` arrived.
    double arrival_ms(std::size_t index) const;
    // Milliseconds since the recording started, on the same clock.
    double now_ms() const { return double(clock_.nsecsElapsed()) / 1e6; }

    // The first sample from `from` on whose magnitude is at least `level`;
    // samples().size() if there is none yet.
    std::size_t first_sound(std::size_t from, int level = 300) const;

private:
    void take();

    QProcess recorder_;
    QString error_;
    QElapsedTimer clock_;
    QByteArray odd_byte_;
    std::vector<std::int16_t> samples_;
    // For each chunk read: the index of its first sample and when it came.
    std::vector<std::pair<std::size_t, double>> arrivals_;
};

} // namespace brontolex::test
