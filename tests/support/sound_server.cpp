// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_server.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace brontolex::test {

namespace {

// The server's null sink and the recorder's monitor device both use this name, so the recorder
// hears what is played to the sink.
const QString sink_name = QStringLiteral("brontolex_test");

QString missing_program(const QString &program)
{
    // pulseaudio has its own package; any other tool named here is said to come from
    // pulseaudio-utils.
    return QStringLiteral("%1 is not installed (Debian package %2); ./test installs it")
        .arg(program, program == u"pulseaudio" ? program : QStringLiteral("pulseaudio-utils"));
}

} // namespace

SoundServer::SoundServer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        error_ = missing_program(QStringLiteral("pulseaudio"));
        return;
    }
    const QDir folder(folder_.path());
    // The runtime and home folders live inside the temporary folder, so the server writes nothing
    // under the user's own folders.
    folder.mkpath(QStringLiteral("run"));
    folder.mkpath(QStringLiteral("home"));
    // The runtime folder is limited to its owner.
    QFile::setPermissions(folder.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    // Dropping these inherited variables keeps the server from taking up another server's address
    // or the desktop's session bus.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    server_.setProcessEnvironment(environment);
    // The server's errors appear on the test's own standard error.
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // No start-up script: the server has the one sink and the one socket
    // loaded here, answers anyone who reaches the socket in this private
    // folder, and never exits while the suite still needs it.
    server_.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-level=error"),
                            QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
                            QStringLiteral("module-null-sink sink_name=%1 rate=%2").arg(sink_name).arg(rate),
                            QStringLiteral("-L"),
                            QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1")
                                .arg(folder.filePath(QStringLiteral("native")))});
    // The server gets up to ten seconds to launch.
    if (!server_.waitForStarted(10000)) {
        error_ = QStringLiteral("pulseaudio did not start: %1").arg(server_.errorString());
        return;
    }
    // The socket is there once its module is loaded; the server answers on
    // it as soon as its main loop runs.
    const QString socket = folder.filePath(QStringLiteral("native"));
    // The wait polls up to 200 times at 25 ms, five seconds in all, and stops early if the server
    // has exited.
    for (int wait = 0; wait < 200 && !QFileInfo::exists(socket); ++wait) {
        if (server_.state() == QProcess::NotRunning)
            break;
        QThread::msleep(25);
    }
    // error_ is set when the socket never appeared.
    if (!QFileInfo::exists(socket))
        error_ = QStringLiteral("pulseaudio made no socket (exit code %1)").arg(server_.exitCode());
}

SoundServer::~SoundServer()
{
    // There is nothing to stop if the server never started or has already exited.
    if (server_.state() == QProcess::NotRunning)
        return;
    // terminate is tried first; kill follows only if the server is still running after five
    // seconds.
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

QString SoundServer::address() const
{
    // The address names the same socket path that the native protocol module was given.
    return QStringLiteral("unix:") + QDir(folder_.path()).filePath(QStringLiteral("native"));
}

QProcessEnvironment SoundServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This environment is for child processes such as parec; use_in_this_process sets the same
    // address for the test process itself.
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    return environment;
}

void SoundServer::use_in_this_process() const
{
    // This changes the environment of the whole process, so any sound connection made later in
    // this process goes to the private server.
    qputenv("PULSE_SERVER", address().toLocal8Bit());
}

SinkRecording::SinkRecording(const SoundServer &server)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (program.isEmpty()) {
        error_ = missing_program(QStringLiteral("parec"));
        return;
    }
    // Without a running server there is nothing to record, so the server's own error is passed on.
    if (!server.running()) {
        error_ = server.error();
        return;
    }
    recorder_.setProcessEnvironment(server.environment());
    recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Samples are gathered through the event loop as parec writes them, so the test must run that
    // loop while sound plays.
    connect(&recorder_, &QProcess::readyReadStandardOutput, this, &SinkRecording::take);
    // The clock starts before parec, so each arrival time counts from the start of the recording.
    clock_.start();
    // parec gives raw mono signed 16-bit little-endian samples at the server's rate, and asks for
    // 5 ms latency so arrival times stay close to when the sound played.
    recorder_.start(program, {QStringLiteral("--device=%1.monitor").arg(sink_name), QStringLiteral("--raw"),
                              QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SoundServer::rate),
                              QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
    if (!recorder_.waitForStarted(10000))
        error_ = QStringLiteral("parec did not start: %1").arg(recorder_.errorString());
}

SinkRecording::~SinkRecording()
{
    // The disconnect comes before kill, so take() cannot run on output that arrives while the
    // object is being torn down.
    disconnect(&recorder_, nullptr, this, nullptr);
    recorder_.kill();
    recorder_.waitForFinished(5000);
}

void SinkRecording::take()
{
    const double now = now_ms();
    // A sample can be split between two reads, so a leftover byte is carried forward. For example,
    // 5 bytes make 2 samples, and 1 byte waits for the next read.
    QByteArray bytes = odd_byte_ + recorder_.readAllStandardOutput();
    odd_byte_ = bytes.size() % 2 ? bytes.right(1) : QByteArray();
    const std::size_t count = std::size_t(bytes.size() / 2);
    if (count == 0)
        return;
    // Each chunk records the index of its first sample and the time it arrived, so arrivals_ stays
    // sorted by index.
    arrivals_.emplace_back(samples_.size(), now);
    const std::size_t at = samples_.size();
    samples_.resize(at + count);
    qFromLittleEndian<qint16>(bytes.constData(), qsizetype(count), samples_.data() + at);
}

double SinkRecording::arrival_ms(std::size_t index) const
{
    // upper_bound finds the first chunk starting after index, so the chunk before it holds the
    // sample. With chunks at 0 (10 ms) and 480 (20 ms), index 500 gives 20 ms; an index before any
    // chunk gives 0.
    const auto chunk = std::upper_bound(arrivals_.begin(), arrivals_.end(), index,
                                        [](std::size_t i, const auto &arrival) { return i < arrival.first; });
    return chunk == arrivals_.begin() ? 0 : std::prev(chunk)->second;
}

std::size_t SinkRecording::first_sound(std::size_t from, int level) const
{
    // from is clamped to the sample count. The result equals samples_.size() when no sample from
    // there on reaches level in absolute value.
    const auto loud = std::find_if(samples_.begin() + std::ptrdiff_t(std::min(from, samples_.size())), samples_.end(),
                                   [level](std::int16_t s) { return std::abs(int(s)) >= level; });
    return std::size_t(loud - samples_.begin());
}

} // namespace brontolex::test
