#pragma once

#include "common/battle/Stakes.h"
#include "house/rules/Card.h"

namespace velmora::house {

/// The cards that one player of a battle has yet to play, as they have laid them out: loose, or in the turn slots.
class BattleHand {
 public:
  explicit BattleHand(Cards dealt = {}) : loose_(std::move(dealt)) {}

  const Cards& Loose() const { return loose_; }
  /// Always three; `Battle::kNoCard` for an empty one.
  const Cards& Slots() const { return slots_; }
  Cards Slotted() const;
  Cards All() const;

  /// Takes over a layout, unless it is of other cards than those held.
  void Arrange(const Cards& loose, const Cards& turnSlots);
  /// Gives up three cards and empties the slots. False, and no change, unless they are three that it holds.
  [[nodiscard]] bool Play(const Cards& cards);

 private:
  static Cards EmptySlots() { return Cards(Battle::kCardsPerRound, Battle::kNoCard); }

  Cards loose_;
  Cards slots_ = EmptySlots();
  Cards lastPlayed_;
};

}  // namespace velmora::house
