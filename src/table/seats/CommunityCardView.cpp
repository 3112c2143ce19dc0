/*
 * Fills the five places of Poker's board in order, with shownCount_ as the index of the next free
 * one until ResetCards sets it back to 0.
 */
#include "table/seats/CommunityCardView.h"

namespace velmora {
namespace {

constexpr int kBoardSize = 5;

}  // namespace

void CommunityCardView::Awake() {
  for (int i = 0; i < kBoardSize; ++i) communityCards.Add();
}

void CommunityCardView::ResetCards() {
  shownCount_ = 0;
  for (CardSlot& card : communityCards) card.Reset();
}

void CommunityCardView::SetCards(const std::vector<int>& cardIds) {
  for (const int cardId : cardIds) {
    // After three cards the next goes to index 3, and a sixth is logged and dropped.
    if (shownCount_ < kBoardSize) {
      communityCards[shownCount_++].ShowFace(cardId);
    } else {
      LogError("[{0}] : No room for card {1}", "CommunityCardView/SetCards", cardId);
    }
  }
}

void CommunityCardView::ShowBestHands(const PokerCardData& cards) {
  for (CardSlot& card : communityCards) card.MarkBestHand(cards.best_hand_cards_list);
}

}  // namespace velmora
