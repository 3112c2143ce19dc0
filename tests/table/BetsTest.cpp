#include "support/Drawn.h"
#include "table/SeatsFixture.h"

namespace velmora {
namespace {

using testing::IsEmpty;

struct Layout {
  TableType type;
  QSize size;
  // The local player stands, and the place at the bottom is another's seat with its small hand.
  bool watching;
};

class BetsOnAFullTable : public SeatsFixture, public testing::WithParamInterface<Layout> {};

// Every seat taken, with the player at the bottom or by others alone, every hand shown with its name, every seat marked
// as dealer and blind so that each place wears the marks, and chips flying between every seat and the pot both ways.
TEST_P(BetsOnAFullTable, LieClearOfEverySeatsFaceCardsHandAndMarks) {
  const auto [type, size, watching] = GetParam();
  options.windowSize = size;
  const bool poker = type == TableType::POKER;
  const int seats = poker ? 9 : 5;
  Players everybody;
  if (!watching) everybody.push_back({"me", 0});
  std::vector<std::string> hands;
  for (const char* name : {"Ravi", "Meera", "Kabir", "Tara", "Ishaan", "Simran", "Rohan", "Priya", "Anil"}) {
    if (std::ssize(everybody) == seats) break;
    everybody.push_back({name, static_cast<int>(everybody.size())});
  }
  for (const TestPlayer& who : everybody) {
    hands.push_back(fmt::format(R"("{}":{{"cards_id_list":{},"best_hand_info":"{}"}})", who.id,
                                poker ? "[13,26]" : "[13,26,39]", poker ? "Three of a Kind" : "Pure Sequence"));
  }
  Players present = everybody;
  if (watching) present.push_back({"me", -1, PlayerState::STANDING});
  Enter({.type = type,
         .players = present,
         .seatOffset = poker ? 4 : 2,
         .more = R"("tp_game_data":{},"pp_game_data":{},)"
                 R"("poker_game_data":{"community_cards_data":{"community_cards_list":[26,39,7,8,22]}})"});
  Receive(604, fmt::format(R"({{"game_state":4,"cards_data_list":{{{}}}}})", fmt::join(hands, ",")));
  for (const TestPlayer& who : everybody) {
    SeatView& seat = Seat(who);
    seat.SetDealerSeat(true);
    if (poker) seat.SetToken(who.seat % 2 ? BlindToken::SMALL : BlindToken::BIG);
    seat.MoveChipsToPotAnimation(999'900'000'000'000);
    seat.MoveChipsFromPotToSeat(999'900'000'000'000);
  }
  for (Duration flown = 0ms; flown < 1500ms; flown += 100ms, Pass(100ms)) {
    EXPECT_THAT(drawn::UnderChips(player.Window()), IsEmpty()) << flown / 1ms << " ms into the flights";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAtBothSizes, BetsOnAFullTable, testing::ValuesIn([] {
                           std::vector<Layout> layouts;
                           for (const TableType type :
                                {TableType::NORMAL, TableType::VARIATION, TableType::POKER_PATTI, TableType::POKER}) {
                             for (const QSize size : {QSize(1280, 720), QSize(800, 360)}) {
                               for (const bool watching : {false, true}) layouts.push_back({type, size, watching});
                             }
                           }
                           return layouts;
                         }()),
                         [](const auto& layout) {
                           return fmt::format("{}_{}x{}{}", ToString(layout.param.type), layout.param.size.width(),
                                              layout.param.size.height(), layout.param.watching ? "_Watching" : "");
                         });

}  // namespace
}  // namespace velmora
