#pragma once

#include <cstdint>
#include <vector>

#include "battle/hand/CardView.h"
#include "platform/engine/widgets/Rows.h"

namespace velmora::Battle {

/// A fixed number of card places, side by side.
class CardRow : public Rows<CardView> {
 public:
  CardRow(CardType cardType, int places) {
    while (Count() < places) Add(cardType);
  }

  /// Fills the places from the left. Those that are left over become empty; cards that are left over are dropped.
  void Lay(const std::vector<int32_t>& cardIds) {
    for (int i = 0; i < Count(); ++i) (*this)[i].SetCardDetails(i < std::ssize(cardIds) ? cardIds[i] : kNoCard);
  }

  /// One id for each place, `kNoCard` for an empty one.
  std::vector<int32_t> Places() const {
    std::vector<int32_t> ids;
    for (const CardView& place : *this) ids.push_back(place.GetCardId());
    return ids;
  }

  /// The cards without the gaps between them.
  std::vector<int32_t> Cards() const {
    std::vector<int32_t> ids = Places();
    std::erase(ids, kNoCard);
    return ids;
  }
};

}  // namespace velmora::Battle
