// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_backend.h"

#include <QDir>
#include <QLibrary>
#include <QtDebug>

#include <optional>

namespace brontolex {

namespace {

// Stands in for the player of the audio module until the first sound plays,
// and only then loads the module. A file opened before that is opened when
// the module is there; closing what never played changes nothing.
class AudioModuleBackend final : public WaveBackend
{
public:
    explicit AudioModuleBackend(const QString &module_path)
        : module_(module_path)
    { }

    void close() override
    {
        if (player_)
            player_->close();
    }

    void open(const QString &path) override
    {
        if (player_)
            player_->open(path);
        else
            opened_ = path;
    }

    void play() override
    {
        if (!player_ && !load())
            return;
        if (opened_) {
            player_->open(*opened_);
            opened_.reset();
        }
        player_->play();
    }

private:
    bool load()
    {
        if (failed_)
            return false;
        using Make = WaveBackend *(*)();
        const auto make = reinterpret_cast<Make>(module_.resolve("brontolex_make_audio_backend"));
        if (make == nullptr) {
            // Said once; the program goes on without sound.
            failed_ = true;
            qWarning().noquote() << "Brontolex plays no sound:" << module_.errorString();
            return false;
        }
        player_.reset(make());
        return true;
    }

    QLibrary module_;
    std::unique_ptr<WaveBackend> player_; // made by the module, so gone before it
    std::optional<QString> opened_;
    bool failed_ = false;
};

} // namespace

QString audio_module_file_name()
{
    return QStringLiteral(BRONTOLEX_AUDIO_MODULE);
}

std::unique_ptr<WaveBackend> make_audio_backend(const QString &module_folder)
{
    return std::make_unique<AudioModuleBackend>(QDir(module_folder).filePath(audio_module_file_name()));
}

} // namespace brontolex
