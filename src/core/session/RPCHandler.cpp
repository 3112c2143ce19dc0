/*
 * Sends the lobby's requests to the game server and hands each answer on. The methods that return
 * nothing build a payload, start a call through `session_` and give `ServerCall` one receiver for
 * success and one for failure; where an event itself is the receiver, the outcome becomes the
 * first field of its record. The counting and ranking look-ups return a task to await instead, and
 * turn a failed request into a log line and an empty result. No reply is kept here, so a later
 * call never reads the result of an earlier one.
 */
#include "core/session/RPCHandler.h"

#include "common/RPCConfig.h"
#include "core/config/RemoteConfig.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Text.h"

// The payloads that are put together by hand go to the server exactly so, blanks and all.
namespace velmora {
namespace {

// Gives capitalised words, which are not JSON booleans; `GetServerTime` therefore puts quotes
// round the result.
const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

RPCHandler::RPCHandler(HalvexSessionManager& session) : Component(session), session_(session) {}

void RPCHandler::SetupRPCHandler() const { Log("[{0}] Initialize RPC Handler", "RPCHandler"); }

Task<std::optional<link::RpcReply>> RPCHandler::GetStreamsCount(bool checkSession) {
  Log("[RPCHandler/GetStreamsCount] : Getting Streams Count.");
  const auto reply = co_await CountUsers(RPCConfig::UpdateOnlineUsersStream, checkSession,
                                         "[RPCHandler/GetStreamsCount] : Getting Streams Count Failed");
  // An empty reply means that `CountUsers` has already logged the error, so only a success is
  // logged here.
  if (reply) LogWarning("[RPCHandler/GetStreamsCount] : Success : payload = {0}", reply->payload);
  co_return reply;
}

// Not a coroutine itself: the caller gets the task of `CountUsers` and awaits that directly.
Task<std::optional<link::RpcReply>> RPCHandler::GetUsersInMatchesCount(bool checkSession) {
  return CountUsers(RPCConfig::GetUsersInMatchesCount, checkSession,
                    "[RPCHandler/GetUsersInMatchesCount] : Getting Users In Match Count Failed");
}

// The strings are taken by value because the coroutine still reads them after it has been
// suspended, when a caller's temporaries would be gone.
Task<std::optional<link::RpcReply>> RPCHandler::CountUsers(std::string rpcId, bool checkSession,
                                                           std::string failureLine) {
  try {
    // Awaited inside the `try`, so that a failed request ends in `nullopt` and does not throw at
    // whoever awaits the count.
    co_return co_await session_._Socket().Rpc(
        rpcId, fmt::format("{{checkHalvexSessionManager.Instance._Session : {0}}}", FlagText(checkSession)));
  } catch (...) {
    const Error error = Error::Current();
    LogError("{0} : {1} :: {2}", failureLine, error.Message(), error);
  }
  co_return std::nullopt;
}

void RPCHandler::GetFriendsList() {
  Log("[{0}] : Friends list fetching", "RPCHandler/GetFriendsList");
  const auto report = [this](const link::FriendList& friends) {
    // `friendListOpen` is read when the list arrives, not when it is requested, so a panel opened
    // in the meantime still counts.
    OnFriendListFetchSuccess.Raise({friends, CustomGameManager::Instance().friendListOpen});
  };
  Run(ServerCall(session_._Client().ListFriends(session_._Session()), report, OnFriendListFetchFailure));
}

void RPCHandler::InviteFriendToGame(const InviteFriendToGameNotification& notif, const std::string& subject,
                                    const std::string& friendsId) {
  // `content` takes the JSON of the notification as it is, which nests it as a value; the other
  // three are plain strings and have to go through `QuoteJson`.
  const std::string payload =
      fmt::format(R"({{"friends_id": {0},"sender_id": {1},"content": {2},"subject": {3}}})", QuoteJson(friendsId),
                  QuoteJson(session_._Session().UserId()), ToJson(notif), QuoteJson(subject));
  // Both receivers hold their own copy of `friendsId`, since the caller's string may be gone
  // before the server answers.
  const auto report = [this, friendsId](const link::RpcReply&) {
    if (!OnJoinGameInvitationSuccess.HasSubscribers()) return;
    LogWarning("Successfully Sent Join Game Invitation to friend with ID:{0}", friendsId);
    OnJoinGameInvitationSuccess.Raise();
  };
  const auto fail = [this, friendsId](const Error& error) { OnJoinGameInvitationFailure.Raise({error, friendsId}); };
  Run(ServerCall(session_.Rpc(RPCConfig::InviteFriendToGame, payload), report, fail));
}

void RPCHandler::UpdateUserVipStatus(const VipRequestModel& vipRequest) {
  // Serialised once, so the logged text is exactly what is sent.
  const std::string body = ToJson(vipRequest);
  Log("[{0}] : VipRequest {1}", "RPCHandler/UpdateUserVipStatus", body);
  Run(ServerCall(session_.Rpc(RPCConfig::UpdateUserVipStatus, body), OnUpdateUserVipStatusSuccess,
                 OnUpdateUserVipStatusFailure));
}

void RPCHandler::GetLastMatchAmount(const std::string& matchId, const std::string& userid) {
  // The placeholders have no quotes of their own; `QuoteJson` supplies them. Match `m1` and user
  // `u7` give `{"matchid": "m1","userid": "u7"}`.
  const std::string payload = fmt::format(R"({{"matchid": {0},"userid": {1}}})", QuoteJson(matchId), QuoteJson(userid));
  Run(ServerCall(session_.Rpc(RPCConfig::GetLastMatchAmount, payload), OnGetLastMatchAmountSuccess,
                 OnGetLastMatchAmountFailure));
}

void RPCHandler::GetDailyBonus() {
  Log("[{0}] : Getting daily bonus info.", "RPCHandler/GetDailyBonus");
  Run(ServerCall(session_.Rpc(RPCConfig::GetDailyBonus, "{}"), OnGetDailyBonusSuccess, OnGetDailyBonusFailure));
}

void RPCHandler::RewardChipsOnAdView() {
  Run(ServerCall(session_.Rpc(RPCConfig::RewardChipsOnAdView, "{}"), OnRewardChipsAdViewSuccess,
                 OnRewardChipsAdViewFailure));
}

void RPCHandler::GetServerTime(double server_time, bool is_reset) {
  // Fifteen significant digits keep a time in seconds out of exponent form: 1700000000.25 with
  // `is_reset` false gives `{"server_time": 1700000000.25,"is_reset": "False"}`.
  const std::string payload =
      fmt::format(R"({{"server_time": {0:.15g},"is_reset": "{1}"}})", server_time, FlagText(is_reset));
  const auto report = [this](const link::RpcReply& reply) {
    // The payload is parsed only if somebody listens. An error thrown while parsing or by a
    // subscriber reaches `log` below, because `ServerCall` runs this function inside its `try`.
    if (OnGetServerTimeSuccess.HasSubscribers()) OnGetServerTimeSuccess.Raise(FromJson<ServerTime>(reply.payload));
  };
  const auto log = [](const Error& error) {
    LogError("[{0}] : Could not retrieve server time. Reason : {1} : ST = {2}", "RPCHandler/GetServerTime",
             error.GetFullMessage(), error);
  };
  Run(ServerCall(session_.Rpc(RPCConfig::GetServerTime, payload), report, log));
}

void RPCHandler::FetchPlayerNotifications(int notificationLimit) {
  Log("[{0}] : Fetching user notifications count : {1}.", "RPCHandler/FetchPlayerNotifications", notificationLimit);
  Run(ServerCall(session_._Client().ListNotifications(session_._Session(), notificationLimit),
                 OnNotificationListFetchSuccess, OnNotificationListFetchFailure));
}

void RPCHandler::SendNotificationToUsers(const NotificationToClient& notification) {
  // The reply is ignored, as the success event carries no data; that the call returned without an
  // error is the whole message.
  const auto report = [this](const link::RpcReply&) {
    LogWarning("Successfully Sent Notificaiton to Users");
    OnNotificationSentToUsersSuccess.Raise();
  };
  Run(ServerCall(session_.Rpc(RPCConfig::SendNotificationsToUsers, ToJson(notification)), report,
                 OnNotificationSentToUsersFailure));
}

void RPCHandler::DeleteNotifications(const NotificationDeletePayload& notificationDeletePayload) {
  const auto report = [this](const link::RpcReply&) {
    LogWarning("Successfully Deleted Notificaitons");
    OnNotificationDeleteSuccess.Raise();
  };
  Run(ServerCall(session_.Rpc(RPCConfig::DeleteNotifications, ToJson(notificationDeletePayload)), report,
                 OnNotificationDeleteFailure));
}

void RPCHandler::FetchDonationInfo() {
  Run(ServerCall(session_.Rpc(RPCConfig::FetchDonationInfo, "{}"), OnDonationInfoFetchSuccess,
                 OnDonationInfoFetchFailure));
}

void RPCHandler::MakeDonation(const DonationRequest& request, QObject* donateObject) {
  // The row may be destroyed while the request is under way. `QPointer` then turns null, where a
  // raw pointer would dangle, so subscribers must check it before use.
  const auto report = [this, row = QPointer(donateObject)](const link::RpcReply& reply) {
    OnDonationRequestSuccess.Raise({reply, row});
  };
  Run(ServerCall(session_.Rpc(RPCConfig::MakeDonation, ToJson(request)), report, OnDonationRequestFailure));
}

Task<std::optional<std::string>> RPCHandler::GetPlayerBattleRank(std::string userId) {
  // The board's id is read from the remote configuration at the moment of the call; a later change
  // of configuration does not affect a look-up already started.
  return GetBattleRank("GetPlayerBattleRank", RemoteConfig::Game().HalvexBattlePlayerLeaderboardId, std::move(userId));
}

Task<std::optional<std::string>> RPCHandler::GetClubBattleRank(std::string clubId) {
  return GetBattleRank("GetClubBattleRank", RemoteConfig::Game().HalvexBattleClubLeaderboardId, std::move(clubId));
}

Task<std::optional<std::string>> RPCHandler::GetBattleRank(std::string tag, std::string leaderboardId,
                                                           std::string ownerId) {
  // An empty id is answered without a request or a log line.
  if (ownerId.empty()) co_return std::nullopt;
  Log("LeaderboardId: {0}", leaderboardId);
  std::optional<std::string> rank;
  try {
    const auto board =
        co_await session_._Client().ListLeaderboardRecords(session_._Session(), leaderboardId, {ownerId}, 1);
    // Only a record with a score of at least 1 yields a rank: score "250" with rank "3" gives "3",
    // while score "0" gives nothing whatever its rank. An empty score is skipped, but one that is
    // not a number fails the whole look-up.
    for (const link::LeaderboardRecord& record : board.owner_records) {
      if (record.score.empty()) continue;
      const auto score = ParseInteger(record.score);
      if (!score) throw JsonError("The score is not a number.");
      if (*score >= 1) rank = record.rank;
    }
  } catch (...) {
    const Error error = Error::Current();
    LogError("[{0}] : Client Exception: UserId = {1}, Message : '{2}' . Full StackTrace : '{3}'.", tag, ownerId,
             error.Message(), error);
    // An earlier record may have set the rank before a later one threw, so it is cleared to keep a
    // failure from returning half a result.
    rank.reset();
  }
  co_return rank;
}

}  // namespace velmora
