/*
 * Swaps the cards of two places, one of which may be empty, so a swap also serves as a move.
 */
#include "battle/hand/CardView.h"

#include "platform/engine/Log.h"

namespace velmora::Battle {

bool CardView::Swap(CardView& other) {
  if (IsEmpty() && other.IsEmpty()) {
    LogWarning("null operation");
    return false;
  }
  const int32_t mine = cardId_;
  SetCardDetails(other.cardId_);
  other.SetCardDetails(mine);
  return true;
}

}  // namespace velmora::Battle
