#pragma once

#include <array>
#include <string>

#include "platform/device/KeyValueStore.h"

/// The keys of everything that the game keeps on the device. Keep a credential through the functions below, never
/// through one of the device's stores: they alone know which keys go to the protected store.
namespace velmora::AppPrefs {

/// The credentials: these alone go to the protected store.
inline constexpr const char* prefs_session = "hx.session";
inline constexpr const char* prefs_fb_token = "fb.auth_token";
inline constexpr const char* prefs_gpgs_token = "gpgs.auth_token";
inline constexpr std::array credentials{prefs_session, prefs_fb_token, prefs_gpgs_token};

inline constexpr const char* prefs_user_device_id = "user.device_id";
inline constexpr const char* user_language = "user.language";
/// The match id of the battle being played.
inline constexpr const char* is_in_battle = "user.battle";
/// Present while sound or music is off. The two keys are crossed, and stay so because devices hold them.
inline constexpr const char* prefs_sound_off = "music_on";
inline constexpr const char* prefs_music_off = "sound_on";
inline constexpr const char* prefs_last_match_id = "vm.match_id";
inline constexpr const char* prefs_pending_ad_reward = "user.pending_ad_reward";
inline constexpr const char* prefs_player_level = "user.level";
inline constexpr const char* prefs_last_daily_bonus_collected = "vm.last_daily_bonus_collected";

/// The protected store for the credentials, the plain one for the rest.
KeyValueStore& StoreOf(const std::string& key);

inline bool HasKey(const std::string& key) { return StoreOf(key).HasKey(key); }
inline std::string GetString(const std::string& key) { return StoreOf(key).GetString(key); }
inline void SetString(const std::string& key, const std::string& value) { StoreOf(key).SetString(key, value); }
inline int GetInt(const std::string& key) { return StoreOf(key).GetInt(key); }
inline void SetInt(const std::string& key, int value) { StoreOf(key).SetInt(key, value); }
inline void DeleteKey(const std::string& key) { StoreOf(key).DeleteKey(key); }

}  // namespace velmora::AppPrefs
