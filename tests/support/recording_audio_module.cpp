// Stands in for the program's audio module, built under the same file name in
// a folder of its own: its player records what the program asks of it, and
// brontolex_recorded_calls hands the record to the test.

#include "sound/wave_backend.h"

#include <QStringList>

namespace {

QStringList calls;

class RecordingPlayer final : public brontolex::WaveBackend
{
public:
    RecordingPlayer() { calls << QStringLiteral("made"); }
    void close() override { calls << QStringLiteral("close"); }
    void open(const QString &path) override { calls << QStringLiteral("open ") + path; }
    void play() override { calls << QStringLiteral("play"); }
};

} // namespace

extern "C" Q_DECL_EXPORT brontolex::WaveBackend *brontolex_make_audio_backend()
{
    return new RecordingPlayer;
}

extern "C" Q_DECL_EXPORT QStringList *brontolex_recorded_calls()
{
    return &calls;
}
