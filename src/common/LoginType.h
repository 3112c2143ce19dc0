#pragma once

#include <string>

namespace velmora {

/// How the player signed in; NONE while nobody is.
enum class LoginType { NONE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GUEST = 3 };

inline std::string ToString(LoginType type) {
  switch (type) {
    case LoginType::FACEBOOK: return "FACEBOOK";
    case LoginType::GOOGLE_PLAY: return "GOOGLE_PLAY";
    case LoginType::GUEST: return "GUEST";
    case LoginType::NONE: break;
  }
  return "NONE";
}

}  // namespace velmora
