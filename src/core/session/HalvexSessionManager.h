#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/BuildSettings.h"
#include "core/session/ClubChatList.h"
#include "core/session/GameMatchHandler.h"
#include "core/session/RPCHandler.h"
#include "core/session/SessionEventArgs.h"
#include "platform/link/Client.h"
#include "platform/link/Socket.h"

namespace velmora {

/// The statuses of `OnSessionConnect`; the first is also that of `OnSessionReconnectSuccess`.
namespace SessionStatus {
inline constexpr const char* kSuccess = "success";
inline constexpr const char* kAlreadyConnected = "already connected";
inline constexpr const char* kFailed = "failed";
}  // namespace SessionStatus

/// The game's one way to the server: it owns the client, the session and the socket, keeps the socket connected, and
/// passes on what arrives as events. Operations return at once and report through those events.
class HalvexSessionManager : public Component, public Singleton<HalvexSessionManager> {
  Q_OBJECT

 public:
  static constexpr int MaxReconnectAttempts = 3;

  HalvexSessionManager(Component& owner, link::Transport& transport, BuildSettings settings);

  // Setting up and signing in: HalvexSessionManager.cpp.

  /// Builds the client and the socket from `ServerConfig`, once, and raises `OnInitHalvexSuccess`.
  void StartHalvex();
  /// The stored session, unless it has expired.
  static std::optional<link::Session> RestoreSession();
  void ConnectSession(const link::Session& session) { Run(Connect(session)); }
  /// Closes the socket and marks nobody as signed in; the session is kept.
  void Logout();
  /// Asks a table for a fresh snapshot; the outcome is that of `GameMatchHandler::SendMatchData`.
  void RefreshMatchState(const std::string& matchId);
  static std::string GetGooglePlayStoreUrl() { return "https://velmora.example/store"; }
  static std::string GetFacebookUrl() { return "https://velmora.example/community"; }

  /// These two throw before `StartHalvex`.
  const link::Client& _Client() const { return client_.value(); }
  link::Socket& _Socket() { return socket_.value(); }
  /// Before the first sign-in it is nobody's and has expired.
  const link::Session& _Session() const { return session_; }
  /// A procedure over HTTP, with the session.
  Task<link::RpcReply> Rpc(std::string id, std::string payload) const;

  // Getting the connection back: SessionReconnection.cpp.

  /// The silent attempts, at 0, 2 and 6 s, giving up at 12 s. A scene runs it on itself: `Run(session.Reconnect())`.
  Task<> Reconnect();
  /// One attempt.
  void ReConnectSession(const link::Session& session) { Run(TryToReconnect(session)); }

  // What the socket pushes: SessionSocketEvents.cpp.

  void SetupSocketListeners();
  void RemoveSocketListeners();

  // The account and its friends: SessionAccount.cpp.

  /// Cuts the display name to 20 units first, in the caller's own record.
  void UpdateUserProfile(UserData& userData, bool created);
  void FetchUserProfile(bool checkingForLastMatchces);
  void FetchUserDetailsById(const std::vector<std::string>& userIds);
  void FetchUserDetails(const std::vector<std::string>& userNames);
  /// Sends a request, or accepts one.
  void AddFriend(const std::string& userId);
  /// Ends a friendship, or declines a request.
  void RemoveFriend(const std::string& userId);

  const BuildSettings build;
  GameMatchHandler gameMatchHandler{*this};
  RPCHandler rpcHandler{*this};
  /// Set by the club service for as long as it lives.
  ClubChatList* clubChatList = nullptr;

  bool IsConnectedToServer = false;
  /// A drop starts the silent attempts instead of raising `OnSessionDisconnect`. Screens keep quiet while it is set.
  bool doSilentReconnect = true;
  /// The player has asked for a reconnect that has not succeeded yet.
  bool doReconnect = false;

  Event<> OnInitHalvexSuccess;
  Event<SessionDisconnectEventArgs> OnSessionDisconnect;
  Event<ClientErrorEventArgs> OnSessionError;
  Event<StreamPresenceEventArgs> OnStreamPresenceUpdated;
  Event<StreamMessageRecievedEventArgs> OnStreamMessageReceived;
  /// Only with messages whose content is a `ClubChatMessage` that names its sender.
  Event<ChannelMessageRecievedEventArgs> OnChannelMessageReceived;
  Event<ChannelPresenceChangeEventArgs> OnChannelPresenceChanged;
  Event<NotificationRecievedEventArgs> OnNotificationReceived;
  Event<std::string> OnSessionReconnectSuccess;
  /// With the reason.
  Event<std::string> OnSessionReconnectFailure;
  Event<std::string> OnSessionConnect;
  Event<bool> OnSessionLogout;
  Event<UserProfileFetchSuccessEventArgs> OnMyProfileFetchSuccess;
  Event<UserProfileFetchFailureEventArgs> OnMyProfileFetchFailure;
  Event<UserProfileUpdateSuccessEventArgs> OnUserProfileUpdateSuccess;
  Event<UserProfileUpdateFailureEventArgs> OnUserProfileUpdateFailure;
  Event<UserDetailsFetchEventArgs> OnUserDetailsFetchSuccess;
  Event<ClientErrorEventArgs> OnUserDetailsFetchFailure;
  Event<bool> OnAddFriendSuccess;
  Event<Error> OnAddFriendFailure;
  Event<bool> OnRemoveFriendSuccess;
  Event<Error> OnRemoveFriendFailure;

 private:
  void Awake() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;

  void InitHalvex();
  static bool HasExpired(const link::Session& session);
  Task<> ConnectSocket();
  Task<> Connect(link::Session session);
  Task<> ReportPlayTime();

  Task<> TryToReconnect(link::Session session);
  Task<> ReconnectOnResume();

  void OnDisconnect();
  void OnError(const Error& error);
  void OnStreamMessage(const link::StreamState& state);
  void OnStreamPresence(const link::StreamPresenceEvent& presence);
  void OnChannelMessage(const link::ChannelMessage& message);
  void OnChannelPresence(const link::ChannelPresenceEvent& presenceEvent);
  void OnServerNotification(const link::Notification& notification);

  link::Transport& transport_;
  std::optional<link::Client> client_;
  std::optional<link::Socket> socket_;
  link::Session session_;
  std::vector<Subscription> socketListeners_;
  Routine silentReconnect_;
  /// Silent attempts since the last drop.
  int reconnectCount_ = 0;
};

}  // namespace velmora
