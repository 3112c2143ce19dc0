/*
 * Checks the two games beside the table, high-low and the slot machine. A test sets the wallet,
 * opens a game by its button, operates it and plays the server's part: 900 answers high-low, 910 a
 * spin, and 911 lists the jackpots. Much depends on time, because verdicts and reels run on after
 * the answer has arrived.
 */
#include <gmock/gmock.h>

#include "support/ScriptedTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MiniGamesTest : public ScriptedTable {
 protected:
  void SetUp() override { Enter({.state = GameState::WAITING, .players = {{"me", 0, PlayerState::SITTING}}}); }

  void Open(const std::string& button, int64_t wallet) {
    CustomGameManager::Instance().SetCurrentChips(wallet);
    player.Tap(button);
    Pass(300ms);
  }

  // A right card of -1 means that there is no verdict, only a left card to guess against.
  void DealFirstCard(int64_t wallet) {
    Receive(900, fmt::format(R"({{"c_chips":{},"can_play":true,"left_card":5,"right_card":-1}})", wallet));
  }

  void ListJackpots() {
    Receive(911, R"({"jackpot_models":[{"jackpot_id":7,"bet_amount":100,"current_value":20000},)"
                 R"({"jackpot_id":8,"bet_amount":1000,"current_value":60000},)"
                 R"({"jackpot_id":9,"bet_amount":10000,"current_value":90000}]})");
  }

  // Maps a card number from 1 upwards to its rank within 13: 11 stays 11, and 14 becomes 1.
  static int Rank(const Number& card) { return (static_cast<int>(card.Value()) - 1) % 13 + 1; }
  static HighLowView& HighLow() { return Scene().miniGames.highLowController.highLowView; }
  static SlotView& Machine() { return Scene().miniGames.slotController.slotView; }

  // A reel that still rolls counts as -1, whatever symbol it holds.
  static std::vector<int> Reels() {
    std::vector<int> symbols;
    for (const ItemView& reel : Machine().cardsInSlot) symbols.push_back(reel.IsMoving() ? -1 : reel.Symbol());
    return symbols;
  }
};

TEST_F(MiniGamesTest, HighLowGuessesAgainstTheCardThatTheServerNamed) {
  Open("highLowBtn", 900);
  // Without a first card there is nothing to guess against, so this tap sends nothing.
  player.Tap("highBtn");
  DealFirstCard(900);
  player.Tap("increaseBet");
  // The stake went from 100 to 500, and the wallet of 900 covers no higher one.
  EXPECT_FALSE(player.CanTap("increaseBet"));
  player.Tap("highBtn");
  Receive(900, R"({"c_chips":1400,"can_play":true,"left_card":11,"right_card":11,"win":true,"amount":500})");
  EXPECT_EQ(Rank(HighLow().rightCard), 11);
  EXPECT_FALSE(player.Shows("YOU WON"));

  // Chips that arrive during the verdict are not lost to it.
  CustomGameManager::Instance().SetCurrentChips(7000);
  Pass(1100ms);
  EXPECT_TRUE(player.Shows("YOU WON"));
  Pass(2s);
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 7000);
  // After the verdict the right card moves to the left and becomes the card for the next guess.
  EXPECT_EQ(Rank(HighLow().leftCard), 11);
  EXPECT_EQ(HighLow().rightCard.Value(), 0);

  player.Tap("lowBtn");
  player.Tap("OnHighLowCloseClick");
  // Closing during an open guess discards it: the stake is back at 100 and a first card is
  // requested again.
  Open("highLowBtn", 900);
  EXPECT_EQ(HighLow().currentBetText.Text(), "100");
  const std::string firstCard = R"({"state":0,"left_card":0,"bet_amount":0,"decision":0})";
  EXPECT_THAT(server.Sent(300), ElementsAre(firstCard, R"({"state":1,"left_card":5,"bet_amount":500,"decision":1})",
                                            R"({"state":1,"left_card":11,"bet_amount":500,"decision":0})", firstCard));
}

TEST_F(MiniGamesTest, AGuessThatIsTurnedDownNeitherHidesAVerdictNorLocksTheStake) {
  Open("highLowBtn", 900);
  DealFirstCard(900);
  player.Tap("highBtn");
  // An answer without a right card turns the guess down, and the stake must be free again.
  DealFirstCard(900);
  EXPECT_TRUE(player.CanTap("increaseBet"));

  player.Tap("highBtn");
  player.Tap("highBtn");
  Receive(900, R"({"c_chips":1000,"can_play":true,"left_card":11,"right_card":11,"win":true,"amount":100})");
  // This refusal arrives right behind the win and must not wipe out the verdict still to be shown.
  Receive(900, R"({"c_chips":1000,"can_play":true,"left_card":11,"right_card":-1})");
  player.Expect("YOU WON", 2s);
}

