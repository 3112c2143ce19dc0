/*
 * Lets two persons send random, often invalid, messages at a table with house players, and checks
 * after each step that the game goes on, no chip is lost and no card is leaked. Each round
 * advances the clock, lets both guests Fidget, and has Listen pass what they heard to their
 * ClientViews. Audit works out from the first guest's messages how many chips should exist, and
 * CheckTheBooks compares that with the database once a hand has ended. Views, options and guests
 * share the same index.
 */
#include <set>

#include "ClientView.h"
#include "TableFixture.h"
#include "common/table/BuyInData.h"
#include "house/tables/TableGifts.h"
#include "support/LogCapture.h"

namespace velmora::house {
namespace {

constexpr int kHands = 150;

struct Game {
  const char* name;
  TableType type;
  int stakes;  ///< The template's place in the list.
};

// The name ends up in the name of the test, through PrintToStringParamName below.
void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

/// House players and two restless persons, who try anything at any moment, play hand after hand.
class RestlessPlayTest : public TableFixture, public testing::WithParamInterface<Game> {
 protected:
  void SetUp() override {
    const std::string table = NewGuest().Create(GetParam().type, GetParam().stakes);
    NewGuest();
    // So rich that the house never has to top anybody up.
    services.database.Run("UPDATE accounts SET chips = 1000000000000");
    // Counted after the update and before anybody sits down; a buy-in only moves chips between the
    // two tables that AllChips adds up.
    expectedChips_ = AllChips();
    for (Guest& guest : guests) {
      views_.emplace_back(guest.id);
      guest.Join(table);
    }
    info_ = *guests[0].Snapshot().table_info;
  }

  int64_t AllChips() {
    // The sum over an empty table is NULL and would make the whole total NULL, hence the coalesce.
    return services.database.Number(
        "SELECT (SELECT sum(chips) FROM accounts) + coalesce((SELECT sum(chips) FROM stakes), 0)");
  }

  void Listen() {
    for (size_t i = 0; i < guests.size(); ++i) {
      for (const auto& [match, opcode, body] : std::exchange(guests[i].heard, {})) {
        views_[i].Apply(opcode, body);
        // Remembers the latest betting options for TryATurn, which draws its amounts from them.
        if (!body["player_turn_info"].IsNull()) options_[i] = body["player_turn_info"];
        // Both guests hear the same tips and gifts, so auditing the second as well would count
        // them twice.
        if (i == 0) Audit(opcode, body);
      }
    }
  }

  /// The first guest never leaves, and so hears of every chip that goes out of the game.
  void Audit(int opcode, const Json& body) {
    heard_.insert(opcode);
    if (opcode == 641) expectedChips_ -= body["tip_amount"].AsInteger();
    // Opcode 650 carries the gift one level deeper than the others do, and has none if the gift
    // was refused.
    if (const Json& gift = opcode == 650 ? body["gift_received_data"] : body;
        !gift.IsNull() && !gift["gift_id"].IsNull()) {
      const int64_t price = FlatItems(GiftCatalogue()).at(gift["gift_id"].AsInteger()).price;
      // The price is due for each receiver: a gift of 250 to three players takes 750 out of the
      // game.
      expectedChips_ -= price * std::ssize(gift["receivers_player_id"].Items());
    }
    if (opcode == 900) expectedChips_ += body["amount"].AsInteger() * (body["win"].AsBool() ? 1 : -1);
    // Fidget stakes 100 on each spin, so a reward of 250 adds 150 and a reward of 0 takes off 100.
    if (opcode == 910) expectedChips_ += body["reward"].AsInteger() - 100;
    if (opcode == 604) {
      ++hands_;
      lastHandAt_ = clock.Elapsed();
      if (body["pot_winner_data"].Items().size() > 1) ++handsWithSidePots_;
    }
  }

  void CheckTheBooks() {
    // The total has to hold at any time; the stakes are compared with the players' stacks only
    // outside a running hand.
    ASSERT_EQ(AllChips(), expectedChips_);
    if (views_[0].state == GameState::INPLAY) return;
    int64_t onTable = 0;
    for (const auto& [id, player] : views_[0].players) onTable += player.player_game_data.amount_in_hand;
    ASSERT_EQ(services.database.Number("SELECT sum(chips) FROM stakes"), onTable);
  }

  /// Sends one of the amounts on offer with any action, so that many turns are refused.
  void TryATurn(size_t i) {
    // The whole stack and zero are on offer even when the table has named no amounts yet.
    std::vector<int64_t> amounts{views_[i].Me().player_game_data.amount_in_hand, 0};
    for (const char* key : {"current_bet", "raised_bet", "chaal_bet", "call_bet", "raised_min_bet"}) {
      if (!options_[i][key].IsNull()) amounts.push_back(options_[i][key].AsInteger());
    }
    const int action = whim_.Below(5) + 1;
    const int64_t amount = action == 1 ? 0 : whim_.Pick(amounts);
    // The same amount fills both fields, since the games read different ones.
    guests[i].Send(200, fmt::format(R"({{"bet_amount":{0},"is_fold":{1},"is_show":{2},"is_all_in":{3},)"
                                    R"("raised_amount":{0},"player_action":{4}}})",
                                    amount, action == 1, action == 2, action == 5, action));
  }

