#pragma once

/// The fixed captions of the seats and the action bar.
namespace velmora::Constant {

inline constexpr const char* SIT = "SIT";
inline constexpr const char* INVITE = "INVITE";
inline constexpr const char* SEEN = "SEEN";
inline constexpr const char* BLIND = "BLIND";
inline constexpr const char* SHOW_BUTTON_TEXT = "SHOW";
inline constexpr const char* SIDESHOW_BUTTON_TEXT = "SIDESHOW";
inline constexpr const char* BLIND_BUTTON_TEXT = "PLAY BLIND";
inline constexpr const char* CHAAL_BUTTON_TEXT = "CHAAL";

}  // namespace velmora::Constant
