#pragma once

#include <fmt/format.h>

#include <string>

#include "startup/localization/LocalizationManager.h"

namespace velmora {

/// A stock English text in the player's language; an unknown one stays as it is. In QML this is `Words.phrase`.
inline std::string Translated(const std::string& english) {
  return LocalizationManager::Instance().LookUp("PHRASES", QString::fromStdString(english)).toStdString();
}

/// The same for a wording of our own, with `values` in its {0} places.
template <class... Values>
std::string Translated(const char* wording, const std::string& first, const Values&... values) {
  return fmt::format(fmt::runtime(Translated(wording)), first, values...);
}

}  // namespace velmora
