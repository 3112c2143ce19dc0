/*
 * Keeps the face and marks of one card place, and checks card ids before they are shown.
 */
#include "table/seats/CardSlot.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace velmora {

void CardSlot::ShowFace(int cardId, bool joker) {
  // Cards are 1 to 52 and 0 means no face, so 53 or -1 is logged and becomes 0.
  if (cardId < kNoFace || cardId > 52) {
    LogError("[{0}] : No such card : {1}", "CardSlot/ShowFace", cardId);
    cardId = kNoFace;
  }
  Set(joker_, joker);
  Set(cardId_, cardId);
}

void CardSlot::MarkBestHand(const std::vector<int>& bestHand) {
  if (cardId_ == kNoFace) return;
  Set(highlighted_, std::ranges::count(bestHand, cardId_) > 0);
  Set(dimmed_, !highlighted_);
}

void CardSlot::Reset() {
  ShowFace(kNoFace);
  Set(highlighted_, false);
  Set(dimmed_, false);
}

}  // namespace velmora
