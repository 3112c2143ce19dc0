#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace velmora {

/// The amounts, ids and bet ladders that the server decides.
struct GameConfig {
  int64_t OnGuestRegisterCoins = 0;
  int64_t OnFBRegisterCoins = 0;
  int64_t OnGoogleRegisterCoins = 0;
  std::string HalvexLeaderboardId;
  std::string HalvexBattlePlayerLeaderboardId;
  std::string HalvexBattleClubLeaderboardId;
  std::string PushwellAppId;
  int64_t VipCost = 0;
  int64_t ClubCreateCost = 0;
  int64_t AdMobRewardChips = 0;
  int64_t RequestLimit = 0;
  int64_t DonationLimit = 0;
  /// A donation request asks for the first of these.
  std::vector<int64_t> RequestAmounts;
  std::vector<int64_t> HighLowBets;
  std::vector<int64_t> TpBattleBets;
  FIELDS(OnGuestRegisterCoins, OnFBRegisterCoins, OnGoogleRegisterCoins, HalvexLeaderboardId,
         HalvexBattlePlayerLeaderboardId, HalvexBattleClubLeaderboardId, PushwellAppId, VipCost, ClubCreateCost,
         AdMobRewardChips, RequestLimit, DonationLimit, RequestAmounts, HighLowBets, TpBattleBets)
};

/// The reply of "fetch_remote_config".
struct RemoteConfigData {
  std::optional<GameConfig> game_config;
  int32_t error_code = 0;
  std::string message;
  FIELDS(game_config, error_code, message)
};

}  // namespace velmora
