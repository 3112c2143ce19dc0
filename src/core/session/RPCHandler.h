#pragma once

#include <optional>
#include <string>

#include "common/DonationRequest.h"
#include "common/Notifications.h"
#include "common/ServerTime.h"
#include "common/VipRequestModel.h"
#include "core/session/RpcEventArgs.h"
#include "platform/engine/Component.h"
#include "platform/engine/widgets/Label.h"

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

  /// These two write the rank of an owner who has scored into the label, if that still exists by then. A club's label
  /// shows "-" meanwhile.
  void GetPlayerBattleRank(const std::string& userId, Label& battleRank);
  void GetClubBattleRank(const std::string& clubId, Label& battleRank);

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
  Task<> GetBattleRank(std::string tag, std::string leaderboardId, std::string ownerId, QPointer<Label> battleRank);

  HalvexSessionManager& session_;
};

}  // namespace velmora
