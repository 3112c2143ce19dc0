/*
 * Routes what a connected user sends and what the room tells its players. OnMessage deals with
 * leaving and returning itself, then passes the rest to Handle, which serves the common requests
 * and leaves the others to HandleGame. In the other direction the room calls Deliver for each
 * player. Both directions consult dropped_, where a user stays from the loss of the connection
 * until they return or their time runs out.
 */
#include "house/tables/RoomMatch.h"

#include <algorithm>

#include "common/Opcodes.h"
#include "common/table/SeatData.h"
#include "house/rules/Timing.h"
#include "house/storage/Unique.h"
#include "platform/engine/Log.h"

namespace velmora::house {

RoomMatch::RoomMatch(Services& services, int64_t tip)
    : services_(services),
      id_(NewId()),
      room_([this](const Player& player, const Message& message) { Deliver(player, message); }),
      tip_(tip) {
  services_.matches.Open(id_, *this);
}

void RoomMatch::OnDropped(const std::string& userId) {
  // A second report of the same loss must not start the countdown afresh.
  if (IsDropped(userId)) return;
  dropped_[userId] = services_.clock.After(timing::kSeatKept, [this, userId] { Release(userId); });
}

void RoomMatch::OnMessage(const std::string& userId, int opcode, const std::string& body) {
  Player* player = room_.Find(userId);
  // Back without joining again: they have missed messages, so they start from a snapshot all the same.
  const bool isBack = dropped_.erase(userId) > 0;
  // FetchGameState is left out because Handle answers it with a snapshot anyway.
  if (isBack && opcode != ServerMatchOpcodes::FetchGameState) SendSnapshot(*player);
  try {
    if (opcode == ServerMatchOpcodes::LeaveCurrentMatch) {
      // Confirmed even to somebody who was sent away already, or their client would wait for ever.
      const LeftMatchData left{id_, FromJson<LeftMatchData>(body).openLobby};
      if (player) Release(userId);
      // Addressed by user id, since Release may have removed the player from the room.
      services_.matches.Send(id_, userId, ClientMatchOpcodes::LeftCurrentMatch, ToJson(left));
    } else if (player) {
      Handle(*player, opcode, body);
    } else if (opcode == ServerMatchOpcodes::FetchGameState) {
      // Somebody who has no place here any more learns that the match is over for them.
      services_.matches.Send(id_, userId, ClientMatchOpcodes::MatchTerminate, "{}");
    }
  } catch (const JsonError& error) {
    LogWarning("[Table] : Unreadable message {0} from {1} : {2}", opcode, userId, error.what());
  }
}

void RoomMatch::Handle(Player& player, int opcode, const std::string& body) {
  using namespace ServerMatchOpcodes;
  switch (opcode) {
    case FetchGameState: return SendSnapshot(player);
    case TipDealer: return gifts_.Tip(player, tip_);
    case SentGift: return gifts_.Give(player, FromJson<GiftSendData>(body));
    case SentChatMessage: return chat_.Post(player, FromJson<ChatMessageData>(body));
    default: return HandleGame(player, opcode, body);
  }
}

void RoomMatch::Deliver(const Player& player, const Message& message) {
  if (player.isHouse) {
    // House players have no connection, so their messages stay inside the program.
    TellHousePlayer(player, message);
  } else if (player.id != arriving_ && !IsDropped(player.id)) {
    services_.matches.Send(id_, player.id, message.Opcode(), message.Body());
  }
}

// An empty room counts as one without persons.
bool RoomMatch::HasPersons() const { return !std::ranges::all_of(room_.Players(), &Player::isHouse); }

// Returns copies of the ids, so a caller can remove players while going through them, as
// Table::Close does.
std::vector<std::string> RoomMatch::Present() const {
  std::vector<std::string> ids;
  for (const Player& player : room_.Players()) ids.push_back(player.id);
  return ids;
}

std::vector<Outcome> RoomMatch::OutcomesOf(const std::vector<Contender>& contenders) {
  std::vector<Outcome> outcomes;
  // The first figure is the net result: 300 paid and 500 won give 200 and 500.
  for (const Contender& player : contenders) outcomes.push_back({player.id, player.won - player.paid, player.won});
  return outcomes;
}

}  // namespace velmora::house
