#include "sound/wave_backend.h"

#include <QSoundEffect>
#include <QUrl>

namespace brontolex {

namespace {

// QSoundEffect decodes its file off the user-interface thread and starts
// playing once the file is ready, so no command waits for a sound.
class AudioBackend final : public WaveBackend
{
public:
    void close() override { effect_.stop(); }

    void open(const QString &path) override
    {
        effect_.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }

    void play() override { effect_.play(); }

private:
    QSoundEffect effect_;
};

} // namespace

std::unique_ptr<WaveBackend> make_audio_backend()
{
    return std::make_unique<AudioBackend>();
}

} // namespace brontolex
