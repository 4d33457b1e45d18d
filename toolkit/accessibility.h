#pragma once

namespace brontolex {

// Lets screen readers announce our own picture controls (image boxes,
// circles, lines) as graphics with their accessible names. Call once.
void install_toolkit_accessibility();

} // namespace brontolex
