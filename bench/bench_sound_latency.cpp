// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a sound is heard: from the call to the first sound at the sink of
// a sound server of our own, recorded at its monitor. Three series on the
// same species sound: paplay of the file, the floor of this sound stack;
// the first click on "Phonetic" in the program, which loads the audio module
// and opens the output, then further clicks; and play_wave on a wave device of
// its own. Prints one line a series:
//
//   sound_latency <series> plays=<n> median_ms=<m> max_ms=<m> call_median_ms=<m>
//
// call_median_ms is the time spent inside the call itself, which is what a
// click waits before the window answers again.
//
//   bench_sound_latency [--plays N]

#include "browser/main_window.h"
#include "browser/program.h"
#include "catalogue/lookup.h"
#include "catalogue/species_media.h"
#include "sound/sound.h"
#include "sound/wave_device.h"
#include "toolkit/picture_button.h"

#include <QAction>

#include "sound_server.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace brontolex;
using namespace brontolex::test;

namespace {

// Runs the event loop until `done` holds or `timeout_ms` has passed.
bool wait_until(const std::function<bool()> &done, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Waits until the sink has been silent for 100 ms: its last 100 ms recorded
// are quiet, or nothing has reached the recording for 100 ms (an idle sink
// sends its monitor nothing).
bool wait_for_silence(const SinkRecording &recording)
{
    constexpr std::size_t quiet = SoundServer::rate / 10;
    std::size_t last_size = recording.samples().size();
    double last_change = recording.now_ms();
    return wait_until(
        [&] {
            const std::size_t size = recording.samples().size();
            if (size != last_size) {
                last_size = size;
                last_change = recording.now_ms();
            }
            return (size > quiet && recording.first_sound(size - quiet) == size)
                   || recording.now_ms() - last_change > 100;
        },
        10000);
}

struct Series
{
    QString name;
    std::vector<double> ms;      // from the call to the first sound heard
    std::vector<double> call_ms; // inside the call: what a click waits
};

// One series: `start` makes a sound, `stop` silences it; the time from the
// start to the first sound the recording hears, each play after silence.
Series measure(const QString &name, SinkRecording &recording, int plays, const std::function<void()> &start,
               const std::function<void()> &stop)
{
    Series series{name, {}};
    for (int play = 0; play < plays; ++play) {
        if (!wait_for_silence(recording))
            break;
        const std::size_t from = recording.samples().size();
        const double started = recording.now_ms();
        start();
        series.call_ms.push_back(recording.now_ms() - started);
        if (!wait_until([&] { return recording.first_sound(from) < recording.samples().size(); }, 5000)) {
            QTextStream(stderr) << "bench_sound_latency: " << name << " was not heard\n";
            stop();
            continue;
        }
        series.ms.push_back(recording.arrival_ms(recording.first_sound(from)) - started);
        stop();
    }
    return series;
}

double median_of(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void print(const Series &series)
{
    const double longest = series.ms.empty() ? 0 : *std::max_element(series.ms.begin(), series.ms.end());
    QTextStream(stdout) << "sound_latency " << series.name << " plays=" << series.ms.size()
                        << " median_ms=" << QString::number(median_of(series.ms), 'f', 1)
                        << " max_ms=" << QString::number(longest, 'f', 1)
                        << " call_median_ms=" << QString::number(median_of(series.call_ms), 'f', 2) << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    int plays = 50;
    const QStringList arguments = application.arguments();
    if (const auto at = arguments.indexOf(QStringLiteral("--plays")); at > 0 && at + 1 < arguments.size())
        plays = arguments.at(at + 1).toInt();

    const SoundServer server;
    if (!server.running()) {
        QTextStream(stderr) << "bench_sound_latency: " << server.error() << '\n';
        return 1;
    }
    server.use_in_this_process();
    SinkRecording recording(server);
    if (!recording.running()) {
        QTextStream(stderr) << "bench_sound_latency: " << recording.error() << '\n';
        return 1;
    }

    const QString folder = QStringLiteral(BRONTOLEX_PROGRAM_DIR);
    const QString sound = latin1(species_media_table[0].sound);

    // paplay first: the recording only hears the sink once something plays
    // into it, and the floor is measured on a sink woken afresh each time.
    {
        const QString paplay = QStandardPaths::findExecutable(QStringLiteral("paplay"));
        QProcess player;
        player.setProcessEnvironment(server.environment());
        const auto start = [&] { player.start(paplay, {QDir(folder).filePath(sound)}); };
        const auto stop = [&] {
            player.kill();
            player.waitForFinished(5000);
        };
        measure(QString(), recording, 1, start, stop);
        print(measure(QStringLiteral("paplay_floor"), recording, plays, start, stop));
    }
    {
        const auto program = start_program(folder);
        const MainWindowControls &ui = program->main_window()->controls();
        // No ambient sound may come in between.
        ui.sound_item->trigger();
        ui.next_button->click();
        const auto click = [&] { ui.phonetic_button->click(); };
        const auto silence = [&] { program->sound().play_wave(QString()); };
        // The first sound of the program loads the audio module, reaches the
        // sound server and opens the output.
        print(measure(QStringLiteral("phonetic_first_click"), recording, 1, click, silence));
        print(measure(QStringLiteral("phonetic_click"), recording, plays, click, silence));
    }
    {
        WaveDevice device(folder, make_audio_backend(folder));
        set_up_wave_device(device);
        const auto start = [&] { play_wave(device, sound); };
        const auto stop = [&] { play_wave(device, QString()); };
        // This device's output opens with its first sound.
        measure(QString(), recording, 1, start, stop);
        print(measure(QStringLiteral("play_wave"), recording, plays, start, stop));
    }
    return 0;
}
