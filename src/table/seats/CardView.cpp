/*
 * Shows one hand and times the turning of its jokers. The methods for three-card hands first call
 * TakeHand, which stops running routines and stores the new cards. The joker routines read those
 * stored cards when their delay is over. Poker's methods only set faces and marks.
 */
#include "table/seats/CardView.h"

#include "startup/audio/AudioManager.h"

namespace velmora {
namespace {

constexpr int kNoJoker = -1;

// Relies on the order of GameMode: the modes declared after MUFLIS are the ones with jokers.
bool HasJokers(GameMode mode) { return mode > GameMode::MUFLIS; }

/// Revolving jokers change during the hand, so they are pointed out only when hands are compared.
bool HasFixedJokers(GameMode mode) { return HasJokers(mode) && mode != GameMode::REVOLVING_JOKER; }

}  // namespace

void CardView::SetHandSize(int cardCount) {
  userCards.Clear();
  for (int i = 0; i < cardCount; ++i) userCards.Add();
  ResetCards();
}

void CardView::ResetCards() {
  TakeHand({});
  cardStatus.Show();
  for (CardSlot& card : userCards) card.Reset();
}

void CardView::ShowOtherPlayerCardsAtGameOver(const TeenPattiCardData& cards) {
  Log("[{0}] : Show other player Cards", "CardView/ShowOtherPlayerCardsAtGameOver");
  TakeHand(cards);
  ShowFaces(cards.cards_id_list);
  // No mode is needed here: if the joker list is empty or holds only -1, the animation changes no
  // card.
  Run(ShowAndReplaceJokerAnimation());
}

void CardView::ShowMyCardsAtPlayState(const TeenPattiCardData& cards, GameMode mode) {
  Log("[{0}] : Show My Cards", "CardView/ShowMyCards");
  AudioManager::Instance().OnCardsOpen();
  TakeHand(cards);
  ShowFaces(cards.cards_id_list);
  if (HasFixedJokers(mode)) Run(ShowJokerCards());
}

void CardView::ShowMyCardsAtGameOver(const TeenPattiCardData& cards, bool isCardsSeen, GameMode mode) {
  Log("[{0}] : Show My Cards At Gameover", "CardView/ShowMyCardsAtGameOver");
  TakeHand(cards);
  if (!isCardsSeen) AudioManager::Instance().OnCardsOpen();
  // A hand already seen had its jokers turned during play, so they only change to their cards
  // after 1 second. Any other hand shows its faces at once, its jokers after 2 seconds and their
  // cards after 3.
  if (isCardsSeen && HasFixedJokers(mode)) {
    Run(ReplaceJokerCards());
    return;
  }
  ShowFaces(cards.cards_id_list);
  if (HasJokers(mode)) Run(ShowAndReplaceJokerAnimation());
}

void CardView::ShowMyCardsAtSideShow(const TeenPattiCardData& cards, GameMode mode) {
  Log("[{0}] : Show My Cards At Sideshow", "CardView/ShowMyCardsAtSideShow");
  TakeHand(cards);
  if (!HasJokers(mode)) return;
  Run(ShowAndReplaceJokerAnimation());
  // The jokers turn after 2 seconds and become their cards after 3, which leaves those about 2
  // seconds on view before the hand returns to its look in play.
  Invoke(5.0, [this, cards, mode] { ShowMyCardsAtPlayState(cards, mode); });
}

void CardView::ShowPokerPlayerCards(const PokerCardData& cards) { ShowFaces(cards.cards_id_list); }

void CardView::ShowPokerBestHand(const PokerCardData& cards) {
  ShowFaces(cards.cards_id_list);
  for (CardSlot& card : userCards) card.MarkBestHand(cards.best_hand_cards_list);
}

void CardView::TakeHand(const TeenPattiCardData& cards) {
  StopAllRoutines();
  cardData_ = cards;
}

void CardView::ShowFaces(const std::vector<int>& cardIds) {
  cardStatus.Hide();
  // Stops at the shorter of the two, so three places with two ids leave the third as it was.
  // ShowFace also clears the joker mark here, as its default is false.
  for (int i = 0; i < userCards.Count() && i < std::ssize(cardIds); ++i) userCards[i].ShowFace(cardIds[i]);
}

void CardView::TurnJokers(bool toTheirCards) {
  const std::vector<int>& jokers = cardData_.joker_cards_list;
  for (int i = 0; i < userCards.Count() && i < std::ssize(jokers); ++i) {
    // The list runs parallel to the places: with -1, 7, -1 only the middle card turns, first to
    // the joker's face and later to card 7.
    if (jokers[i] != kNoJoker) userCards[i].ShowFace(toTheirCards ? jokers[i] : CardSlot::kNoFace, true);
  }
}

Task<> CardView::ShowJokerCards() {
  co_await Seconds(2.0);
  TurnJokers(false);
}

Task<> CardView::ReplaceJokerCards() {
  Log("[{0}] : Replace Joker Cards to best cards", "CarsView/ReplaceJokerCards");
  co_await Seconds(1.0);
  TurnJokers(true);
}

Task<> CardView::ShowAndReplaceJokerAnimation() {
  co_await ShowJokerCards();
  co_await ReplaceJokerCards();
}

}  // namespace velmora
