/*
 * Turns taps, Sort and Go into moves of cards between the hand and the slots, and passes the
 * result to gameController. The two rows are the only store of the cards, so each action reads the
 * ids back from the places. clickedCardView_ remembers the first of two taps, and laying a new
 * hand drops it.
 */
#include <algorithm>

#include "battle/hand/BattleMyPlayerSeatView.h"
#include "battle/session/BattleGameController.h"

namespace velmora::Battle {
namespace {

constexpr int kRanks = 13;

/// Aces first; cards of one rank keep their order.
std::vector<int32_t> SortedByRank(const std::vector<int32_t>& cards) {
  std::vector<int32_t> sorted;
  // Rank 13 matches remainder 0, so ids 13, 26, 39 and 52 come first. {5, 26, 18, 13} becomes {26,
  // 13, 5, 18}, as 18 % 13 is 5. An empty place, -1, would match no rank and be lost, so the
  // caller passes Cards() and not Places().
  for (int rank = kRanks; rank >= 1; --rank) {
    std::ranges::copy_if(cards, std::back_inserter(sorted),
                         [rank](int32_t id) { return id % kRanks == rank % kRanks; });
  }
  return sorted;
}

}  // namespace

void BattleMyPlayerSeatView::PopulateCards(const std::vector<int32_t>& myCardIds) {
  Select(nullptr);
  myCards.Lay(myCardIds);
  // Rounds up, so that a part set gets a frame too: 7 cards give (7 + 2) / 3 = 3, and no cards
  // give 0.
  const int sets = static_cast<int>((myCardIds.size() + kCardsPerRound - 1) / kCardsPerRound);
  cardSets.SetValue(std::min(sets, kRoundCount));
  // Other counts leave the toggle as it was. A caller that needs a certain state sets it after
  // this call.
  if (myCardIds.size() == kCardsPerRound) hasPlayedTurnCards.SetOn(true);
}

void BattleMyPlayerSeatView::SetTurnCards(const std::vector<int32_t>& playedCards) {
  if (playedCards.size() != kCardsPerRound) return Log("[SetTurnCards] : Played cards is null on turn timeout");
  turnCards.Lay(playedCards);
}

void BattleMyPlayerSeatView::ResetTurnCards() {
  turnCards.Lay({});
  HideHandInfo();
  goBtn.Hide();
}

void BattleMyPlayerSeatView::ResetMyCards() { PopulateCards({}); }

void BattleMyPlayerSeatView::PopulateLastTurnCards() {
  // Must come first, because ResetMyCards empties the row that this reads.
  SetTurnCards(myCards.Cards());
  ResetMyCards();
}

void BattleMyPlayerSeatView::OnCardClick(QObject* place) {
  auto* tapped = qobject_cast<CardView*>(place);
  if (!tapped) return;
  Log("[OnCardClick]: My TunrCardId  = {0}", tapped->GetCardId());
  if (IsLocked(*tapped)) return;
  // A slot that was picked just before the time ran out holds a played card by now.
  if (!clickedCardView_ || IsLocked(*clickedCardView_)) return Select(tapped);
  const bool swapped = clickedCardView_->Swap(*tapped);
  Select(nullptr);
  if (!swapped) return;
  OnCardsUpdate();
  goBtn.SetVisible(CanSendTurn() && isTurnTimerRunning_);
}

void BattleMyPlayerSeatView::OnSortClick() {
  const std::vector<int32_t> current = myCards.Cards();
  const std::vector<int32_t> sorted = SortedByRank(current);
  // Three cards left in the hand do not mean that those in the slots have been played.
  const bool hasPlayed = hasPlayedTurnCards.IsOn();
  PopulateCards(sorted);
  hasPlayedTurnCards.SetOn(hasPlayed);
  // Neither list has gaps, so a sort that only closes gaps is not reported.
  if (sorted != current) OnCardsUpdate();
}

void BattleMyPlayerSeatView::OnGoClick() {
  Select(nullptr);
  if (!CanSendTurn()) return LogError("[OnGoClick] : Not enough cards played to go");
  scene_.gameController.SendTurnData({.cards = turnCards.Cards()});
  // Lays the remaining cards again, to close the gaps in the hand and recount the framed sets.
  PopulateCards(myCards.Cards());
  StopTurnTimer();
  hasPlayedTurnCards.SetOn(true);
}

void BattleMyPlayerSeatView::Select(CardView* place) {
  if (clickedCardView_) clickedCardView_->SetHighlightState(false);
  clickedCardView_ = place;
  if (place) place->SetHighlightState(true);
}

void BattleMyPlayerSeatView::OnCardsUpdate() const {
  // The hand goes without its gaps, but the slots keep theirs: cards 5 and 9 in the first and
  // third slot go out as {5, -1, 9}.
  scene_.gameController.SendTurnCardsUpdatedData({.my_cards = myCards.Cards(), .turn_cards = turnCards.Places()});
}

}  // namespace velmora::Battle
