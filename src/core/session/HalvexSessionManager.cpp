/*
 * Creates the client and the socket, signs a session in and out, and reports the play time when
 * the game quits. StartHalvex has to come first, because the client and the socket are empty until
 * then and their accessors throw. Connect then opens the socket and asks the server whether the
 * account is already connected elsewhere before it reports success. The stored session also serves
 * the HTTP procedures, and IsConnectedToServer follows the outcome of connecting and closing.
 */
#include "core/session/HalvexSessionManager.h"

#include "common/RPCConfig.h"
#include "common/StreamsCount.h"
#include "core/PushwellManager.h"
#include "core/config/AppPrefs.h"
#include "core/config/ServerConfig.h"
#include "core/session/ClientErrors.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

constexpr Duration kRequestTimeout = 10s;
constexpr Duration kConnectTimeout = 5s;

// Gives seven significant digits, so 1234.5678 becomes 1234.568. ReportPlayTime puts the text into
// JSON as a bare number.
std::string SecondsSinceStartup() {
  return fmt::format("{0:.7g}", static_cast<float>(Engine::Instance().RealtimeSinceStartup()));
}

}  // namespace

HalvexSessionManager::HalvexSessionManager(Component& owner, link::Transport& transport, BuildSettings settings)
    : Component(owner), build(std::move(settings)), transport_(transport) {}

void HalvexSessionManager::Awake() {
  if (build.logEnabled) SetLogSink(LogToStandardError);
}

void HalvexSessionManager::StartHalvex() {
  // The Splash scene comes here again when the player retries a later step of the start-up.
  if (!socket_) InitHalvex();
  OnInitHalvexSuccess.Raise();
}

void HalvexSessionManager::InitHalvex() {
  Log("[{0}] Initialize halvex", "InitHalvex");
  Clock& clock = Engine::Instance().RealClock();
  // Read once for both. Since StartHalvex never builds them twice, ServerConfig must be filled
  // before the first call; later changes do not reach them.
  const link::Endpoint endpoint = ServerConfig::Instance().Endpoint();
  client_.emplace(transport_, clock, endpoint).SetTimeout(kRequestTimeout);
  socket_.emplace(transport_, clock, endpoint);
  // From here on the setup steps reach for the socket, so they have to follow its creation.
  SetupSocketListeners();
  gameMatchHandler.SetupGameMatchHandler();
  rpcHandler.SetupRPCHandler();
}

std::optional<link::Session> HalvexSessionManager::RestoreSession() {
  const std::string token = AppPrefs::GetString(AppPrefs::prefs_session);
  if (token.empty()) {
    Log("No session is stored.");
    return std::nullopt;
  }
  // A token that cannot be read becomes a default session, which counts as expired, so it ends in
  // the same empty result as an old one.
  const link::Session session = link::Session::Restore(token).value_or(link::Session());
  const bool expired = HasExpired(session);
  Log("Restoring the stored session. Expired : {0}", expired);
  if (!expired) return session;
  Log("last Session expired.");
  return std::nullopt;
}

bool HalvexSessionManager::HasExpired(const link::Session& session) {
  return session.HasExpired(Engine::Instance().RealClock().NowMs());
}

// A coroutine of its own, so a client that does not exist yet shows up as an error of the task,
// not as a throw at the call.
Task<link::RpcReply> HalvexSessionManager::Rpc(std::string id, std::string payload) const {
  co_return co_await _Client().Rpc(session_, std::move(id), std::move(payload));
}

Task<> HalvexSessionManager::ConnectSocket() {
  try {
    co_await _Socket().Connect(session_, /*appearOnline=*/false, kConnectTimeout);
    IsConnectedToServer = true;
  } catch (...) {
    IsConnectedToServer = false;
    // Passed on after the flag is cleared, so that the caller can report the failure in its own
    // way.
    throw;
  }
}

Task<> HalvexSessionManager::Connect(link::Session session) {
  session_ = std::move(session);
  try {
    co_await ConnectSocket();
    if (!OnSessionConnect.HasSubscribers()) co_return;
    doSilentReconnect = true;
    doReconnect = false;

    // Success needs both a reply and a session that is not connected already. No reply gives
    // "failed", and a reply that reports another connection gives "already connected"; both log
    // out first, so OnSessionLogout is raised before OnSessionConnect.
    const auto reply = co_await rpcHandler.GetStreamsCount(true);
    if (reply && !FromJson<StreamsCount>(reply->payload).session_already_connected) {
      OnSessionConnect.Raise(SessionStatus::kSuccess);
    } else {
      Logout();
      OnSessionConnect.Raise(reply ? SessionStatus::kAlreadyConnected : SessionStatus::kFailed);
    }
  } catch (...) {
    OnSessionConnect.Raise(SessionStatus::kFailed);
    LogClientException(Error::Current(), "ConnectSession");
  }
}

void HalvexSessionManager::Logout() {
  LoginType& loginType = CustomGameManager::Instance().loginType;
  // Reset before the socket closes, so whatever runs during the close or the logout event already
  // finds nobody signed in. The catch block puts the old value back.
  const LoginType signedInAs = std::exchange(loginType, LoginType::NONE);
  IsConnectedToServer = false;
  try {
    _Socket().Close();
    if (!OnSessionLogout.HasSubscribers()) return;
    PushwellManager::Instance().SetTags("", "", false, LoginType::NONE);
    OnSessionLogout.Raise(true);
  } catch (...) {
    LogClientException(Error::Current(), "LogOutUser");
    loginType = signedInAs;
    OnSessionLogout.Raise(false);
  }
}

void HalvexSessionManager::RefreshMatchState(const std::string& matchId) {
  Log("[{0}] : Refreshing MatchState for matchId = {1}", "HalvexSessionManager/RefreshMatchState", matchId);
  // The match id is sent twice: as the address of the message and as its body.
  gameMatchHandler.SendMatchData(matchId, matchId, ServerMatchOpcodes::FetchGameState);
}

void HalvexSessionManager::OnApplicationQuit() {
  LogError("Time since startup = {0}", SecondsSinceStartup());
  // The player may quit before StartHalvex, when _Socket() would throw, so the optional itself is
  // tested first.
  if (socket_ && socket_->IsConnected()) Engine::Instance().FinishBeforeExit(ReportPlayTime());
}

Task<> HalvexSessionManager::ReportPlayTime() {
  // Doubled braces print as single ones, so 12.5 seconds gives {"time" : 12.5}. The call is
  // awaited before the close below, which would otherwise cut it off.
  co_await _Socket().Rpc(RPCConfig::PlayerHasLeftGame, fmt::format(R"({{"time" : {0}}})", SecondsSinceStartup()));
  LogError("Successfully written play time to server");
  _Socket().Close();
  IsConnectedToServer = false;
  LogError("Successfully disconnected socket");
}

}  // namespace velmora
