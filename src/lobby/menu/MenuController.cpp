/*
 * Brings the Menu up and reacts to the server's answers. OnEnable registers the listeners, and
 * Start sends requests whose replies they handle. A profile reply stores the player's details and
 * may announce a new level. The reply that checks for the last table also decides whether to take
 * the player back to a table, ask for the result of the last one or simply uncover the Menu. What
 * has to outlast the Menu, such as the battle key and the last table's id, is kept in AppPrefs.
 */
#include "lobby/menu/MenuController.h"

#include "core/config/AppPrefs.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/economy/AdManager.h"
#include "lobby/menu/MenuRequests.h"
#include "lobby/menu/MenuView.h"
#include "lobby/tables/MatchListManager.h"
#include "platform/device/Device.h"
#include "startup/clock/TimeManager.h"

namespace velmora {
namespace {

constexpr int kComeBackReminderId = 2;
// Counted from Start. If the server time is still 0 when the delay is over, that run schedules no
// reminder.
constexpr double kReminderSetupSeconds = 3;

}  // namespace

MenuController::MenuController(Component& owner, MenuView& menuView, UserInfoView& userInfoView,
                               DailyBonusView& dailyBonusView, VipController& vipController, MenuRequests& requests)
    : Component(owner),
      menuView_(menuView),
      userInfoView_(userInfoView),
      dailyBonusView_(dailyBonusView),
      vipController_(vipController),
      requests_(requests) {}

void MenuController::Awake() {
  CustomGameManager::Instance().CleanAllMatchData();
  // Until the first profile reply, the details already held serve as the confirmed ones.
  confirmedProfile_ = CustomGameManager::Instance().User();
  AdManager::Instance().SetEnabled(true);
}

void MenuController::OnEnable() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnMyProfileFetchSuccess, &MenuController::OnMyProfileFetchSuccess);
  Listen(session.OnMyProfileFetchFailure, [](const UserProfileFetchFailureEventArgs& args) {
    constexpr auto kTag = "MenuController/OnUserProfileFetchFailure";
    // A failed check for the last table goes to HandleErrors, while a failed refresh is only
    // logged and leaves the Menu undisturbed.
    args.checkingForLastMatchces ? HandleErrors(args.error, kTag) : LogClientException(args.error, kTag);
  });
  Listen(session.rpcHandler.OnGetLastMatchAmountSuccess, &MenuController::OnLastMatchAmountSuccess);
  ReportErrorsOf(session.rpcHandler.OnGetLastMatchAmountFailure, "MenuController/OnLastMatchAmountFailure");
  ListenToProfiles();
  ListenToJoins();
  ListenToSession();
  ListenToEconomy();
  ListenToStreams();
}

// The listener keeps the tag as a bare pointer, so pass a string literal or other text that
// outlives the listener.
void MenuController::ReportErrorsOf(Event<ClientErrorEventArgs>& failure, const char* tag) {
  Listen(failure, [tag](const ClientErrorEventArgs& args) { HandleErrors(args.inError, tag); });
}

void MenuController::Start() {
  auto& session = HalvexSessionManager::Instance();
  // The flag is read and cleared in one step, so that one disconnection shows one popup and not
  // another at the next Start.
  if (std::exchange(session.doReconnect, false)) ShowDisconnectPopup("MenuController/DoReconnect");
  session.rpcHandler.GetFriendsList();
  GetDailyBonus();
  if (CustomGameManager::Instance().doOpenLobby) OpenLobby();
  session.FetchUserProfile(true);
  // Shows the details already held without waiting for the fetch. The reply downloads the picture
  // again only if its address has changed.
  SetUserProfile(true);
  Invoke(kReminderSetupSeconds, SetupLocalComeBackNotification);
  Run(UpdateStreamCount());
}

void MenuController::OpenLobby() {
  auto& game = CustomGameManager::Instance();
  // Cleared before the list opens, so that the next Menu does not open it again by itself.
  game.doOpenLobby = false;
  MatchListManager::Instance().Play(game.GetTableType(), game.IsTableVip());
}

void MenuController::SetUserProfile(bool updateAvatar) {
  auto& game = CustomGameManager::Instance();
  menuView_.SetupVipViews();
  // After a table the list may open before the new balance has come.
  MatchListManager::Instance().matchListingView.SetPlayerCoins();
  if (updateAvatar) game.DownloadImage(game.User().avatar_url, menuView_.userProfileImage, "user_profile");
}

void MenuController::OnMyProfileFetchSuccess(const UserProfileFetchSuccessEventArgs& args) {
  auto& game = CustomGameManager::Instance();
  // Has to be compared before SetUserDetails replaces the stored details; afterwards the old
  // address is gone and a new picture would go unnoticed.
  const bool avatarChanged = args.self.avatar_url != game.User().avatar_url;
  game.SetUserDetails(args.self);
  confirmedProfile_ = game.User();
  // A table that the account is still at takes the player there at once, and the popup with it, unseen; so the level
  // is left for a Menu that stays.
  const bool rejoins = args.checkingForLastMatchces && !game.Metadata().l_m_id.empty();
  if (!rejoins) CheckPlayerLevelChange();
  Log("[{0}] User Profile Fetched", "MenuController/OnUserProfileFetchSuccess");
  // Only the fetch that checks for the last table has an overlay to take down; the others only refresh the balance,
  // and must leave an overlay that a join or a purchase has put up meanwhile.
  if (args.checkingForLastMatchces) CheckForLastMatch();
  SetUserProfile(avatarChanged);
}

