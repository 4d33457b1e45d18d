// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module: the program loads it from its folder when the first sound
// plays (see audio_module.cpp).

#include "sound/clip_stream.h"
#include "sound/wave_backend.h"
#include "sound/wave_clip.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QThread>

#include <memory>

namespace brontolex {

namespace {

// How much sound waits in the output ahead of what is heard: a new sound is
// heard after it, so it is kept short; the output thread, which feeds it
// every 20 ms, must never leave it empty for longer.
constexpr int buffer_milliseconds = 60;

// The audio output and the stream it reads, on a thread of their own, so
// that the output is fed every 20 ms whatever the windows are busy with. Only
// that thread touches them.
class Output final : public QObject
{
public:
    Output(const QAudioDevice &device, StreamLayout layout)
        : device_(device)
        , layout_(layout)
    { }

    // Plays the clip from its first frame, or silence for none. The output
    // opens with the first clip, and again after the sound system has
    // failed it.
    void start(const std::shared_ptr<const Samples> &clip)
    {
        if (!clip) {
            if (stream_)
                stream_->silence();
            return;
        }
        if (!sink_) {
            QAudioFormat format;
            format.setSampleRate(layout_.rate);
            format.setChannelCount(layout_.channels);
            format.setSampleFormat(QAudioFormat::Int16);
            stream_ = std::make_unique<ClipStream>(layout_.channels);
            sink_ = std::make_unique<QAudioSink>(device_, format);
            sink_->setBufferSize(format.bytesForDuration(buffer_milliseconds * 1000));
        }
        if (sink_->state() == QAudio::StoppedState) {
            sink_->start(stream_.get());
            if (sink_->state() == QAudio::StoppedState)
                return;
        }
        stream_->start_clip(clip);
    }

    void stop()
    {
        if (sink_)
            sink_->stop();
        sink_.reset();
        stream_.reset();
    }

private:
    QAudioDevice device_;
    StreamLayout layout_;
    std::unique_ptr<ClipStream> stream_;
    std::unique_ptr<QAudioSink> sink_;
};

// One output stream, opened at the first sound and kept until the program
// ends, that always plays: the sound started last, then silence. Starting a
// sound only points the stream at samples already in memory, so it is heard
// as soon as the output takes its next frames, and no sound is ever lost to a
// file still loading or a device still opening. Each file is read, checked
// and converted to the stream's layout once, here, on the caller's thread.
class AudioPlayer final : public WaveBackend
{
public:
    AudioPlayer()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return; // no audio output: every sound stays silent
        const QAudioFormat preferred = device.preferredFormat();
        layout_ = StreamLayout{preferred.sampleRate() > 0 ? preferred.sampleRate() : 48000,
                               std::clamp(preferred.channelCount(), 1, 2)};
        output_ = new Output(device, layout_);
        output_->moveToThread(&thread_);
        thread_.setObjectName(QStringLiteral("Brontolex sound"));
        thread_.start(QThread::TimeCriticalPriority);
    }

    // The output is stopped and let go, and its thread ended, here, while
    // the application still stands, so that nothing of the sound system is
    // left to the end of the process.
    ~AudioPlayer() override
    {
        if (!output_)
            return;
        QMetaObject::invokeMethod(
            output_,
            [output = output_] {
                output->stop();
                delete output;
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    void close() override
    {
        chosen_.reset();
        send(nullptr);
    }

    void open(const QString &path) override { chosen_ = path.isEmpty() || !output_ ? nullptr : clip(path); }

    void play() override
    {
        if (chosen_)
            send(chosen_);
    }

private:
    void send(std::shared_ptr<const Samples> clip)
    {
        if (output_)
            QMetaObject::invokeMethod(output_, [output = output_, clip = std::move(clip)] { output->start(clip); });
    }

    std::shared_ptr<const Samples> clip(const QString &path)
    {
        const auto known = clips_.constFind(path);
        if (known != clips_.cend())
            return *known;
        std::shared_ptr<const Samples> samples;
        QFile file(path);
        // A folder opens as a file of no bytes, which is no sound.
        if (file.open(QIODevice::ReadOnly)) {
            if (const auto wave = read_wave(file.readAll()))
                samples = std::make_shared<const Samples>(convert_clip(*wave, layout_));
        }
        // A file that is no sound stays none: it is not read again.
        clips_.insert(path, samples);
        return samples;
    }

    StreamLayout layout_;
    QThread thread_;
    Output *output_ = nullptr; // lives on thread_, deleted there
    QHash<QString, std::shared_ptr<const Samples>> clips_;
    std::shared_ptr<const Samples> chosen_;
};

} // namespace

} // namespace brontolex

extern "C" Q_DECL_EXPORT brontolex::WaveBackend *brontolex_make_audio_backend()
{
    return new brontolex::AudioPlayer;
}
