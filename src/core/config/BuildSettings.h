#pragma once

#include <string>

namespace velmora {

/// The switches of a build. The flags choose the set of server keys; local development wins over development.
struct BuildSettings {
  bool IsProduction = true;
  bool IsDevelopment = false;
  bool IsLocalDevelopment = false;
  std::string appVersion;
  bool logEnabled = false;
};

}  // namespace velmora
