#pragma once

#include <optional>
#include <string>

#include "common/DonationRequest.h"
#include "common/Notifications.h"
#include "common/ServerTime.h"
#include "common/VipRequestModel.h"
#include "core/session/RpcEventArgs.h"
#include "platform/engine/Component.h"

namespace velmora {

class HalvexSessionManager;

/// The server operations of the lobby, the economy, the inbox, the clubs and the server clock. Each returns at once and
/// reports through its events; an outcome that nobody listens to is dropped.
class RPCHandler : public Component {
  Q_OBJECT

 public:
  explicit RPCHandler(HalvexSessionManager& session);

  void SetupRPCHandler() const;

  /// These two yield a reply whose payload is a `StreamsCount`, or nothing after logging the error.
  Task<std::optional<link::RpcReply>> GetStreamsCount(bool checkSession);
  Task<std::optional<link::RpcReply>> GetUsersInMatchesCount(bool checkSession);

  void GetFriendsList();
  void InviteFriendToGame(const InviteFriendToGameNotification& notif, const std::string& subject,
                          const std::string& friendsId);
  void UpdateUserVipStatus(const VipRequestModel& vipRequest);
  void GetLastMatchAmount(const std::string& matchId, const std::string& userid);
  void GetDailyBonus();
  void RewardChipsOnAdView();
  /// A failure is only logged.
  void GetServerTime(double server_time, bool is_reset);
  void FetchPlayerNotifications(int notificationLimit);
  void SendNotificationToUsers(const NotificationToClient& notification);
  void DeleteNotifications(const NotificationDeletePayload& notificationDeletePayload);
  void FetchDonationInfo();
  void MakeDonation(const DonationRequest& request, QObject* donateObject);

  /// These two yield the rank of an owner who has scored on the battle board of players or of clubs; nothing for an
  /// owner who has not, for an empty id, or after a failed look-up, which is logged.
  Task<std::optional<std::string>> GetPlayerBattleRank(std::string userId);
  Task<std::optional<std::string>> GetClubBattleRank(std::string clubId);

  Event<FriendListFetchSuccessEventArgs> OnFriendListFetchSuccess;
  Event<ClientErrorEventArgs> OnFriendListFetchFailure;
  Event<> OnJoinGameInvitationSuccess;
  Event<JoinGameInvitationFailureEventArgs> OnJoinGameInvitationFailure;
  Event<LastMatchSuccessEventArgs> OnGetLastMatchAmountSuccess;
  Event<ClientErrorEventArgs> OnGetLastMatchAmountFailure;
  Event<DailyBonusSuccessEventArgs> OnGetDailyBonusSuccess;
  Event<ClientErrorEventArgs> OnGetDailyBonusFailure;
  Event<UpdateVipStatusSuccessEventArgs> OnUpdateUserVipStatusSuccess;
  Event<ClientErrorEventArgs> OnUpdateUserVipStatusFailure;
  Event<NotificationListEventArgs> OnNotificationListFetchSuccess;
  Event<ClientErrorEventArgs> OnNotificationListFetchFailure;
  Event<> OnNotificationSentToUsersSuccess;
  Event<ClientErrorEventArgs> OnNotificationSentToUsersFailure;
  Event<> OnNotificationDeleteSuccess;
  Event<ClientErrorEventArgs> OnNotificationDeleteFailure;
  Event<DonationRequestSuccessEventArgs> OnDonationRequestSuccess;
  Event<ClientErrorEventArgs> OnDonationRequestFailure;
  Event<DonationRequestSuccessEventArgs> OnDonationInfoFetchSuccess;
  Event<ClientErrorEventArgs> OnDonationInfoFetchFailure;
  Event<RewardChipsOnAdViewSuccessEventArgs> OnRewardChipsAdViewSuccess;
  Event<ClientErrorEventArgs> OnRewardChipsAdViewFailure;
  Event<ServerTime> OnGetServerTimeSuccess;

 private:
  Task<std::optional<link::RpcReply>> CountUsers(std::string rpcId, bool checkSession, std::string failureLine);
  Task<std::optional<std::string>> GetBattleRank(std::string tag, std::string leaderboardId, std::string ownerId);

  HalvexSessionManager& session_;
};

}  // namespace velmora