  void Fidget(size_t i) {
    Guest& guest = guests[i];
    ClientView& view = views_[i];
    // One roll from 0 to 119 picks the action and also its details. On turn, 0 to 19 asks for a
    // side show, 20 to 99 tries a bet, and 100 to 119 does nothing, so that turns run out as well.
    const int whim = whim_.Below(120);
    const std::string anybody = whim_.Pick(services.matches.Find(guest.table)->Present());
    if (view.Me().player_game_data.seat_no == -1) {
      guest.Sit(whim_.Below(info_.max_players), whim_.Between(info_.buy_in_min, info_.buy_in_auto), whim < 60);
    } else if (view.IsMyTurn() && whim < 100) {
      whim < 20 ? guest.Send(210, ToJson(SideShowRequestData{anybody})) : TryATurn(i);
    } else if (whim < 20) {
      guest.Send(220, ToJson(SideShowResponseData{whim < 15}));
      // Gives -1 to 4, and so includes modes that do not exist.
      guest.Send(250, ToJson(SelecetedGameMode{whim % 6 - 1}));
    } else if (whim < 30) {
      guest.Send(info_.table_type == TableType::POKER ? 205 : 110,
                 ToJson(PlayerAutoActions{whim < 22, whim < 25, true}));
    } else if (whim < 33) {
      guest.Send(90);
    } else if (whim == 33) {
      guest.Send(101);
    } else if (whim == 34) {
      guest.Send(120, ToJson(BuyInModel{info_.buy_in_min}));
    } else if (whim == 35 && i == 0) {
      guest.Send(130);
      guest.Send(140, ToJson(GiftSendData{anybody, whim_.Chance(50), whim_.Below(15)}));
      guest.Send(300, ToJson(HighLowRequest{1, whim_.Below(13) + 1, 500}));
      guest.Send(310, ToJson(SlotRequestModel{1, 100}));
    } else if (whim == 35) {
      guest.Send(50, "{}");
      // Applies what was heard before leaving while the view still follows; the snapshot after the
      // rejoin then starts it afresh.
      Listen();
      view.following = false;
      guest.Join(guest.table);
    }
  }

  Random whim_{11};
  TableInfoModel info_;
  std::vector<ClientView> views_;
  Json options_[2]{Json::Object(), Json::Object()};
  std::set<int> heard_;
  int64_t expectedChips_ = 0;
  int hands_ = 0;
  int handsWithSidePots_ = 0;
  Duration lastHandAt_{};
};

TEST_P(RestlessPlayTest, NeverStallsLosesAChipOrShowsAHiddenCard) {
  const LogCapture log;
  // The first snapshots have to be applied before Fidget can look up the guests' own records.
  Listen();
  for (int checked = 0; hands_ < kHands;) {
    clock.Advance(1500ms);
    Listen();
    for (size_t i = 0; i < guests.size(); ++i) {
      Fidget(i);
      Listen();
    }
    // True once for each step in which a hand ended.
    if (std::exchange(checked, hands_) != hands_) CheckTheBooks();
    ASSERT_LT(clock.Elapsed() - lastHandAt_, 10min) << "stalled after hand " << hands_;
    ASSERT_THAT(log.lines, testing::IsEmpty());
    // Failures inside the helpers do not end this test by themselves, so the loop stops here.
    ASSERT_FALSE(HasFailure()) << "in hand " << hands_;
  }

  for (Guest& guest : guests) guest.Send(50, "{}");
  // Once everybody has left, the stakes are back in the wallets, and the accounts alone must hold
  // the total.
  EXPECT_EQ(services.database.Number("SELECT sum(chips) FROM accounts"), expectedChips_);
  EXPECT_GT(handsWithSidePots_, 0);
  // Neither guest chats, and the sender of a gift hears 650, so 651 and 660 show that others at
  // the table are active too.
  EXPECT_THAT(heard_, testing::IsSupersetOf({641, 651, 660, GetParam().type == TableType::POKER ? 800 : 711}));
}

// The number is the template's place in the list, so two of the games run at higher stakes.
INSTANTIATE_TEST_SUITE_P(, RestlessPlayTest,
                         testing::Values(Game{"TeenPatti", TableType::NORMAL, 0},
                                         Game{"VariationsWithoutLimits", TableType::VARIATION, 3},
                                         Game{"PokerPatti", TableType::POKER_PATTI, 0},
                                         Game{"Poker", TableType::POKER, 3}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace velmora::house
