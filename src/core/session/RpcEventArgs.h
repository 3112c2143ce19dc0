#pragma once

#include <QObject>
#include <QPointer>

#include "core/session/ServerCall.h"
#include "platform/link/HttpRecords.h"

// What the events of `RPCHandler` carry.
namespace velmora {

/// A procedure's reply, whose payload the subscriber reads.
struct RpcEventArgs {
  link::RpcReply rpc;
};

using LastMatchSuccessEventArgs = RpcEventArgs;
using DailyBonusSuccessEventArgs = RpcEventArgs;
using UpdateVipStatusSuccessEventArgs = RpcEventArgs;
using RewardChipsOnAdViewSuccessEventArgs = RpcEventArgs;

struct DonationRequestSuccessEventArgs {
  link::RpcReply rpc;
  /// The row whose request was answered; null if it has gone since, and in the reply to `FetchDonationInfo`.
  QPointer<QObject> donateObject = nullptr;
};

struct FriendListFetchSuccessEventArgs {
  link::FriendList friends;
  /// The friends panel was waiting for the list when it came.
  bool showPanel = false;
};

struct JoinGameInvitationFailureEventArgs {
  Error inError;
  /// Several invitations may be on their way at once.
  std::string friendsId;
};

struct NotificationListEventArgs {
  link::NotificationList notificationList;
};

}  // namespace velmora
