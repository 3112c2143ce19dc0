#pragma once

#include <vector>

#include "common/table/CardData.h"
#include "common/table/TableEnums.h"
#include "platform/engine/View.h"
#include "table/seats/CardSlot.h"

namespace velmora {

/// One player's hand: face down, face up, with its jokers turning, or with Poker's best-hand marks.
class CardView : public View {
  Q_OBJECT
  WIDGET(Rows<CardSlot>, userCards)
  /// Shown while the cards are face down, to say whether their holder has looked at them.
  WIDGET(Panel, cardStatus, kShown)

 public:
  explicit CardView(Component& owner) : View(owner) {}

  void SetHandSize(int cardCount);
  void ResetCards();

  void ShowOtherPlayerCardsAtGameOver(const TeenPattiCardData& cards);
  void ShowMyCardsAtPlayState(const TeenPattiCardData& cards, GameMode mode);
  void ShowMyCardsAtGameOver(const TeenPattiCardData& cards, bool isCardsSeen, GameMode mode);
  void ShowMyCardsAtSideShow(const TeenPattiCardData& cards, GameMode mode);
  void ShowPokerPlayerCards(const PokerCardData& cards);
  void ShowPokerBestHand(const PokerCardData& cards);

 private:
  /// Ends the turning of the last hand's jokers, which must not touch this one.
  void TakeHand(const TeenPattiCardData& cards);
  void ShowFaces(const std::vector<int>& cardIds);
  void TurnJokers(bool toTheirCards);
  Task<> ShowJokerCards();
  Task<> ReplaceJokerCards();
  Task<> ShowAndReplaceJokerAnimation();

  TeenPattiCardData cardData_;
};

}  // namespace velmora
