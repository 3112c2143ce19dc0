/*
 * Polls the server for the numbers of players at the tables and hands each answer to the Menu's
 * labels. An endless routine starts one request about every five seconds while the session is
 * connected. The two stream handlers change no count: they log the events of streams that
 * StreamName can name and pass over the rest.
 */
#include "common/GameStreams.h"
#include "core/session/HalvexSessionManager.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuView.h"
#include "platform/engine/Engine.h"

namespace velmora {
namespace {

constexpr double kPollSeconds = 5;

/// Null for a stream that does not count users.
const char* StreamName(int mode) {
  switch (mode) {
    case GameStreams::OnlineUsersStream: return "OnlineUsersStream";
    case GameStreams::TeenpattiUsersStream: return "TeenpattiUsersStream";
    case GameStreams::VariationUsersStream: return "VariationUsersStream";
    case GameStreams::PokerUsersStream: return "PokerUsersStream";
    case GameStreams::VipUsersStream: return "VipUsersStream";
    default: return nullptr;
  }
}

}  // namespace

void MenuController::ListenToStreams() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnStreamMessageReceived, &MenuController::OnStreamMessageReceived);
  Listen(session.OnStreamPresenceUpdated, &MenuController::OnStreamPresenceUpdated);
}

Task<> MenuController::UpdateStreamCount() {
  while (true) {
    // The request is started but not awaited, so a slow answer does not stretch the pause. While
    // disconnected the loop keeps turning, and asks again within about five seconds of the
    // connection's return.
    if (HalvexSessionManager::Instance().IsConnectedToServer) Run(GetOnlinePlayersCount());
    co_await Seconds(kPollSeconds);
  }
}

Task<> MenuController::GetOnlinePlayersCount() {
  const auto reply = co_await HalvexSessionManager::Instance().rpcHandler.GetUsersInMatchesCount(false);
  // Without a reply the labels keep their last numbers instead of dropping to zero.
  if (reply) menuView_.SetActivePlayerCount(FromJson<StreamsCount>(reply->payload));
}

void MenuController::OnStreamMessageReceived(const StreamMessageRecievedEventArgs& args) {
  if (const char* name = StreamName(args.state.stream.mode)) {
    LogWarning("[{0}]  : OnStreamMessage from {1}. State = {2}", "MenuController/OnStreamMessageReceived", name,
               args.state.state);
  }
}

void MenuController::OnStreamPresenceUpdated(const StreamPresenceEventArgs& args) {
  if (const char* name = StreamName(args.presence.stream.mode)) {
    LogWarning("[{0}]  : Count updated for {1}.", "MenuController/OnStreamPresenceUpdated", name);
  }
}

}  // namespace velmora
