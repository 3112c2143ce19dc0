#pragma once

#include "house/rules/BattleGame.h"
#include "house/tables/RoomMatch.h"

namespace velmora::house {

/// Hosts one battle: seats four players, keeps the books on their bets, and closes when it is over or no person is
/// left.
///
/// Joining stakes the bet and the commission. The deal takes the commission; each round takes a quarter of every bet
/// and pays the pot straight into the winner's wallet. So a stake is always what has not been played for, and that is
/// what a house that was stopped gives back.
class BattleTable : public RoomMatch {
 public:
  /// Throws `Refusal` if this person may not enter a battle at that bet.
  using Admit = std::function<void(const Account&, int64_t bet)>;
  /// The table must be kept until the current call has returned.
  using OnClosed = std::function<void(const BattleTable&)>;

  BattleTable(Services& services, std::string shortId, int64_t bet, Admit admit, OnClosed onClosed);

  void Join(const Account& user) override;
  void Release(std::string userId) override;
  std::string Label() const override { return ToJson(Info()); }
  Venue GetVenue() const override { return Venue::Battle; }

  BattleMatchLabelModel Info() const;
  bool IsOver() const { return game_.IsOver(); }
  /// Until the deal, a house player gives up the seat to a person.
  bool TakesPersons() const;

 private:
  void HandleGame(Player& player, int opcode, const std::string& body) override { game_.Handle(player, opcode, body); }
  void SendSnapshot(const Player& viewer) override;

  void Seat(const Account& user);
  void SeatHousePlayer();
  void Remove(const Player& player);
  void OnSeatsChanged();
  void OnOver();
  void Close();

  bool IsFull() const { return room_.Players().size() == Battle::kSeatCount; }
  int64_t Price() const { return bet_ + Battle::Commission(bet_); }

  const std::string shortId_;
  const int64_t bet_;
  Admit admit_;
  OnClosed onClosed_;
  BattleGame game_;
  Subscription nextArrival_;
  Subscription closing_;
};

}  // namespace velmora::house
