#pragma once

#include <QObject>

#include <functional>
#include <string>

#include "core/session/MatchEventArgs.h"
#include "core/session/RpcEventArgs.h"
#include "core/session/ServerCall.h"
#include "core/session/SessionEventArgs.h"
#include "platform/engine/Component.h"

namespace velmora {

class DailyBonusView;
class MenuView;
class UserInfoView;
class VipController;
struct MenuRequests;

/// Runs the Menu, through which every session passes after the sign-in and after each table.
class MenuController : public Component {
  Q_OBJECT

 public:
  MenuController(Component& owner, MenuView& menuView, UserInfoView& userInfoView, DailyBonusView& dailyBonusView,
                 VipController& vipController, MenuRequests& requests);

  // Arriving, and what other screens ask for: MenuController.cpp.

  /// Refreshes name, level and chips from the user model, and the portrait if asked to.
  void SetUserProfile(bool updateAvatar);
  void OnBattleRejoinFailure(const Error& error);
  void ActivatePlayerInbox();
  void UpdateChatBtn(bool isActive);
  void UpdateChatNotification(bool doEnable);

  // Going to a table: MenuControllerJoin.cpp.

  void AcceptInvitation(const std::string& matchId);

  // The connection: MenuControllerSession.cpp.

  void DoReconnect();
  void LogOut();

  // Profiles: MenuControllerProfile.cpp.

  /// Sends an avatar change; the index is that of the pick in `CustomGameManager::profileImages`.
  void UpdateUserProfile(UserData& userData, int selectedProfileTextureIndex);
  /// Opens the profile popup for that user, or for the player.
  void ShowUserInfoPanel(const link::User* apiUser = nullptr);

  // Chips and VIP: MenuControllerEconomy.cpp.

  void BecomeVip();
  void UpdateVipViews();
  /// Tries three times to show an advert, and tells whether it could.
  static Task<> CheckAndShowAds(std::function<void(bool)> returnCallback);

 private:
  static constexpr int kNoPick = -1;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  static void OpenLobby();
  void OnMyProfileFetchSuccess(const UserProfileFetchSuccessEventArgs& args);
  void CheckPlayerLevelChange();
  void CheckForLastMatch();
  void RejoinMatch(const std::string& matchId);
  void OnLastMatchAmountSuccess(const LastMatchSuccessEventArgs& args);
  static void SetupLocalComeBackNotification();
  /// Shows the error of every failure of this kind in the overlay.
  void ReportErrorsOf(Event<ClientErrorEventArgs>& failure, const char* tag);

  void ListenToJoins();
  void OnMatchCreateSuccess(const MatchCreateEventArgs& args);
  void OnMatchJoinSuccess(const MatchJoinEventArgs& args);
  void OnMatchJoinFailure(const MatchJoinErrorEventArgs& args);
  static void LoadGameScene();

  void ListenToSession();
  void ShowDisconnectPopup(const char* tag);
  void OnSessionDisconnect(const SessionDisconnectEventArgs& args);
  void OnSessionReconnectSuccess(const std::string& status);
  void OnSessionReconnectFailure(const std::string& reason);
  void OnSessionError(const ClientErrorEventArgs& args);
  void OnSessionLogout(bool status);

  void ListenToProfiles();
  void OnUserDetailsFetchSuccess(const UserDetailsFetchEventArgs& args);
  void OnUserProfileUpdateSuccess(const UserProfileUpdateSuccessEventArgs& args);
  void OnUserProfileUpdateFailure(const UserProfileUpdateFailureEventArgs& args);
  void DisplayUserInfo(const std::string& profileImageTexture);

  void ListenToEconomy();
  static void GetDailyBonus();
  void OnGetDailyBonusSuccess(const DailyBonusSuccessEventArgs& args);
  void OnRewardChipsAdViewSuccess(const RewardChipsOnAdViewSuccessEventArgs& args);

  // Live counts: MenuControllerCounts.cpp.
  void ListenToStreams();
  Task<> UpdateStreamCount();
  Task<> GetOnlinePlayersCount();
  void OnStreamMessageReceived(const StreamMessageRecievedEventArgs& args);
  void OnStreamPresenceUpdated(const StreamPresenceEventArgs& args);

  MenuView& menuView_;
  UserInfoView& userInfoView_;
  DailyBonusView& dailyBonusView_;
  VipController& vipController_;
  MenuRequests& requests_;

  bool isLogout_ = false;
  /// The avatar that waits for the server's answer.
  int selectedProfileTextureIndex_ = kNoPick;
  /// The profile as the server last confirmed it, to which a refused change goes back.
  UserData confirmedProfile_;
};

}  // namespace velmora
