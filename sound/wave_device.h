// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/wave_backend.h"

#include <QDir>
#include <QObject>
#include <QString>

#include <memory>

namespace brontolex {

// The program's one wave-audio device (design name MMControl1): a few
// settings, a file name, and the commands "close", "Open" and "Play" given
// as text. File names are plain names of files beside the program. No
// command reports an outcome.
class WaveDevice : public QObject
{
    Q_OBJECT

public:
    WaveDevice(const QString &program_folder, std::unique_ptr<WaveBackend> backend, QObject *parent = nullptr);
    ~WaveDevice() override;

    void set_notify(bool notify) { notify_ = notify; }
    void set_wait(bool wait) { wait_ = wait; }
    void set_shareable(bool shareable) { shareable_ = shareable; }
    void set_device_type(const QString &type) { device_type_ = type; }
    void set_file_name(const QString &name) { file_name_ = name; }

    bool notify() const { return notify_; }
    bool wait() const { return wait_; }
    bool shareable() const { return shareable_; }
    QString device_type() const { return device_type_; }
    QString file_name() const { return file_name_; }

    // Carries out a command; a command the device does not know does nothing.
    void command(QStringView command);

private:
    QDir folder_;
    std::unique_ptr<WaveBackend> backend_;
    bool notify_ = true;
    bool wait_ = false;
    bool shareable_ = true;
    QString device_type_;
    QString file_name_;
};

// The set-up made once at start-up: no completion notice, wait on, not
// shareable, wave audio.
void set_up_wave_device(WaveDevice &device);

// Plays a file through the device from its beginning, cutting off whatever
// was playing.
void play_wave(WaveDevice &device, const QString &file_name);

} // namespace brontolex
