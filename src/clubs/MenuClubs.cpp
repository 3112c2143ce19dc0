/*
 * Wires the clubs to the Menu through events. Requests raised by the Menu open the club panel or
 * the chat or go on to ClubManager, while the chat's state and spent chips flow back to the menu
 * controller. The wiring is done once in Awake, and the remaining methods answer direct questions
 * by forwarding them to ClubManager.
 */
#include "clubs/MenuClubs.h"

#include "clubs/service/ClubManager.h"
#include "common/ServerNotificationCode.h"
#include "core/FBManager.h"
#include "core/session/HalvexSessionManager.h"
#include "lobby/economy/VipView.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuRequests.h"

namespace velmora {

void MenuClubs::Awake() {
  ConnectPanel();
  ConnectChat();
  ConnectBalance();
}

void MenuClubs::ConnectPanel() {
  ListenAlways(requests_.OpenClubPanel, [this] { clubView.OpenClubClick(); });
  ListenAlways(requests_.ListUserClubs, [](const auto& userId) { ClubManager::Instance().ListUserClubs(userId); });
  ListenAlways(requests_.CleanClubData, [] { ClubManager::Instance().CleanClubData(); });
  // The create-club view only signals whether the offer is needed; true opens the VIP popup and
  // false closes it.
  ListenAlways(clubView.createClubView.OnVipOfferNeeded,
               [this](bool needed) { needed ? vipView_.OpenBecomeVipPopup() : vipView_.CloseBecomeVipPopup(); });
}

void MenuClubs::ConnectChat() {
  // The chat view is built without a club page, so it is given one here, before a request can open
  // the panel.
  chatView.SetClubChat(clubChatController);
  ListenAlways(requests_.OpenClubChat, [this] {
    chatView.ShowChatPanel(true);
    FBManager::Instance().LogAppEvent("clickMainChat", std::nullopt, {{"fb_description", "User clicked on Chat"}});
  });
  ListenAlways(clubChatController.OnChatNotification, [this](bool on) { menuController_.UpdateChatNotification(on); });
  ListenAlways(clubChatController.OnChatAvailable, [this](bool available) {
    menuController_.UpdateChatBtn(available);
    // When the club chat goes away, an open panel is closed along with the button, or it would
    // stay up over a chat that no longer exists.
    if (!available && chatView.chatPanel.IsVisible()) chatView.ShowChatPanel(false);
  });
}

void MenuClubs::ConnectBalance() {
  // Both sources of spending, the club panel and donations, redraw the profile in the same way, so
  // they share one handler.
  const auto showBalance = [this] { menuController_.SetUserProfile(false); };
  ListenAlways(clubController_.OnChipsSpent, showBalance);
  ListenAlways(clubChatController.donationController.OnChipsSpent, showBalance);
  // The notice of a donation carries no balance.
  ListenAlways(HalvexSessionManager::Instance().OnNotificationReceived, [](const NotificationRecievedEventArgs& news) {
    if (news.notification.code != ServerNotificationCode::DONATION_ACCEPTED) return;
    HalvexSessionManager::Instance().FetchUserProfile(false);
  });
}

bool MenuClubs::CanSendNotice() const {
  const ClubManager& clubs = ClubManager::Instance();
  // The club is tested first, so a player without one gets false and the officer check is not
  // reached.
  return clubs.myClub && IsClubOfficer(clubs.GetMyClubState());
}

void MenuClubs::JoinClub(const std::string& clubId) { ClubManager::Instance().JoinClub(clubId); }

void MenuClubs::ReloadChatHistory() { ClubManager::Instance().ListClubChatHistory(); }

std::string MenuClubs::GetClubAvatar(const std::string& key) const {
  return ClubManager::Instance().GetClubAvatar(key);
}

}  // namespace velmora
