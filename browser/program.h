// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/main_window_controller.h"
#include "catalogue/random_source.h"
#include "match/match_host.h"
#include "match/match_window.h"
#include "sound/wave_backend.h"

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWindow;

namespace brontolex {

class MatchWindow;
class Sound;

// The running program: it lives for the whole run and owns the window
// variables that outlive a window, the sound, the main window object and the
// match window. A window the player closed is never touched again: reaching
// for the main window makes it again with a fresh start-up.
class Program : public QObject, public MatchHost
{
    Q_OBJECT

public:
    // What the program uses from outside; tests hand in recordings and
    // pinned random numbers.
    struct Seams
    {
        std::unique_ptr<WaveBackend> audio;
        std::unique_ptr<RandomSource> ambient_random;
        std::unique_ptr<RandomSource> deal_random;
    };

    Program(const QString &program_folder, Seams seams);
    ~Program() override;

    // The first start-up of the main window.
    void start();

    MainWindowController &main_controller() { return *main_controller_; }
    Sound &sound() { return *sound_; }

    // The main window as it stands, or null if the player closed it.
    MainWindow *main_window() const { return main_controller_->window(); }
    // The main window, made again with a fresh start-up if it was closed.
    MainWindow *reach_main_window();

    // The match window, or null when it is not open.
    MatchWindow *match_window() const { return match_; }
    // "Play Match": makes the match window if there is none, then restores,
    // enables and shows it.
    void play_match();

    // MatchHost
    QString program_file(const QString &name) const override;
    void play_wave(const QString &file_name) override;
    void maximise_main_window() override;

    // The focus moved to another window. The main window counts as
    // activated and deactivated only when the focus moves between the
    // program's own windows.
    void focus_window_changed(QWindow *now);

private:
    QDir folder_;
    MainWindowVariables variables_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<MainWindowController> main_controller_;
    std::unique_ptr<RandomSource> deal_random_;
    QPointer<MatchWindow> match_;
    QPointer<QWindow> active_; // the program's window that had the focus last
};

// Everything the program does before its event loop, for the program kept in
// program_folder: the fonts, the main window and its start-up. Needs a
// QApplication. Without seams the program plays through the audio device and
// seeds its random numbers from the clock.
std::unique_ptr<Program> start_program(const QString &program_folder, Program::Seams seams = {});

} // namespace brontolex
