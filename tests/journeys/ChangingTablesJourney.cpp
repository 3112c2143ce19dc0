/*
 * Follows the chips and the scene as a player stands up, switches tables, leaves, or plays at two
 * tables at once. Each step waits for the caption, table id or balance to change before the next
 * tap.
 */
#include "core/state/CustomGameManager.h"
#include "support/TableJourney.h"

namespace velmora {
namespace {

class ChangingTablesJourney : public TableJourney {
 protected:
  static CustomGameManager& Game() { return CustomGameManager::Instance(); }

  void Choose(const std::string& option) {
    player.Tap("OnOptionsBtnClick");
    player.Tap(option);
  }

  // Both tables use the scene named Game, so the caption has to change first; the scene's name
  // alone would not tell them apart.
  void ArriveAt(const std::string& caption) {
    player.WaitUntil(caption, [&] { return Table().tableController.tableView.gameModeText.Text() == caption; });
    Arrive("Game");
  }
};

TEST_F(ChangingTablesJourney, StandingUpSwitchingAndLeavingReturnTheChips) {
  StartAsGuest();
  JoinTable(TableType::NORMAL);
  // Taken before sitting down, when the 10,000 for the table is still in the wallet. Only the boot
  // of 100 should be missing after standing up.
  const int64_t lessTheBoot = Game().CurrentChips() - 100;
  SitDown();
  WaitForMyTurn();
  Choose("standupBtn");
  player.WaitUntil("the chips less the boot", [&] { return Game().CurrentChips() == lessTheBoot; });

  const std::string first = Game().currentMatchId;
  Choose("optionSwitchTableBtn");
  player.WaitUntil("another table", [&] { return Table().gameController.gameModel.match_id != first; });
  Arrive("Game");
  EXPECT_EQ(Game().matchIdsList.size(), 1);

  SitDown();
  EXPECT_EQ(Game().CurrentChips(), lessTheBoot - 10'000);
  Choose("exitToLobby");
  player.Tap("OnExitTableClick");
  Arrive("Menu");
  player.Expect("Beginner");
  player.WaitUntil("the chips back in the wallet", [&] { return Game().CurrentChips() == lessTheBoot; });
}

TEST_F(ChangingTablesJourney, AVipPlaysTwoTablesAndIsCalledToTheOther) {
  StartAsGuest();
  house.accounts.SetVip(MyUserId(), true);
  // The house's record was changed directly, so the client's own model is set to match.
  Game().userModel->UpdateVIPStatus(true);
  JoinTable(TableType::NORMAL);
  SitDown();
  player.Tap("OnAddTableButtonClick");
  player.Tap("POKER");
  player.Tap("createBtn");
  ArriveAt("POKER");
  SitDown();

  // The call to the other table has to arrive after the line was cut and restored.
  line.Cut();
  player.Expect("Turn", 60s);
  player.Tap("OnAddTableButtonClick");
  ArriveAt("TEENPATTI");
  EXPECT_TRUE(player.Shows("POKER"));
  player.Tap("chaalBtn");

  Choose("Exit this game");
  player.Tap("OnExitTableClick");
  ArriveAt("POKER");
  EXPECT_TRUE(Table().seatController.IsPlayerSitting());
  EXPECT_TRUE(player.Shows("Add table"));
}

}  // namespace
}  // namespace velmora