// The highest level seen on this device is kept in AppPrefs. With 4 stored, a profile at level 5
// stores 5 and shows the popup; the next fetch at 5 returns early, as would one at a lower level.
// With nothing stored, the level is recorded without a popup, since there is no earlier one to
// compare it with.
void MenuController::CheckPlayerLevelChange() {
  const int level = CustomGameManager::Instance().Metadata().level;
  const bool seenBefore = AppPrefs::HasKey(AppPrefs::prefs_player_level);
  if (seenBefore && AppPrefs::GetInt(AppPrefs::prefs_player_level) >= level) return;
  AppPrefs::SetInt(AppPrefs::prefs_player_level, level);
  if (seenBefore) menuView_.SetupLevelUpPopup(level);
}

// Ends in one of three ways: it rejoins the table named in the player's metadata, asks for the
// result of the last table stored on this device, or takes the overlay down. The server's table
// comes first, so a stored id is looked at only when there is nothing to rejoin. An empty stored
// id counts as none.
void MenuController::CheckForLastMatch() {
  const auto& game = CustomGameManager::Instance();
  auto& loading = LoadingManager::Instance();

  const std::string matchId = game.Metadata().l_m_id;
  LogWarning("[{0}] : lastMatchId = {1}", "CheckForLastMatch", matchId);
  if (!matchId.empty()) {
    loading.ShowLoadingPanel("Joining last game..", LoadingManager::FULL);
    RejoinMatch(matchId);
    return;
  }
  // A battle that ended while the game was closed has left its key, and the next table would be rejoined as a battle.
  AppPrefs::DeleteKey(AppPrefs::is_in_battle);

  if (AppPrefs::HasKey(AppPrefs::prefs_last_match_id)) {
    const std::string lastPlayed = AppPrefs::GetString(AppPrefs::prefs_last_match_id);
    Log("[{0}] : lastMatchId2 = {1}", "CheckForLastMatch", lastPlayed);
    if (!lastPlayed.empty()) {
      loading.ShowLoadingPanel("", LoadingManager::FULL);
      // The stored id stays until OnLastMatchAmountSuccess deletes it, so after a failed request
      // the next check can ask again.
      HalvexSessionManager::Instance().rpcHandler.GetLastMatchAmount(lastPlayed, game.UserId());
      return;
    }
  }
  loading.HideLoadingPanel();
}

void MenuController::RejoinMatch(const std::string& matchId) {
  Log("[{0}] : Rejoining Match with matchId = {1}", "MenuController/RejoinMatch", matchId);
  // The mere presence of the key chooses the route, whatever its value. That is why
  // CheckForLastMatch deletes it once there is no table to rejoin.
  if (AppPrefs::HasKey(AppPrefs::is_in_battle)) {
    requests_.ReJoinBattleMatch.Raise(matchId);
  } else {
    MatchListManager::Instance().JoinMatch(matchId, false);
  }
}

// Without the key, the next rejoin takes the ordinary route through JoinMatch; while it is kept,
// the battle can be tried again as a battle.
void MenuController::OnBattleRejoinFailure(const Error& error) {
  // A request that never reached the server says nothing about the battle.
  if (!IsSocketNotConnected(error)) AppPrefs::DeleteKey(AppPrefs::is_in_battle);
  HandleErrors(error, "BattleInfoView/OnJoinBattleClick");
}

// An amount of -250 reaches the view as a loss of 250, and 250 as a win of 250. With 0 no result
// is shown, though the overlay is still taken down and the stored id deleted.
void MenuController::OnLastMatchAmountSuccess(const LastMatchSuccessEventArgs& args) {
  AppPrefs::DeleteKey(AppPrefs::prefs_last_match_id);
  const int64_t amount = FromJson<LastMatchData>(args.rpc.payload).amount;
  Log("[{0}] : Amount received from last match is = {1}", "OnLastMatchAmountSuccess", amount);
  LoadingManager::Instance().HideLoadingPanel(false);
  // The lowest number has no opposite.
  if (amount != 0) menuView_.SetLastMatchStatus(amount > 0, std::abs(std::max(amount, -INT64_MAX)));
}

void MenuController::SetupLocalComeBackNotification() {
  ReminderScheduler& reminders = Device::Instance().reminders;
  // The reminder from an earlier visit to the Menu is cancelled first, whether or not new ones
  // follow.
  reminders.Cancel(kComeBackReminderId);
  if (TimeManager::Instance().serverTime == 0) return;
  for (const int days : {2, 4, 8}) {
    reminders.Schedule({.id = kComeBackReminderId,
                        .delay = std::chrono::days(days),
                        .title = "Come Back",
                        .text = "Play now and get a chance to win jackpot."});
  }
}

void MenuController::ActivatePlayerInbox() { requests_.ActivatePlayerInbox.Raise(); }

void MenuController::UpdateChatBtn(bool isActive) { menuView_.UpdateChatBtnStatus(isActive); }

void MenuController::UpdateChatNotification(bool doEnable) { menuView_.UpdateChatNotification(doEnable); }

}  // namespace velmora
