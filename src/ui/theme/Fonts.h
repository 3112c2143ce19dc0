#pragma once

namespace velmora {

/// Makes the theme's fonts fall back on the Hindi font, then on colour emoji. Call it before any text is shown.
void InstallFontFallbacks();

}  // namespace velmora
