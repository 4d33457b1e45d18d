// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/program.h"

#include "catalogue/random_source.h"
#include "match/match_window.h"
#include "sound/sound.h"
#include "toolkit/accessibility.h"
#include "toolkit/design_font.h"
#include "toolkit/picture_file.h"
#include "toolkit/program_style.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

namespace brontolex {

Program::Program(const QString &program_folder, Seams seams)
    : folder_(program_folder)
    , sound_(std::make_unique<Sound>(
          program_folder, seams.audio ? std::move(seams.audio) : make_audio_backend(program_folder),
          seams.ambient_random ? std::move(seams.ambient_random) : std::make_unique<ClockSeededRandom>()))
    , main_controller_(std::make_unique<MainWindowController>(program_folder, variables_, *sound_))
    , deal_random_(seams.deal_random ? std::move(seams.deal_random) : std::make_unique<ClockSeededRandom>())
{
    connect(main_controller_.get(), &MainWindowController::play_match_chosen, this, &Program::play_match);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Program::focus_window_changed);
}

Program::~Program()
{
    delete match_.data();
}

void Program::start()
{
    main_controller_->start_up();
}

MainWindow *Program::reach_main_window()
{
    if (!main_controller_->window())
        main_controller_->start_up();
    return main_controller_->window();
}

void Program::play_match()
{
    // A window the player closed is gone with its game; the next one starts
    // afresh in the design layout.
    if (!match_)
        match_ = new MatchWindow(*this, *deal_random_);
    match_->open();
}

QString Program::program_file(const QString &name) const
{
    return folder_.filePath(name);
}

void Program::play_wave(const QString &file_name)
{
    // The wave device belongs to the main window: the match window's sounds
    // bring a closed main window back first.
    reach_main_window();
    sound_->play_wave(file_name);
}

void Program::maximise_main_window()
{
    reach_main_window()->showMaximized();
}

void Program::focus_window_changed(QWindow *now)
{
    const QWidget *main = main_controller_->window();
    const QWindow *main_handle = main ? main->windowHandle() : nullptr;
    const QWindow *match_handle = match_ ? match_->windowHandle() : nullptr;
    // Another application, a message box or the species list's pop-up
    // leaves the main window as it was.
    if (!now || (now != main_handle && now != match_handle))
        return;
    if (now == main_handle && active_ != main_handle)
        sound_->main_window_activated();
    else if (now == match_handle && active_ == main_handle && main_handle)
        sound_->main_window_deactivated();
    active_ = now;
}

std::unique_ptr<Program> start_program(const QString &program_folder, Program::Seams seams)
{
    install_font_substitutes();
    install_toolkit_accessibility();
    install_program_style();
    // The match window and the program's message boxes carry the icon too.
    QGuiApplication::setWindowIcon(read_resource_icon(QStringLiteral(":/design/icon.bmp")));
    auto program = std::make_unique<Program>(program_folder, std::move(seams));
    program->start();
    return program;
}

} // namespace brontolex

#include "moc_program.cpp"
