/*
 * Shows one invitation at a time and raises OnAccepted with its match id. A newer invitation
 * cancels a waiting one, dismisses the one on screen and appears after a short pause. The stored
 * id marks the invitation as open: Dismiss clears it, and accepting without it does nothing more.
 */
#include "lobby/friends/FriendsNotificationView.h"

#include "common/NumberConvertor.h"
#include "core/state/CustomGameManager.h"
#include "startup/audio/AudioManager.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenInvitations = 0.7;

}  // namespace

void FriendsNotificationView::DisplayNotificationPanel(const InviteFriendToGameNotification& notif) {
  // One that still waits for its turn must not come up over this one.
  StopAllRoutines();
  Run(ShowNotification(notif));
}

void FriendsNotificationView::Dismiss() {
  matchId_.clear();
  notificationPanel.SetActive(false);
}

void FriendsNotificationView::AcceptInvitation() {
  AudioManager::Instance().OnButtonClick();
  // Covers a click after Dismiss has cleared the id, and a table joined in the meantime.
  if (matchId_.empty() || CustomGameManager::Instance().matchIdsList.contains(matchId_)) return Dismiss();
  // Passes a copy, since a listener may call Dismiss and clear matchId_ while the event is still
  // being handled.
  OnAccepted.Raise(std::string(matchId_));
}

void FriendsNotificationView::RejectInvitation() {
  AudioManager::Instance().OnButtonClick();
  Log("[{0}] : You Rejected your friends Invitation for match_id = {1}", "FriendsNotificationView/RejectInvitation",
      matchId_);
  Dismiss();
}

// Taken by value because the coroutine can outlive the caller's notification while it waits.
Task<> FriendsNotificationView::ShowNotification(InviteFriendToGameNotification notif) {
  AudioManager::Instance().OnButtonClick();
  if (notificationPanel.IsVisible()) {
    Dismiss();
    co_await Seconds(kSecondsBetweenInvitations);
  }
  friendNameText.SetText(notif.sender_name);
  chipsText.SetText(NumberConvertor::NumberToCoinsFormat(notif.sender_coins));
  modeType.SetText(notif.game_mode);
  bootAmount.SetText(NumberConvertor::NumberToCoinsFormat(notif.boot_amount));
  matchId_ = notif.match_id;
  CustomGameManager::Instance().DownloadImage(notif.avatar_url, profileImage, "friend_notif");
  notificationPanel.Show();
}

}  // namespace velmora
