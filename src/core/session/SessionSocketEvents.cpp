/*
 * Receives what the socket reports and passes it on as events of the session manager.
 * `SetupSocketListeners` ties the handlers to the socket, and the subscriptions last as long as
 * they stay in `socketListeners_`. Most handlers only log and raise, but a disconnect may start
 * the silent reconnection, a chat message may be added to the club's list, and a notification may
 * cause the friend list to be fetched again.
 */
#include "common/ServerNotificationCode.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {

void HalvexSessionManager::SetupSocketListeners() {
  Log("[{0}] Setting socket listeners.", "SetupSocketListeners");
  const auto listen = [this](auto& event, auto handler) {
    socketListeners_.push_back(event.Subscribe(std::bind_front(handler, this)));
  };
  link::Socket& socket = _Socket();
  // The old subscriptions go first; otherwise a second set-up would have each message handled
  // twice.
  socketListeners_.clear();
  listen(socket.OnDisconnect, &HalvexSessionManager::OnDisconnect);
  listen(socket.OnChannelMessage, &HalvexSessionManager::OnChannelMessage);
  listen(socket.OnChannelPresence, &HalvexSessionManager::OnChannelPresence);
  listen(socket.OnError, &HalvexSessionManager::OnError);
  listen(socket.OnNotification, &HalvexSessionManager::OnServerNotification);
  listen(socket.OnStreamState, &HalvexSessionManager::OnStreamMessage);
  listen(socket.OnStreamPresence, &HalvexSessionManager::OnStreamPresence);
}

void HalvexSessionManager::RemoveSocketListeners() {
  socketListeners_.clear();
  // The match listeners are removed as well, although `SetupSocketListeners` does not put them
  // back.
  gameMatchHandler.RemoveMatchListeners();
}

void HalvexSessionManager::OnDisconnect() {
  constexpr auto kTag = "HalvexSessionManager/OnDisconnect";
  LogError("[{0}]  : Client Disconnected from server", kTag);
  // The counter and the connection flag must be set before `Reconnect` starts: its loop ends at
  // once if the flag still says connected, and an old count would lengthen the waits and use up
  // attempts.
  reconnectCount_ = 0;
  IsConnectedToServer = false;
  if (doSilentReconnect) {
    // The routine of an earlier drop may still be waiting, and would use up this one's attempts.
    silentReconnect_.Stop();
    silentReconnect_ = Run(Reconnect());
    // While reconnection is silent, neither the match state nor the subscribers of
    // `OnSessionDisconnect` learn of the drop.
    return;
  }

  CustomGameManager::Instance().SetProcessMatchState(false, "HSM/OnDisconnect");
  if (!OnSessionDisconnect.HasSubscribers()) return;
  LogError("[{0}]  : Raise event", kTag);
  OnSessionDisconnect.Raise({});
}

void HalvexSessionManager::OnError(const Error& error) {
  LogError("[{0}]  : Client OnError - Message : {1}, FullMessage : {2}, Exception : {3}",
           "HalvexSessionManager/OnError", error.Message(), error.GetFullMessage(), error);
  // An error alone does not count as a disconnect: the connection flag stays as it is and no
  // reconnection starts.
  OnSessionError.Raise({error});
}

void HalvexSessionManager::OnStreamMessage(const link::StreamState& state) {
  Log("[{0}]  : OnStreamMessage from server. State = {1}", "HalvexSessionManager/OnStreamMessage", state.state);
  OnStreamMessageReceived.Raise({state});
}

void HalvexSessionManager::OnStreamPresence(const link::StreamPresenceEvent& presence) {
  Log("[{0}]  : Received presence event for stream = {1}", "HalvexSessionManager/OnStreamPresence",
      presence.stream.label);
  for (const link::Presence& user : presence.joins) {
    Log("[JoinedStream] : User id '{0}' name '{1}' and status '{2}'.", user.user_id, user.username, user.status);
  }
  for (const link::Presence& user : presence.leaves) {
    Log("[LeftStream] : User id '{0}' name '{1}' and status '{2}'.", user.user_id, user.username, user.status);
  }
  OnStreamPresenceUpdated.Raise({presence});
}

void HalvexSessionManager::OnChannelMessage(const link::ChannelMessage& message) {
  LogWarning("[HalvexSessionManager/OnChannelMessage] Received code '{0}' and message '{1}'.", message.code,
             message.content);
  // Without a subscriber the message is not added to the club's list either.
  if (!OnChannelMessageReceived.HasSubscribers()) return;
  const auto chat = TryFromJson<ClubChatMessage>(message.content);
  // Content that does not parse as a club chat message, or that names no sender, is dropped
  // without an event.
  if (!chat || chat->sName.empty()) return;

  // An empty channel id is ruled out explicitly, since it would match a club list whose own
  // channel id is still empty.
  const bool ofOwnClub =
      clubChatList && !message.channel_id.empty() && message.channel_id == clubChatList->ChatChannelId();
  // Added before the event is raised, so that a subscriber who reads the list finds the new
  // message in it. Messages of other channels skip the list but are still raised.
  if (ofOwnClub) clubChatList->AppendChatMessage({*chat, message.message_id});
  OnChannelMessageReceived.Raise({message});
}

void HalvexSessionManager::OnChannelPresence(const link::ChannelPresenceEvent& presenceEvent) {
  OnChannelPresenceChanged.Raise({presenceEvent});
}

void HalvexSessionManager::OnServerNotification(const link::Notification& notification) {
  Log("[HalvexSessionManager/OnServerNotification] Received code '{0}' and subject '{1}'.\n"
      "Received id '{2}' and content '{3}'.",
      notification.code, notification.subject, notification.id, notification.content);
  if (!OnNotificationReceived.HasSubscribers()) return;
  // Only starts the fetch; the new list comes later through the events of `rpcHandler`, so a
  // subscriber to the notification must not count on it yet.
  if (ServerNotificationCode::IsFriendListChange(notification.code)) rpcHandler.GetFriendsList();
  OnNotificationReceived.Raise({notification});
}

}  // namespace velmora
