#pragma once

#include <string>

#include "common/GameConfig.h"
#include "house/storage/Settings.h"

namespace velmora::house {

constexpr auto kChipsBoardId = "chips";
constexpr auto kPlayersBattleBoardId = "battle_players";
constexpr auto kClubsBattleBoardId = "battle_clubs";

/// What a client is told before anybody has signed in.
struct Configuration {
  explicit Configuration(Settings& settings)
      : serverKey(settings.Secret("server_key")), httpKey(settings.Secret("http_key")) {}

  /// The launch configuration for a client that reached the house under this host and port.
  Json Launch(const std::string& host, int port) const;
  static GameConfig Game();

  const std::string serverKey;
  const std::string httpKey;
  /// Clients older than this are asked to update.
  std::string appVersion = VELMORA_VERSION;
  /// Clients show the announcement and go no further.
  bool isUnderMaintenance = false;
  std::string announcement;
};

}  // namespace velmora::house
