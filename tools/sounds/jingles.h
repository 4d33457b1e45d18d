// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth.h"

// The two sounds of the match game.

namespace brontolex::sound {

// A bright rising arpeggio on a wooden-bar tone, about a second long.
Signal pair_found_jingle();

// A friendly, sung "uh-oh": two vowels on a falling minor third, made with
// the formant voice so it needs no speech engine and never changes.
Signal pair_missed_jingle();

} // namespace brontolex::sound
