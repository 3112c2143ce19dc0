#pragma once

#include <map>

#include "house/Services.h"
#include "house/matches/Match.h"
#include "house/rules/Contender.h"
#include "house/tables/TableChat.h"
#include "house/tables/TableGifts.h"

namespace velmora::house {

/// What a regular table and a battle have in common: a room of players who chat, give, tip, ask for a snapshot, leave,
/// and keep their places for a while when the connection drops.
class RoomMatch : public Match {
 public:
  ~RoomMatch() override { services_.matches.Close(id_); }

  void OnMessage(const std::string& userId, int opcode, const std::string& body) final;
  void OnDropped(const std::string& userId) final;
  std::vector<std::string> Present() const final;

  const std::string& Id() const { return id_; }
  bool HasPersons() const;
  bool Holds(const std::string& userId) const { return services_.matches.IsPresent(id_, userId); }
  bool IsDropped(const std::string& userId) const { return dropped_.contains(userId); }
  /// Sends a person away with their chips.
  virtual void Release(std::string userId) = 0;

 protected:
  RoomMatch(Services& services, int64_t tip);

  /// Handles the messages that are the same at every match, and passes the others to `HandleGame`.
  void Handle(Player& player, int opcode, const std::string& body);
  virtual void HandleGame(Player& player, int opcode, const std::string& body) = 0;
  virtual void SendSnapshot(const Player& viewer) = 0;
  virtual void TellHousePlayer(const Player& /*player*/, const Message& /*message*/) {}

  static std::vector<Outcome> OutcomesOf(const std::vector<Contender>& contenders);

  Services& services_;
  const std::string id_;
  Room room_;
  TableChat chat_{room_};
  std::map<std::string, Subscription> dropped_;
  std::string arriving_;  ///< Is told nothing before the snapshot.

 private:
  void Deliver(const Player& player, const Message& message);

  TableGifts gifts_{room_, services_.ledger};
  const int64_t tip_;
};

}  // namespace velmora::house
