// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound.h"

#include "catalogue/lookup.h"
#include "catalogue/random_source.h"
#include "catalogue/sound_tables.h"

#include <QAction>
#include <QTimer>

namespace brontolex {

Sound::Sound(const QString &program_folder, std::unique_ptr<WaveBackend> backend, std::unique_ptr<RandomSource> random,
             QObject *parent)
    : QObject(parent)
    , wave_device_(std::make_unique<WaveDevice>(program_folder, std::move(backend), this))
    , random_(std::move(random))
{ }

Sound::~Sound() = default;

void Sound::set_up_wave_device()
{
    brontolex::set_up_wave_device(*wave_device_);
}

void Sound::start_up_switch_on()
{
    sound_on_ = true;
}

void Sound::attach(QTimer *ambient_timer, QAction *sound_switch)
{
    ambient_timer_ = ambient_timer;
    sound_switch_ = sound_switch;
    connect(ambient_timer, &QTimer::timeout, this, &Sound::ambient_tick);
    connect(sound_switch, &QAction::triggered, this, &Sound::sound_switch_click);
}

void Sound::play_wave(const QString &file_name)
{
    brontolex::play_wave(*wave_device_, file_name);
}

void Sound::ambient_tick()
{
    random_->reseed_from_clock();
    const int choice = int(10 * random_->next());
    // 0 makes no new choice: the sound chosen last plays again, or
    // nothing is heard if none was ever chosen.
    if (choice >= 1 && choice <= int(ambient_sounds.size()))
        ambient_wav_ = latin1(ambient_sounds[choice - 1]);
    play_ambient();
}

void Sound::play_ambient()
{
    play_wave(ambient_wav_);
}

void Sound::sound_switch_click()
{
    // Check mark, timer, flag, in that order. The item is checkable, so Qt
    // has already moved the check mark; set it from the flag all the same,
    // so it can never disagree with it. A sound that is playing plays on.
    if (sound_on_) {
        sound_switch_->setChecked(false);
        if (ambient_timer_)
            ambient_timer_->stop();
        sound_on_ = false;
    } else {
        sound_switch_->setChecked(true);
        enable_timer();
        sound_on_ = true;
    }
}

void Sound::enable_timer()
{
    // Enabling a stopped timer starts a full interval; a running one goes on.
    if (ambient_timer_ && !ambient_timer_->isActive())
        ambient_timer_->start();
}

void Sound::main_window_activated()
{
    if (sound_on_)
        enable_timer();
}

void Sound::main_window_deactivated()
{
    if (ambient_timer_)
        ambient_timer_->stop();
}

} // namespace brontolex

#include "moc_sound.cpp"
