// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/clip_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace brontolex {

ClipStream::ClipStream(int channels, QObject *parent)
    : QIODevice(parent)
    , frame_bytes_(qsizetype(sizeof(std::int16_t)) * std::max(channels, 1))
{
    // Unbuffered: QIODevice's own buffer would read ahead, and what it held
    // would play before a clip started now.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void ClipStream::start_clip(std::shared_ptr<const Samples> clip)
{
    clip_ = clip && !clip->empty() ? std::move(clip) : nullptr;
    next_sample_ = 0;
}

void ClipStream::silence()
{
    clip_.reset();
    next_sample_ = 0;
}

qint64 ClipStream::bytesAvailable() const
{
    // There is always more: silence, if nothing else.
    return std::numeric_limits<int>::max() / frame_bytes_ * frame_bytes_;
}

qint64 ClipStream::readData(char *data, qint64 max_size)
{
    const qint64 size = max_size / frame_bytes_ * frame_bytes_;
    qint64 written = 0;
    if (clip_) {
        const std::size_t left = clip_->size() - next_sample_;
        const auto samples = std::min<std::size_t>(left, std::size_t(size) / sizeof(std::int16_t));
        std::memcpy(data, clip_->data() + next_sample_, samples * sizeof(std::int16_t));
        written = qint64(samples * sizeof(std::int16_t));
        next_sample_ += samples;
        if (next_sample_ == clip_->size())
            silence();
    }
    std::memset(data + written, 0, std::size_t(size - written));
    return size;
}

qint64 ClipStream::writeData(const char *, qint64)
{
    return -1;
}

} // namespace brontolex
