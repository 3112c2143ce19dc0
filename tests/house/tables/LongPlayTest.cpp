/*
 * Runs the game rules directly on a Room with HousePlayers in the seats, and checks every hand as
 * it ends. Messages from the room pass through Overhear, which notes the cards and actions in
 * them, and then go to the player, whose moves return to the game through Handle. Audit compares
 * the notes with the real hands and counts the chips, while TopUp keeps the stacks playable and
 * corrects the expected total.
 */
#include <gmock/gmock.h>

#include <set>

#include "house/rules/PokerGame.h"
#include "house/rules/PokerPattiGame.h"
#include "house/rules/TeenPattiGame.h"
#include "house/tables/HousePlayer.h"
#include "house/tables/TableTemplates.h"
#include "platform/engine/ManualClock.h"

namespace velmora::house {
namespace {

constexpr int kHands = 2000;

/// House players alone play a game for thousands of hands, with nothing stored and nothing written as JSON.
class LongPlayTest : public testing::Test {
 protected:
  template <class Game>
  void Play(const std::string& templateId, int players) {
    table_ = std::ranges::find(TableTemplates(), templateId, &TableTemplate::id)->info;
    Game game(
        {room_, table_, clock_, random_, [this](const auto& contenders) { Audit(contenders); }, [this] { TopUp(); }});
    for (int seat = 0; seat < players; ++seat) {
      // The callback below keeps using this player after the loop, so later additions must not
      // move it.
      Player& player = room_.Add({.id = std::to_string(seat), .seat = seat, .state = PlayerState::SITTING});
      players_.emplace_back(player, room_, table_.table_type, clock_, random_,
                            [&](int opcode, const std::string& body) { game.Handle(player, opcode, body); });
    }
    // Play starts once all the players exist, because the room's callback finds them in players_
    // by seat number.
    TopUp();
    game.SeatsChanged();
    while (hands_ < kHands && !HasFailure()) {
      const int before = hands_;
      clock_.Advance(10min);
      // Ten minutes on the clock have to finish at least one hand.
      ASSERT_GT(hands_, before) << "stalled";
    }
    EXPECT_GT(sidePots_, 0);
  }

  void TopUp() {
    for (Player* player : room_.Seated()) {
      // Stacks between the boot and the largest buy-in stay as they are; broke and overly rich
      // players get a new random stack.
      if (player->chips > table_.boot_amount && player->chips < table_.buy_in_max) continue;
      const int64_t stack = random_.Between(table_.buy_in_min, table_.buy_in_auto);
      // Books the difference alone: a stack going from 0 to 5000 adds 5000 to the expected total,
      // and one going from 30000 to 8000 takes off 22000.
      chips_ += stack - std::exchange(player->chips, stack);
    }
  }

  void Audit(const std::vector<Contender>& contenders) {
    ++hands_;
    int64_t chips = 0, balance = 0;
    std::set<Card> dealt;
    // With one live player left the hand was won without a show, and then no cards may be shown.
    const bool showdown = std::ranges::count_if(contenders, &Contender::IsLive) > 1;
    mayBeShown_.clear();
    for (const Contender& player : contenders) {
      chips += room_.AtSeat(player.seat)->chips;
      // Over all players this has to come to zero, so what is paid in is what is won.
      balance += player.won - player.paid;
      EXPECT_GE(player.chips, 0);
      EXPECT_EQ(room_.AtSeat(player.seat)->missedTurns, 0) << "a house player's move was refused";
      // Whoever has seen their cards must have been told exactly the ones they hold.
      if (player.seen) EXPECT_EQ(shown_[player.seat], player.cards);
      // The insert fails if the same card was dealt twice in a hand.
      for (Card card : player.cards) EXPECT_TRUE(dealt.insert(card).second);
      if (showdown && player.IsLive()) mayBeShown_.push_back(player.id);
    }
    EXPECT_EQ(std::pair(chips, balance), std::pair(chips_, int64_t{0})) << "in hand " << hands_;
  }

  /// Looks at every kind of message that carries a player's cards, and notes the actions played.
  void Overhear(const Player& to, const Message& message) {
    const auto ownCards = [&](const auto& seen) { shown_[to.seat] = seen.cards_data.cards_id_list; };
    const auto result = [&](const auto& over) {
      std::vector<std::string> ids;
      for (const auto& [id, hand] : over.cards_data_list) ids.push_back(id);
      // Audit fills mayBeShown_, so it has to run before the game-over messages of the same hand
      // go out.
      EXPECT_EQ(ids, mayBeShown_);
      // Counts messages and not hands, as each player gets their own.
      sidePots_ += over.pot_winner_data.size() > 1;
    };
    const auto turn = [&](const auto& played) { actions.insert(static_cast<int>(played.last_player_action)); };
    switch (message.Opcode()) {
      case ClientMatchOpcodes::SeeCardsCallback:
        // The games share an opcode but not a message type, so each possible type is tried in
        // turn.
        message.If<SeeCardCallbackDataTP>(ownCards);
        message.If<SeeCardCallbackDataPP>(ownCards);
        return message.If<PokerCardData>([&](const auto& hole) { shown_[to.seat] = hole.cards_id_list; });
      case ClientMatchOpcodes::GameOver: message.If<TGameOverData>(result); return message.If<PGameOverData>(result);
      case ClientMatchOpcodes::Turn: message.If<PokerPattiTurnData>(turn); return message.If<PokerTurnData>(turn);
      case ClientMatchOpcodes::GamePlay:
        return message.If<TGamePlayData>([&](const auto& play) { modes.insert(play.game_mode); });
      case ClientMatchOpcodes::SideShowResult:
        return message.If<SideShowResultData>([&](const auto& outcome) {
          // Cards from a side show may reach only those who took part in it.
          EXPECT_TRUE(outcome.cards_data_list.empty() || outcome.cards_data_list.contains(to.id));
          sideShowAnswers.insert(outcome.is_accepted);
        });
    }
  }

  std::set<int> actions;
  std::set<GameMode> modes;
  std::set<bool> sideShowAnswers;

 private:
  ManualClock clock_;
  Random random_{3};
  TableInfoModel table_;
  Room room_{[this](const Player& to, const Message& message) {
    // Noted before the player hears the message and can act on it.
    Overhear(to, message);
    players_[to.seat].Hear(message);
  }};
  std::vector<HousePlayer> players_;
  std::map<int, Cards> shown_;
  std::vector<std::string> mayBeShown_;
  // The chips that should be at the table, kept up to date by TopUp.
  int64_t chips_ = 0;
  int hands_ = 0;
  int sidePots_ = 0;
};

TEST_F(LongPlayTest, TeenPatti) {
  Play<TeenPattiGame>("template-0-100", 4);
  // Side shows were both accepted and refused.
  EXPECT_EQ(sideShowAnswers.size(), 2u);
}

TEST_F(LongPlayTest, Variations) {
  Play<TeenPattiGame>("template-1-10000", 4);
  EXPECT_EQ(modes.size(), 4u);
}

TEST_F(LongPlayTest, PokerPatti) {
  Play<PokerPattiGame>("template-3-100", 4);
  // Each of the five actions has to turn up in the run; other values may appear too.
  EXPECT_THAT(actions, testing::IsSupersetOf({1, 2, 3, 4, 5}));
}

TEST_F(LongPlayTest, Poker) {
  Play<PokerGame>("template-2-100", 5);
  EXPECT_THAT(actions, testing::IsSupersetOf({1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace velmora::house
