#pragma once

#include "app/scenes/GameScene.h"
#include "support/Journey.h"

namespace velmora {

/// A journey that begins at a card table of the house.
class TableJourney : public Journey {
 protected:
  /// From the Menu or from another table, opens a table and waits for its snapshot.
  void JoinTable(TableType type, TableLevel level = TableLevel::BEGINNER);
  /// Takes the free seat with the proposed buy-in.
  void SitDown();
  /// From a first launch to a seat.
  void StartSeatedAt(TableType type);
  void WaitForMyTurn();

  /// Every change of table replaces it.
  static GameScene& Table() { return ActiveScene<GameScene>(); }
  static GameState State() { return Table().gameController.gameModel.game_state; }
};

}  // namespace velmora
