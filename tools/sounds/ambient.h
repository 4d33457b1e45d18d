// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth.h"

#include <cstddef>

// The nine sounds of the Mesozoic that the main window plays at random, in
// the order of ambient_sounds in catalogue/sound_tables.h.

namespace brontolex::sound {

// 0: a roar, 1: a bird's call, 2: rain, 3: footsteps, 4: a distant rumble,
// 5: a brook, 6: wind in the ferns, 7: a hoot, 8: insects.
Signal ambient_sound(std::size_t index);

} // namespace brontolex::sound
