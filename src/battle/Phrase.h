#pragma once

#include <fmt/format.h>

#include <string>

#include "startup/localization/LocalizationManager.h"

namespace velmora::Battle {

/// One of the battle's texts in the player's language, with `args` in its {0} places.
template <class... Args>
std::string Phrase(const std::string& key, const Args&... args) {
  return fmt::format(fmt::runtime(Localized("BATTLE", key)), args...);
}

}  // namespace velmora::Battle
