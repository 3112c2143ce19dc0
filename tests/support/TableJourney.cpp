/*
 * Opens a table through the session's own calls, then drives the test player to a seat and to its
 * turn. Joining starts a background request, and the waits that follow let it finish and the scene
 * change.
 */
#include "support/TableJourney.h"

#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

Task<> OpenTable(TableType type, TableLevel level) {
  auto& session = HalvexSessionManager::Instance();
  const std::string search = ToJson(SearchGameTables{.table_type = type});
  const auto list = FromJson<SearchMatchDataRPCReturn>((co_await session.Rpc("get_game_tables", search)).payload);
  // A level counts from 1, so level 1 takes entry 0; at() throws if the list is shorter.
  session.gameMatchHandler.CreateMatch({list.dummy_matches.at(static_cast<size_t>(level) - 1).match_id});
}

}  // namespace

void TableJourney::JoinTable(TableType type, TableLevel level) {
  // Coming from another table, the old scene can still be active, so only a different match id
  // proves the change.
  const std::string before = CustomGameManager::Instance().currentMatchId;
  TaskScope tasks;
  tasks.Run(OpenTable(type, level));
  player.WaitUntil("the new table", [&] {
    const auto* table = dynamic_cast<GameScene*>(Engine::Instance().Scenes().ActiveScene());
    return table && table->gameController.gameModel.match_id != before &&
           table->gameController.currentTableInfoModel.max_players > 0;
  });
  Arrive("Game");
}

void TableJourney::SitDown() {
  player.Tap("SIT");
  player.Tap("BuyIn");
  player.WaitUntil("a seat", [] { return Table().seatController.IsPlayerSitting(); });
}

void TableJourney::StartSeatedAt(TableType type) {
  StartAsGuest();
  JoinTable(type);
  SitDown();
}

void TableJourney::WaitForMyTurn() {
  // A bar that is still sliding away is visible but no longer offers a turn.
  const auto isMyTurn = [] {
    const auto& table = Table();
    return std::ranges::any_of(
        std::initializer_list<const ActionBar*>{&table.teenPattiActionView, &table.pokerPattiActionView,
                                                &table.pokerPlayerActionView},
        [](const ActionBar* bar) { return bar->playStatePanel.IsVisible() && !bar->playStatePanel.IsLeaving(); });
  };
  player.WaitUntil("my turn", isMyTurn, 180s);
  Pass(500ms);
}

}  // namespace velmora
