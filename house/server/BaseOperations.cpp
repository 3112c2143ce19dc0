/*
 * Fills three handler tables in the shared services: HTTP operations, socket operations and named
 * procedures. A procedure call can come over either transport, and one lambda passes both to the
 * procedure table. Joining a match and sending to it are added for the socket alone, and listing
 * notifications for HTTP alone. The handlers keep a reference to the services, so the services
 * must outlive them.
 */
#include "house/server/BaseOperations.h"

#include "common/RPCConfig.h"
#include "common/ServerTime.h"
#include "common/StreamsCount.h"
#include "house/server/Bounds.h"
#include "platform/engine/Text.h"
#include "platform/link/HttpRecords.h"
#include "platform/link/SocketRecords.h"

namespace velmora::house {
namespace {

struct ServerTimeRequest {
  double server_time = 0;  ///< The client's estimate.
  std::string is_reset;    ///< "True" or "False".
  FIELDS(server_time, is_reset)
};

StreamsCount CountPlayers(const Matches& matches) {
  return {.tp_users = matches.Headcount(Venue::TeenPatti),
          .variation_users = matches.Headcount(Venue::Variation),
          .poker_users = matches.Headcount(Venue::Poker),
          .vip_users = matches.Headcount(Venue::Vip),
          .pp_users = matches.Headcount(Venue::PokerPatti),
          .tp_battle_users = matches.Headcount(Venue::Battle)};
}

// The match is looked up by the id that Join returns, which need not be the one asked for. If it
// cannot be found, the reply still carries that id, but no label or presences.
link::Match JoinMatch(Services& services, const Account& caller, const link::JoinMatchRequest& request) {
  link::Match joined{.match_id = services.matches.Join(caller, request.match_id), .authoritative = true};
  if (const Match* match = services.matches.Find(joined.match_id)) {
    joined.label = match->Label();
    for (const auto& id : match->Present()) joined.presences.push_back({id, services.accounts.Get(id).username});
    joined.size = static_cast<int>(joined.presences.size());
  }
  return joined;
}

void SendToMatch(Services& services, const Account& caller, const link::SendMatchStateRequest& request) {
  Match* match = services.matches.Find(request.match_id);
  // Checked before the cast, which could otherwise turn 4294967297 into opcode 1. This operation
  // returns nothing, so a message with such an opcode, or for an unknown match, is dropped in
  // silence.
  if (match && std::in_range<int>(request.opcode)) {
    match->OnMessage(caller.id, static_cast<int>(request.opcode), request.body);
  }
}

}  // namespace

void AddBaseOperations(Services& services) {
  const auto call = [&services](const Account& caller, const link::RpcRequest& request) {
    return link::RpcReply{request.rpc_id, services.procedures.Call(request.rpc_id, caller, request.payload)};
  };
  services.httpOperations.Add<link::RpcRequest>(call);
  services.socketOperations.Add<link::RpcRequest>(call);
  // Without std::ref, bind_front would try to store a copy of the services instead of referring to
  // the shared ones.
  services.socketOperations.Add<link::JoinMatchRequest>(std::bind_front(JoinMatch, std::ref(services)));
  services.socketOperations.Add<link::SendMatchStateRequest>(std::bind_front(SendToMatch, std::ref(services)));

  // A limit of 20 gives up to 20 notifications; 0 or 500 gives up to 200.
  services.httpOperations.Add<link::ListNotificationsRequest>([&services](const Account& caller, const auto& request) {
    return link::NotificationList{services.notifications.Newest(caller.id, PageSize(request.limit))};
  });
  services.procedures.Add(RPCConfig::DeleteNotifications, &services.notifications, &Notifications::Delete);

  services.procedures.Add(RPCConfig::GetServerTime, [&services](const Account&, const std::string& payload) {
    const auto request = FromJson<ServerTimeRequest>(payload);
    // The client's own estimate goes back beside the house's clock. The flag is text, and whatever
    // is not "True" in some casing counts as false.
    return ToJson(
        ServerTime{request.server_time, services.clock.NowMs(), EqualsIgnoringCase(request.is_reset, "True")});
  });
  // The payload of these two is not JSON, and says nothing that matters.
  for (const char* id : {RPCConfig::UpdateOnlineUsersStream, RPCConfig::GetUsersInMatchesCount}) {
    services.procedures.Add(
        id, [&services](const Account&, const std::string&) { return ToJson(CountPlayers(services.matches)); });
  }
  // Quitting leaves no table: like anybody who is dropped, the player may come back to the seat.
  services.procedures.Add(RPCConfig::PlayerHasLeftGame, [](const Account&, const std::string&) { return "{}"; });
}

}  // namespace velmora::house
