#include "ui/theme/Fonts.h"

#include <QFont>

namespace velmora {

void InstallFontFallbacks() {
  for (const char* family : {"Noto Sans", "Noto Serif Display"}) {
    QFont::insertSubstitutions(family, {"Noto Sans Devanagari", "Noto Color Emoji"});
  }
}

}  // namespace velmora
