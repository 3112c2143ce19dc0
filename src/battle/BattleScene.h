#pragma once

namespace velmora {
class ChatController;
class GiftController;
}  // namespace velmora

namespace velmora::Battle {

class BattleGameController;
class BattleSeatController;
class BattleTableController;

/// The controllers of the battle scene, as they reach one another. They may be used from `Awake` on.
struct BattleScene {
  BattleGameController& gameController;
  BattleTableController& tableController;
  BattleSeatController& seatController;
  ChatController& chatController;
  GiftController& giftController;
};

}  // namespace velmora::Battle
