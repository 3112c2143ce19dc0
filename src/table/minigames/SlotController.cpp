/*
 * Passes the slot machine's two requests, for the jackpot list and for a spin, on to the game
 * controller.
 */
#include "table/minigames/SlotController.h"

#include "table/TableScene.h"
#include "table/session/GameController.h"

namespace velmora {

void SlotController::SendJackPotRequest() { scene_.gameController.SendSlotJackPotRequestData(); }

void SlotController::CheckSlot(int64_t betAmount, int32_t jackpotId) {
  scene_.gameController.SendSlotRequestData({.jackpot_id = jackpotId, .bet_amount = betAmount});
}

}  // namespace velmora
