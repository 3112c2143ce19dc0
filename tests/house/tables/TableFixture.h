#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "Guest.h"
#include "house/tables/Tables.h"
#include "platform/engine/ManualClock.h"

namespace velmora::house {

class TableFixture : public testing::Test {
 protected:
  Guest& NewGuest() { return guests.emplace_back(services, fmt::format("Guest {}", guests.size())); }

  /// Opens a table with so many persons that no house player stays, and seats the first of them from seat 0 on.
  void OpenForPersons(TableType type, int seated, int place = 0) {
    const std::string table = NewGuest().Create(type, place);
    while (std::ssize(guests) < (type == TableType::POKER ? 8 : 4)) NewGuest();
    for (Guest& guest : guests) {
      services.ledger.SetWallet(guest.id, kWallet);
      guest.Join(table);
    }
    buyIn = guests[0].Snapshot().table_info->buy_in_auto;
    for (int seat = 0; seat < seated; ++seat) guests[seat].Sit(seat, buyIn);
  }

  /// Lets time pass until this guest hears the opcode anew, and returns its body.
  Json Await(Guest& guest, int opcode) {
    const size_t from = guest.heard.size();
    for (int step = 0; step < 6000; ++step) {
      clock.Advance(100ms);
      for (size_t i = from; i < guest.heard.size(); ++i) {
        if (guest.heard[i].opcode == opcode) return guest.heard[i].body;
      }
    }
    throw std::runtime_error(fmt::format("Opcode {} never came.", opcode));
  }

  /// The guest on turn, or that many seats further round.
  Guest& OnTurn(int further = 0) {
    const int seated = Watcher().Snapshot().table_info->total_sitting;
    const Json snapshot = Watcher().Last(500);
    for (const char* game : {"tp_game_data", "pp_game_data", "poker_game_data"}) {
      for (int seat = 0; seat < seated && !snapshot[game].IsNull(); ++seat) {
        if (guests[seat].id == snapshot[game]["turn_user_id"].AsText()) return guests[(seat + further) % seated];
      }
    }
    throw std::runtime_error("Nobody is on turn.");
  }

  Guest& Watcher() { return guests.back(); }

  void ForgetNews() {
    for (Guest& guest : guests) guest.News();
  }

  static constexpr int64_t kWallet = 5'000'000;

  ManualClock clock;
  Services services{clock, {}, 7};
  Tables tables{services};
  std::deque<Guest> guests;
  int64_t buyIn = 0;
};

}  // namespace velmora::house
