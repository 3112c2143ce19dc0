/*
 * Handles the chips that the player gets for free, and the way into VIP. The daily bonus runs from
 * a request, held back by a marker once today's is settled, to the bonus view and a reminder for
 * the next day. An advert runs from a few tries at showing it to the server's answer with the
 * reward. The profile is fetched again after a reward, and when the bonus view closes, to bring in
 * the new balance.
 */
#include "common/lobby/AdRewardModel.h"
#include "core/config/AppPrefs.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/economy/AdManager.h"
#include "lobby/economy/DailyBonusMarker.h"
#include "lobby/economy/DailyBonusView.h"
#include "lobby/economy/VipController.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuView.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"

namespace velmora {
namespace {

constexpr int kDailyBonusReminderId = 1;
constexpr int kAdvertTries = 3;

}  // namespace

void MenuController::ListenToEconomy() {
  RPCHandler& rpc = HalvexSessionManager::Instance().rpcHandler;
  Listen(rpc.OnRewardChipsAdViewSuccess, &MenuController::OnRewardChipsAdViewSuccess);
  ReportErrorsOf(rpc.OnRewardChipsAdViewFailure, "MenuController/OnRewardChipsAdViewFailure");
  Listen(rpc.OnGetDailyBonusSuccess, &MenuController::OnGetDailyBonusSuccess);
  // A failed bonus request goes to the log and not to the overlay, unlike a failed advert reward.
  // No marker is stored here, so a later start can ask again.
  Listen(rpc.OnGetDailyBonusFailure, [](const ClientErrorEventArgs& args) {
    LogClientException(args.inError, "MenuController/OnGetDailyBonusFailure");
  });
  // The bonus comes without a balance, and the profile that was asked for beside it may have been read first.
  Listen(dailyBonusView_.OnClosed, [] { HalvexSessionManager::Instance().FetchUserProfile(false); });
  Listen(vipController_.OnPurchased, &MenuController::UpdateVipViews);
}

void MenuController::GetDailyBonus() {
  // Saves the request when OnGetDailyBonusSuccess has already stored a marker for this user and
  // day.
  if (DailyBonusMarker::CoversToday(CustomGameManager::Instance().UserId())) return;
  HalvexSessionManager::Instance().rpcHandler.GetDailyBonus();
}

void MenuController::OnGetDailyBonusSuccess(const DailyBonusSuccessEventArgs& args) {
  Log("[{0}] : Get Daily Bonus Payload = {1}", "MenuController/OnGetDailyBonusSuccess", args.rpc.payload);
  const auto data = FromJson<DailyBonusData>(args.rpc.payload);
  dailyBonusView_.HandleDailyBonus(data);

  // After any other answer the bonus is still to be had, so the next start must ask again.
  using enum MatchErrorCodes;
  if (data.error_code == SUCCESS || data.error_code == DAILY_BONUS_ALREADY_COLLECTED) {
    // The day comes from the server's answer and not from the device clock.
    DailyBonusMarker::Store(CustomGameManager::Instance().UserId(), data.date_time);
  }

  ReminderScheduler& reminders = Device::Instance().reminders;
  // One fixed id stands for one pending reminder: the old one is cancelled before the new one is
  // set. This happens whatever the error code, so each answer moves the reminder to 24 hours from
  // now.
  reminders.Cancel(kDailyBonusReminderId);
  reminders.Schedule({.id = kDailyBonusReminderId,
                      .delay = std::chrono::days(1),
                      .title = "Daily Bonus",
                      .text = "Collect your daily bonus."});
}

void MenuController::BecomeVip() { vipController_.ShowBecomeVipPopup(); }

void MenuController::UpdateVipViews() { SetUserProfile(false); }

Task<> MenuController::CheckAndShowAds(std::function<void(bool)> returnCallback) {
  // A step follows each failed try, the last one included: three failures mean three waits and
  // then false. On either path the callback runs exactly once.
  for (int count = 0; count < kAdvertTries; ++count) {
    Log("trying for adds {0}", count);
    if (AdManager::Instance().CheckAndShowRewardAd()) {
      returnCallback(true);
      co_return;
    }
    co_await FixedStep();
  }
  returnCallback(false);
}

void MenuController::OnRewardChipsAdViewSuccess(const RewardChipsOnAdViewSuccessEventArgs& args) {
  constexpr auto kTag = "MenuController/OnRewardChipsAdViewSuccess";
  // The pending mark goes before the answer is read, so a refused reward clears it as well.
  AppPrefs::DeleteKey(AppPrefs::prefs_pending_ad_reward);
  const auto reward = FromJson<AdRewardModel>(args.rpc.payload);
  if (reward.error_code != MatchErrorCodes::SUCCESS) {
    Log("[{0}] : Some error occured on server while rewarding user for viewing add. server message = {1}", kTag,
        reward.message);
    return;
  }
  Log("[{0}] : Reward for viewing add = {1}", kTag, reward.reward_chips);
  // Two different amounts: c_chips is the balance after the reward, reward_chips the gain. If 500
  // chips bring the player to 1500, the model takes 1500 and the popup shows 500.
  CustomGameManager::Instance().SetCurrentChips(reward.c_chips);
  HalvexSessionManager::Instance().FetchUserProfile(false);
  menuView_.OnRewardSuccess(reward.reward_chips);
}

}  // namespace velmora
