#pragma once

#include "common/UserData.h"
#include "core/session/ServerCall.h"
#include "platform/link/HttpRecords.h"
#include "platform/link/SocketRecords.h"

// What the events of `HalvexSessionManager` carry.
namespace velmora {

struct SessionDisconnectEventArgs {};

struct StreamMessageRecievedEventArgs {
  link::StreamState state;
};

struct StreamPresenceEventArgs {
  link::StreamPresenceEvent presence;
};

struct ChannelMessageRecievedEventArgs {
  link::ChannelMessage message;
};

struct ChannelPresenceChangeEventArgs {
  link::ChannelPresenceEvent presenceEvent;
};

struct NotificationRecievedEventArgs {
  link::Notification notification;
};

struct UserProfileFetchSuccessEventArgs {
  link::User self;
  /// As it was asked for.
  bool checkingForLastMatchces = false;
};

struct UserProfileFetchFailureEventArgs {
  Error error;
  /// As it was asked for.
  bool checkingForLastMatchces = false;
};

struct UserProfileUpdateSuccessEventArgs {
  bool status = true;
  /// As it was sent.
  UserData userData;
};

struct UserProfileUpdateFailureEventArgs {
  Error error;
};

struct UserDetailsFetchEventArgs {
  link::UserList users;
};

}  // namespace velmora
