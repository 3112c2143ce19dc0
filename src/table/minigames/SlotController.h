/*
 * Joins the slot view to the game controller: requests go out through the scene, and answers come
 * back through two handlers that hand them to the view.
 */
#pragma once

#include <cstdint>

#include "common/table/MiniGameData.h"
#include "table/minigames/SlotView.h"

namespace velmora {

struct TableScene;

/// The slot machine's line to the server.
class SlotController : public Component {
  Q_OBJECT
  SUBVIEW(SlotView, slotView, *this)

 public:
  SlotController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  void SendJackPotRequest();
  void CheckSlot(int64_t betAmount, int32_t jackpotId);
  void OnSlotJackPotResponse(const JackPotsList& jackpots) { slotView.Updatejackpots(jackpots); }
  void OnSlotResponse(const SlotModel& response) { slotView.ShowSlotCards(response); }

 private:
  // Asks early, so that the stakes may be known before the panel first opens.
  void Start() override { SendJackPotRequest(); }

  const TableScene& scene_;
};

}  // namespace velmora
