/*
 * Builds the two sets of values that clients are configured with. Launch mixes this object's keys,
 * version and maintenance state with the host and port that it is given. Game is static and made
 * of the house's constants, so it needs no Configuration object.
 */
#include "house/server/Configuration.h"

#include "house/Prices.h"
#include "house/rules/HighLow.h"

namespace velmora::house {

Json Configuration::Launch(const std::string& host, int port) const {
  Json values = Json::Object();
  // The three sets get equal values, so a client reaches the same house whichever set it reads:
  // the port, for instance, goes out as ServerPort_P, ServerPort_D and ServerPort_Local_D.
  for (const std::string keySet : {"_P", "_D", "_Local_D"}) {
    values.Add("ServerHost" + keySet, host);
    values.Add("ServerPort" + keySet, port);
    values.Add("ServerKey" + keySet, serverKey);
    values.Add("ServerSsl" + keySet, false);
    values.Add("ServerHttpKey" + keySet, httpKey);
  }
  for (const char* key : {"AppVersion", "iOSAppVersion", "BetaVersion"}) values.Add(key, appVersion);
  values.Add("ForceUpdate", false);
  values.Add("ServerUpdateInProgress", isUnderMaintenance);
  values.Add("ServerAnnouncement", announcement);
  values.Add("ServerUpdateFrom", 0);
  values.Add("ServerUpdateTo", 0);
  values.Add("AdMobAndroidVideoRewardUnitIdPro", "practice-advert");
  values.Add("AdMobAndroidVideoRewardUnitIdTest", "practice-advert-test");
  values.Add("AdMobIosVideoRewardUnitIdPro", "practice-advert");
  values.Add("AdMobIosVideoRewardUnitIdTest", "practice-advert-test");
  return values;
}

GameConfig Configuration::Game() {
  // Designated initialisers must follow the order in which GameConfig declares its fields. The two
  // bet lists are copied whole from their constants.
  return {.OnGuestRegisterCoins = kGuestStartingChips,
          .OnFBRegisterCoins = kSocialStartingChips,
          .OnGoogleRegisterCoins = kGamesStartingChips,
          .HalvexLeaderboardId = kChipsBoardId,
          .HalvexBattlePlayerLeaderboardId = kPlayersBattleBoardId,
          .HalvexBattleClubLeaderboardId = kClubsBattleBoardId,
          .PushwellAppId = "practice-push",
          .VipCost = kVipCost,
          .ClubCreateCost = kClubCost,
          .AdMobRewardChips = kAdvertReward,
          .RequestLimit = kDonationRequests.perDay,
          .DonationLimit = kDonations.perDay,
          .RequestAmounts = {kDonation},
          .HighLowBets = {kHighLowStakes.begin(), kHighLowStakes.end()},
          .TpBattleBets = {kBattleBets.begin(), kBattleBets.end()}};
}

}  // namespace velmora::house
