#pragma once

namespace brontolex {

// Lets screen readers announce our own picture controls (image boxes,
// circles, lines) as graphics with their accessible names; one lying wholly
// under a picture box that shows a picture is not seen, and not read. Call once.
void install_toolkit_accessibility();

} // namespace brontolex
