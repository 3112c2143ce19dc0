#pragma once

#include <functional>
#include <map>

#include "house/Services.h"
#include "house/rules/CardGame.h"

namespace velmora::house {

/// The seat that the client draws at the bottom while the table is not turned.
constexpr int BottomSeat(int seatCount) { return seatCount / 2; }

/// Who sits where at a table, and the chips that pass between their wallets and their seats.
class Seats {
 public:
  Seats(Services& services, std::string matchId, TableInfoModel info, Room& room, CardGame& game,
        std::function<void()> onChanged);

  /// These three answer the player, whether they succeed or not.
  void Sit(Player& player, const SitOnSeatModel& request);
  void StandUp(Player& player);
  void ReBuy(Player& player, const BuyInModel& request);

  /// Frees the seat of a player who is leaving, and tells the others that they have left.
  void Leave(Player& player);
  /// Between hands: buys in again for those who asked for it, and stands up the broke and the absent.
  void Review();

  /// Every seat and everybody present.
  SeatUpdateData All() const;
  /// The turn of the table that puts this player at the bottom.
  int OffsetFor(const Player& player) const;

 private:
  MatchErrorCodes TakeSeat(Player& player, const SitOnSeatModel& request);
  MatchErrorCodes BuyIn(Player& player, int64_t amount);
  void ConfirmBuyIn(const Player& player, MatchErrorCodes outcome);
  bool BuyInAutomatically(Player& player);
  SeatUpdateData Vacate(Player& player);
  /// Names the one seat that changed, since the client wipes the marks off every seat that it is told of.
  SeatUpdateData Change(const Player& player, int seat) const;
  SeatModel ModelOf(int seat) const;
  void Answer(const Player& player, int opcode, const SeatUpdateData& change, MatchErrorCodes outcome);

  Ledger& ledger_;
  std::string matchId_;
  TableInfoModel info_;
  Room& room_;
  CardGame& game_;
  std::function<void()> onChanged_;
  std::map<int, int64_t> autoBuyIns_;  ///< The amount, by seat.
};

}  // namespace velmora::house
