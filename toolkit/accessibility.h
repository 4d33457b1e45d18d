// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brontolex {

// Lets screen readers announce our own picture controls (image boxes,
// circles, lines) as graphics with their accessible names; one lying wholly
// under a picture box that shows a picture is not seen, and not read. A window
// made from a plain widget is read as a window by its caption. Call once, after
// the QApplication is made, so that ours are asked before Qt's own.
void install_toolkit_accessibility();

} // namespace brontolex
