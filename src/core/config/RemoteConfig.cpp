/*
 * Fetches the game configuration over HTTP with the server's key, so no session is needed, and
 * keeps the parsed answer for Game() to hand out. ServerConfig has to be filled first, because the
 * endpoint and the key are read from it at the time of the call. Each load ends in a success or a
 * failure event.
 */
#include "core/config/RemoteConfig.h"

#include "common/RPCConfig.h"
#include "core/config/ServerConfig.h"
#include "platform/link/Client.h"

namespace velmora {

const GameConfig& RemoteConfig::Game() {
  static const GameConfig none;
  const auto& config = Instance().remoteConfigData.game_config;
  return config ? *config : none;
}

Task<> RemoteConfig::LoadRemoteConfig() {
  constexpr auto kTag = "RemoteConfig/LoadRemoteConfig";
  Log("[{0}]  : Fetching Server Remote config.", kTag);
  try {
    const link::RpcReply reply = co_await GetRemoteConfig();
    Log("[{0}]  : Server Remote config payload : {1}.", kTag, reply.payload);
    auto data = FromJson<RemoteConfigData>(reply.payload);
    // Checked before the move below, so an answer without a game configuration leaves the data of
    // an earlier good fetch in place.
    if (!data.game_config) throw JsonError("The server sent no game configuration.");
    remoteConfigData = std::move(data);
    OnRemoteConfigFetchSuccess.Raise();
  } catch (...) {
    const Error error = Error::Current();
    Log("[{0}]  : Server Remote config not fetched. Error Message = {1}, StackTrace : {2}", kTag, error.Message(),
        error);
    OnRemoteConfigFetchFailure.Raise(error.Message());
  }
}

Task<link::RpcReply> RemoteConfig::GetRemoteConfig() const {
  const ServerConfig& server = ServerConfig::Instance();
  const link::Client client(transport_, Engine::Instance().RealClock(), server.Endpoint());
  return client.RpcWithHttpKey(server.ServerHttpKey, RPCConfig::FetchRemoteConfig);
}

}  // namespace velmora
