// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace brontolex {

// What the match window needs from the rest of the program. The program
// object provides it; tests provide a recording stand-in.
class MatchHost
{
public:
    virtual ~MatchHost() = default;

    // The full path of a file beside the program ("card2.bmp").
    virtual QString program_file(const QString &name) const = 0;

    // Plays a sound through the main window's wave device. The main window
    // is made again first if the player closed it.
    virtual void play_wave(const QString &file_name) = 0;

    // Leaving the game brings the catalogue back maximised; the main window
    // is made again first if the player closed it.
    virtual void maximise_main_window() = 0;
};

} // namespace brontolex
