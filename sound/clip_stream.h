// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/wave_clip.h"

#include <QIODevice>

#include <memory>

namespace brontolex {

// What the audio output reads from, without end: the clip that plays, from
// its first frame, then silence. Starting a clip takes effect at the very
// next read, whatever was playing; nothing is ever decoded or opened here.
// Reads are whole frames of the stream's layout.
class ClipStream final : public QIODevice
{
public:
    explicit ClipStream(int channels, QObject *parent = nullptr);

    // Plays the clip (samples in the stream's layout) from its first frame,
    // cutting off what was playing; the same clip again starts it again.
    void start_clip(std::shared_ptr<const Samples> clip);
    // Silence from the next read on.
    void silence();

    // Whether a clip still has frames to give.
    bool playing() const { return clip_ != nullptr; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 max_size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    qsizetype frame_bytes_;
    std::shared_ptr<const Samples> clip_;
    std::size_t next_sample_ = 0;
};

} // namespace brontolex
