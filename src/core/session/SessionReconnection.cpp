/*
 * Brings a dropped socket back, either by repeated attempts after a disconnect or by a single one
 * when the application resumes. Both ways end in `ConnectSocket` and announce success through
 * `ReportReconnect`. They share `IsConnectedToServer`, `doSilentReconnect` and the attempt
 * counter, which `OnDisconnect` sets back to zero before it starts the loop.
 */
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

constexpr auto kTag = "ReConnectSession";
constexpr double kBackOffSeconds = 2;

/// A logout keeps the session, so having one does not mean that it should be connected.
bool IsSignedIn() { return CustomGameManager::Instance().loginType != LoginType::NONE; }

void ReportReconnect(HalvexSessionManager& session) {
  if (!session.OnSessionReconnectSuccess.HasSubscribers()) return;
  session.doReconnect = false;
  Log("[{0}] : Session is reconnected.", kTag);
  Guarded(kTag, [&] { session.OnSessionReconnectSuccess.Raise(SessionStatus::kSuccess); });
  // Set after the subscribers have run, so that the next drop is again handled silently.
  session.doSilentReconnect = true;
}

}  // namespace

Task<> HalvexSessionManager::Reconnect() {
  // All three conditions are tested again after each wait, so a logout, a restored connection or a
  // cleared `doSilentReconnect` ends the loop.
  while (IsSignedIn() && !IsConnectedToServer && doSilentReconnect) {
    Log("Reconnecting to session for time : {0}", ++reconnectCount_);
    ReConnectSession(session_);
    // The wait grows with each attempt: 2 seconds after the first, 4 after the second, 6 after the
    // third.
    co_await Seconds(kBackOffSeconds * reconnectCount_);
  }
}

Task<> HalvexSessionManager::TryToReconnect(link::Session session) {
  // The limit holds for silent attempts only. With a maximum of 5, counts 1 to 5 go on to connect
  // and count 6 gives up; clearing the flag also ends the loop in `Reconnect`.
  if (doSilentReconnect && reconnectCount_ > MaxReconnectAttempts) {
    LogError("[{0}] : Can't silent reconnect as limit reached. reconnectCount = {1} , MaxReconnectAttempts = {2}.",
             kTag, reconnectCount_, MaxReconnectAttempts);
    doSilentReconnect = false;
    OnSessionReconnectFailure.Raise("Silent Reconnection Limit Reached.");
    co_return;
  }
  if (HasExpired(session)) {
    LogError("[{0}] : Session is expired.", kTag);
    if (OnSessionReconnectFailure.HasSubscribers()) doSilentReconnect = false;
    OnSessionReconnectFailure.Raise("User Session expired.");
    co_return;
  }

  LogWarning("[{0}] : Retrying to connect session. reconnectCount = {1} , MaxReconnectAttempts = {2}.", kTag,
             reconnectCount_, MaxReconnectAttempts);
  // Stored only after the expiry check, so an expired session never replaces the current one.
  session_ = std::move(session);
  try {
    co_await ConnectSocket();
  } catch (...) {
    // The counter and `doSilentReconnect` stay as they are, so a running `Reconnect` loop can try
    // again.
    OnSessionReconnectFailure.Raise("Error : " + Error::Current().Message());
    co_return;
  }

  ReportReconnect(*this);
}

void HalvexSessionManager::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus && IsSignedIn() && !HasExpired(session_) && !IsConnectedToServer) Run(ReconnectOnResume());
}

Task<> HalvexSessionManager::ReconnectOnResume() {
  LogWarning("**** [HSM/OnAppPause] - Reconnecting socket");
  bool isReported = false;
  // Notices whether another attempt announces the connection while this one waits. The flag is
  // declared first because the subscription refers to it and must be destroyed before it.
  const auto reports = OnSessionReconnectSuccess.Subscribe([&isReported](const std::string&) { isReported = true; });
  try {
    co_await ConnectSocket();
    LogWarning("**** [HSM/OnAppPause] - Socekt Reconnected");
    doReconnect = false;
    // The scene has to rejoin its table. An attempt that shared this connect has told it so by the end of the frame.
    co_await EndOfFrame();
    // The connection may have dropped again during the frame, so it is checked once more before
    // success is announced.
    if (IsConnectedToServer && !isReported) ReportReconnect(*this);
  } catch (...) {
    const Error error = Error::Current();
    LogError("[{0}] : Socket couldn't be re-connected : Error = {1}, : StackTrace = {2}", "HSM/OnApplicationPause",
             error.Message(), error);
  }
}

}  // namespace velmora
