/*
 * Turns an HTTP request into a JSON reply, choosing by method and path which credential it needs.
 * The launch configuration needs none, the auth operations need the server key, and the rest need
 * a session, except one procedure that the HTTP key opens. Refusals are thrown from any depth and
 * become responses in Handle.
 */
#include "house/server/HttpApi.h"

#include <QUrl>

#include "common/RPCConfig.h"
#include "platform/link/Frames.h"
#include "platform/link/HttpRecords.h"

namespace velmora::house {
namespace {

constexpr int kDefaultPort = 80;

/// What follows the prefix; empty if the text does not begin with it.
std::string After(std::string_view prefix, const std::string& text) {
  // Text that is just the prefix also gives an empty result, so a bare API path is not found and a
  // session header without a token counts as having none.
  return text.starts_with(prefix) ? text.substr(prefix.size()) : "";
}

void RequireKey(const HttpRequest& request, const char* header, const std::string& key) {
  if (!IsSameSecret(request.Header(header), key)) throw Refusal("Invalid key.", Refusal::kUnauthorized);
}

}  // namespace

HttpResponse HttpApi::Handle(const HttpRequest& request) {
  try {
    return {.body = Route(request).Dump()};
  } catch (...) {
    // Refusal::Current reads the exception in flight, so it has to be called inside the catch
    // block.
    return HttpResponse::Of(Refusal::Current());
  }
}

Json HttpApi::Route(const HttpRequest& request) {
  if (request.method == "GET" && request.path == kLaunchConfigPath) return LaunchConfig(request);

  const std::string operation = After(link::kApiPath, request.path);
  if (request.method != "POST" || operation.empty()) throw Refusal("Not found.", Refusal::kNotFound);
  if (operation.starts_with("auth.")) return Authenticate(operation, request);

  const std::string token = After(link::kSessionPrefix, request.Header(link::kSessionHeader));
  // Only a missing token leads to the HTTP key. One that is present but wrong still goes to
  // Verify, and so does an empty one for another operation.
  if (token.empty() && operation == link::RpcRequest::kOperation) return CallWithoutSession(request);
  const Account caller = sessions_.Verify(token);
  return services_.httpOperations.Call(operation, caller, link::ParseObject(request.body));
}

Json HttpApi::LaunchConfig(const HttpRequest& request) const {
  // Parsing the header as a URL separates host from port: "table:7350" gives port 7350, and
  // "table" alone gives 80. The client is thus told the name by which it reached the house.
  const QUrl reachedAs(QString::fromStdString("http://" + request.Header("Host")));
  if (!reachedAs.isValid() || reachedAs.host().isEmpty()) throw Refusal("Invalid Host header.");
  return configuration_.Launch(reachedAs.host().toStdString(), reachedAs.port(kDefaultPort));
}

Json HttpApi::Authenticate(const std::string& operation, const HttpRequest& request) {
  // Comes before the operation is looked at, so a caller without the key is refused as
  // unauthorized even for an operation that does not exist.
  RequireKey(request, link::kServerKeyHeader, configuration_.serverKey);
  link::AuthReply reply;
  if (operation == link::AuthDeviceRequest::kOperation) {
    const auto body = FromJson<link::AuthDeviceRequest>(request.body);
    reply.token = signIn_.ByDevice(body.device_id, body.create);
  } else if (operation == link::AuthSocialRequest::kOperation) {
    // The practice network knows no friendships, so there are none to import.
    const auto body = FromJson<link::AuthSocialRequest>(request.body);
    reply.token = signIn_.ByPracticeToken(Origin::Social, body.token, body.create, request.isLoopback);
  } else if (operation == link::AuthGamesRequest::kOperation) {
    const auto body = FromJson<link::AuthGamesRequest>(request.body);
    reply.token = signIn_.ByPracticeToken(Origin::Games, body.token, body.create, request.isLoopback);
  } else {
    throw Refusal("Operation not found.", Refusal::kNotFound);
  }
  return ToJsonValue(reply);
}

Json HttpApi::CallWithoutSession(const HttpRequest& request) const {
  RequireKey(request, link::kHttpKeyHeader, configuration_.httpKey);
  const auto call = FromJson<link::RpcRequest>(request.body);
  if (call.rpc_id != RPCConfig::FetchRemoteConfig) throw Refusal("Invalid session.", Refusal::kUnauthorized);
  // The configuration is JSON text inside the JSON reply, as with other procedures, so the client
  // decodes it twice.
  return ToJsonValue(link::RpcReply{call.rpc_id, ToJson(RemoteConfigData{Configuration::Game()})});
}

}  // namespace velmora::house
