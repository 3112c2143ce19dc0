/*
 * Gives tests short ways to read seats, cards and chips in flight, and builders for the turn
 * messages. The three players sit on seats 0, 2 and 3, so seat 1 is free for a further one. The
 * readers fetch their objects from the current scene at each call and hold nothing themselves.
 */
#pragma once

#include <optional>

#include "support/ScriptedTable.h"

namespace velmora {

/// Three players at a scripted table, and short ways to the seats.
class SeatsFixture : public ScriptedTable {
 protected:
  static SeatController& Seats() { return Scene().seatController; }
  // The result of the lookup is dereferenced at once, so the seat has to exist at the table in
  // play.
  static SeatView& Seat(const TestPlayer& who) { return *Seats().GetSeatView(who.seat); }
  static PlayerSeatView& MyHand() { return Seats().GetPlayerSeatView(); }
  static std::string Pot() { return Scene().tableController.tableView.mainPotValue.Text(); }

  static std::vector<int> Faces(const Rows<CardSlot>& cards) {
    std::vector<int> faces;
    // An empty slot reads 0. A joker without a card id would read 0 as well, so it gets a number
    // of its own.
    for (const CardSlot& card : cards) faces.push_back(card.IsJoker() && !card.CardId() ? kJokerFace : card.CardId());
    return faces;
  }

  /// "start>end:text" of everything of that kind in the air.
  static std::vector<std::string> InTheAir(const std::string& kind = "chips") {
    std::vector<std::string> routes;
    for (const MoveItem& item : Seats().seatsParentView.flights) {
      const Flight& flight = item.Route();
      if (flight.kind == kind) routes.push_back(flight.start + ">" + flight.end + ":" + flight.text);
    }
    return routes;
  }

  // Without a last player the message has null and seat -1, as for the first turn of a round. The
  // next player has 20 s from the time of the call.
  std::string Turn(const std::optional<TestPlayer>& last, int nextSeat, int bet = 0, int pot = 300) const {
    return fmt::format(R"({{"last_player_data":{},"last_seat_no":{},"last_bet_amount":{},"pot_amount":{},)"
                       R"("next_turn_seat_no":{},"next_turn_timeout":{}}})",
                       last ? last->Json() : "null", last ? last->seat : -1, bet, pot, nextSeat, In(20s));
  }

  std::string MyTurn(const std::optional<TestPlayer>& last = {}) const {
    return R"({"turn_data":)" + Turn(last, me.seat) +
           R"(,"player_turn_info":{"can_play":true,"can_sideshow":true,"current_bet":100,"can_check":true}})";
  }

  Players Everybody(PlayerState state) const { return {ravi.As(state), me.As(state), tara.As(state)}; }

  static constexpr int kJokerFace = 99;
  const TestPlayer ravi{"Ravi", 0};
  const TestPlayer me{"me", 2};
  const TestPlayer tara{"Tara", 3};
};

}  // namespace velmora