TEST_F(MiniGamesTest, HighLowNeedsMoreThanTheStake) {
  // A wallet equal to the stake is not enough. Even the lowest stake is out of reach, so the
  // message stays and every control is locked.
  Open("highLowBtn", 100);
  Pass(3s);
  EXPECT_TRUE(player.Shows("INSUFFICIENT CHIPS TO PLAY"));
  for (const char* control : {"highBtn", "lowBtn", "increaseBet", "reduceBet", "clearBet"}) {
    EXPECT_FALSE(player.CanTap(control)) << control;
  }

  player.Key("back");
  Open("highLowBtn", 600);
  DealFirstCard(600);
  player.Tap("increaseBet");
  player.Tap("lowBtn");
  Receive(900, R"({"c_chips":101,"can_play":true,"left_card":9,"right_card":9,"win":false,"amount":500})");
  player.Expect("YOU LOST");
  player.Expect("INSUFFICIENT CHIPS TO PLAY");
  // Here only the stake of 500 is too high for 101 chips. The message passes, but guessing stays
  // locked until the stake is cleared to 100.
  Pass(2100ms);
  EXPECT_FALSE(player.Shows("INSUFFICIENT"));
  EXPECT_FALSE(player.CanTap("highBtn"));
  player.Tap("clearBet");
  EXPECT_TRUE(player.CanTap("highBtn"));
}

TEST_F(MiniGamesTest, TheLeverWaitsForTheJackpotsAndForAStakeThatTheWalletCovers) {
  Open("slotGameBtn", 5000);
  EXPECT_THAT(server.Sent(311), ElementsAre("{}", "{}"));
  for (const char* control : {"leverSlider", "increaseBetBtn", "decreaseBetBtn"}) {
    EXPECT_FALSE(player.CanTap(control)) << control;
  }

  ListJackpots();
  player.Tap("increaseBetBtn");
  player.Tap("increaseBetBtn");
  EXPECT_TRUE(player.Shows("90,000"));
  // The third stake of 10,000 exceeds the wallet of 5,000; its jackpot is shown, but the lever
  // stays locked.
  EXPECT_FALSE(player.CanTap("leverSlider"));
  EXPECT_FALSE(player.CanTap("increaseBetBtn"));

  player.Tap("decreaseBetBtn");
  // The lever rests at 1. Pulled only to 0.75 it springs back without a spin, while 0.5 is far
  // enough.
  player.Drag("leverSlider", 0.75);
  Pass(1s);
  EXPECT_THAT(server.Sent(310), IsEmpty());
  EXPECT_EQ(Machine().leverSlider.Fraction(), 1);
  player.Drag("leverSlider", 0.5);
  Pass(300ms);
  EXPECT_THAT(server.Sent(310), ElementsAre(R"({"jackpot_id":8,"bet_amount":1000})"));
  // The stake is added to the displayed jackpot at once: 60,000 + 1,000.
  EXPECT_TRUE(player.Shows("61,000"));
}

TEST_F(MiniGamesTest, EachSpinRollsItsTimeAndStopsOnItsOwnAnswer) {
  // The list arrives before the machine is opened and must be kept for it.
  ListJackpots();
  Open("slotGameBtn", 5000);
  player.Drag("leverSlider", 0);
  Pass(300ms);
  Receive(910, R"({"c_chips":6900,"error_code":0,"cards":[5,5,5],"reward":2000,"message":"Three bells!"})");
  // A new list during a spin must not unlock the lever or the stake.
  ListJackpots();
  // The answer is long there, but the reels roll for their full time before they stop on it.
  Pass(3s);
  EXPECT_THAT(Reels(), ElementsAre(-1, -1, -1));
  EXPECT_FALSE(player.CanTap("leverSlider"));
  EXPECT_FALSE(player.CanTap("increaseBetBtn"));
  player.Expect("Three bells!", 1500ms);
  EXPECT_THAT(Reels(), ElementsAre(5, 5, 5));
  EXPECT_THAT(server.Sent(311), SizeIs(3));

  player.Drag("leverSlider", 0);
  // Without an answer the reels keep rolling past that time, and a late one then stops them
  // promptly.
  Pass(6s);
  EXPECT_THAT(Reels(), ElementsAre(-1, -1, -1));
  Receive(910, R"({"c_chips":6800,"error_code":1,"cards":[2,99],"message":"No luck"})");
  Pass(600ms);
  // A reel for which the answer names no card shows 0, and the unknown symbol 99 is accepted.
  EXPECT_THAT(Reels(), ElementsAre(2, 99, 0));
  EXPECT_FALSE(player.Shows("No luck"));

  // An answer that never comes ends with the closing of the machine.
  player.Drag("leverSlider", 0);
  Pass(5s);
  player.Tap("OnSlotCloseClick");
  Open("slotGameBtn", 5000);
  EXPECT_THAT(Reels(), testing::Each(testing::Ne(-1)));
  EXPECT_TRUE(player.CanTap("leverSlider"));
}

}  // namespace
}  // namespace velmora
