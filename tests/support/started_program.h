// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"

#include "catalogue_fixture.h"
#include "program_folder.h"

#include <functional>
#include <memory>

class QWidget;

namespace brontolex {
class MatchWindow;
}

namespace brontolex::test {

using RecordEdit = std::function<void(int, FixtureRecord &)>;

// The program started on a fixture folder of its own: the fixture catalogue,
// changed record by record by `edit`, and the species and panel pictures,
// each of its own size.
struct StartedProgram
{
    ProgramFolder folder;
    std::unique_ptr<Program> running;

    explicit StartedProgram(const RecordEdit &edit = [](int, FixtureRecord &) {});

    MainWindowController &main_controller() const { return running->main_controller(); }
    MainWindow *window() const { return main_controller().window(); }
    const MainWindowControls &ui() const { return window()->controls(); }
    // The main window's control of that design name; the test ends without one.
    QWidget *control(const QString &name) const;
    // Clicks the button of that design name.
    void click(const QString &button) const;
    void left() const;
    void right(int times = 1) const;
    // Chooses the species list's entry with exactly that text; false if the
    // list has none, which the calling test must stop at.
    [[nodiscard]] bool choose(const QString &entry) const;
    MatchWindow *open_match() const;
};

} // namespace brontolex::test
