// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace brontolex {

// Draws the six design pictures into folder (made if missing). On failure
// prints what went wrong on standard error and returns false.
bool write_design_pictures(const QString &folder);

} // namespace brontolex
