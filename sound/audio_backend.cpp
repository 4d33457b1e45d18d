// The audio module: the program loads it from its folder when the first sound
// plays (see audio_module.cpp).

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

} // namespace brontolex

extern "C" Q_DECL_EXPORT brontolex::WaveBackend *brontolex_make_audio_backend()
{
    return new brontolex::AudioBackend;
}
