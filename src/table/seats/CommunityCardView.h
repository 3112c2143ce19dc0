#pragma once

#include <vector>

#include "common/table/CardData.h"
#include "platform/engine/View.h"
#include "table/seats/CardSlot.h"

namespace velmora {

/// Poker's board: five places, filled in the order of the deal.
class CommunityCardView : public View {
  Q_OBJECT
  WIDGET(Panel, boardPanel)
  WIDGET(Rows<CardSlot>, communityCards)

 public:
  explicit CommunityCardView(Component& owner) : View(owner) {}

  void ResetCards();
  /// Lays the cards after those already shown.
  void SetCards(const std::vector<int>& cardIds);
  void ShowBestHands(const PokerCardData& cards);

 private:
  void Awake() override;

  int shownCount_ = 0;
};

}  // namespace velmora
