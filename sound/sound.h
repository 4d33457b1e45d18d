// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/wave_device.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QTimer;

namespace brontolex {

class RandomSource;

// Everything the program hears: the wave device, the ambient sounds and the
// sound switch. It lives for the whole run; the main window's ambient timer
// and "Sound" menu item are handed to it each time the window is made.
class Sound : public QObject
{
    Q_OBJECT

public:
    Sound(const QString &program_folder, std::unique_ptr<WaveBackend> backend, std::unique_ptr<RandomSource> random,
          QObject *parent = nullptr);
    ~Sound() override;

    WaveDevice &wave_device() { return *wave_device_; }

    // The main window's variables that belong to sound.
    bool sound_on() const { return sound_on_; }
    const QString &ambient_wav() const { return ambient_wav_; }

    // Start-up sets up the wave device, then, after the catalogue and the
    // flags, turns the switch on. A window made again starts with its timer
    // running and its "Sound" item checked, as designed.
    void set_up_wave_device();
    void start_up_switch_on();

    // The ambient timer and the "Sound" item of the main window just made.
    void attach(QTimer *ambient_timer, QAction *sound_switch);

    void play_wave(const QString &file_name);

    // The ambient timer went off: a random ambient sound, or the last one again.
    void ambient_tick();

    // The main window became, or stopped being, the program's active window.
    void main_window_activated();
    void main_window_deactivated();

private:
    void play_ambient();
    void sound_switch_click();
    void enable_timer();

    std::unique_ptr<WaveDevice> wave_device_;
    std::unique_ptr<RandomSource> random_;
    QPointer<QTimer> ambient_timer_;
    QPointer<QAction> sound_switch_;
    bool sound_on_ = false;
    QString ambient_wav_;
};

} // namespace brontolex
