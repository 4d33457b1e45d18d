// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_device.h"

namespace brontolex {

WaveDevice::WaveDevice(const QString &program_folder, std::unique_ptr<WaveBackend> backend, QObject *parent)
    : QObject(parent)
    , folder_(program_folder)
    , backend_(std::move(backend))
{
    // With this name, findChild can find the device.
    setObjectName(QStringLiteral("MMControl1"));
}

WaveDevice::~WaveDevice() = default;

void WaveDevice::command(QStringView command)
{
    // Commands match case-sensitively, so "Close" or "open" does nothing.
    if (command == u"close") {
        backend_->close();
    } else if (command == u"Open") {
        // Only the program's own file names reach the device; an empty name
        // opens nothing, so nothing is heard.
        backend_->open(file_name_.isEmpty() ? QString() : folder_.filePath(file_name_));
    } else if (command == u"Play") {
        backend_->play();
    }
}

void set_up_wave_device(WaveDevice &device)
{
    // These settings are only stored, because command never reads any of them.
    device.set_notify(false);
    device.set_wait(true);
    device.set_shareable(false);
    device.set_device_type(QStringLiteral("WaveAudio"));
}

void play_wave(WaveDevice &device, const QString &file_name)
{
    device.set_file_name(file_name);
    // close cuts off the sound that was playing, and Open then takes the file name set just before
    // it. Play therefore starts the new file from its beginning.
    device.command(u"close");
    device.command(u"Open");
    device.command(u"Play");
}

} // namespace brontolex

#include "moc_wave_device.cpp"
