#pragma once

#include <QPointer>

#include <cstdint>
#include <string>

#include "table/seats/SeatView.h"

namespace velmora {

/// The local player's place. Portrait, ring and marks are those of the player's own seat view; this adds the large
/// hand that lies beside it during a round. While the player has no seat, everything here does nothing.
class PlayerSeatView : public View {
  Q_OBJECT
  SUBVIEW(CardView, cardView)
  WIDGET(Panel, myPlayState)
  WIDGET(Button, seeCardsBtn, kHidden)
  WIDGET(Label, handInfoText, kHidden)
  /// Shown once the player has packed a hand that they had seen.
  WIDGET(Panel, packedHand)

 public:
  PlayerSeatView(Component& owner, SeatController& seatController) : View(owner), seatController_(seatController) {}

  /// Starts afresh with a new set of seats.
  void Reset(int handSize);
  void UpdateSeatViewRef();
  /// Opens the hand, unless it is open.
  void FirstTimeSetPlayStateUI();
  void SetSittingView();
  void SetStandingview();
  void SetpackState();
  void SetDealerSeat(bool isDealer);

  // The turn.
  void StartTurn(int64_t turnTimeOut);
  void StopTurnTimer();
  /// Shows what came of the turn. The bet is not flown here: the action bar did that when it sent the turn.
  void HandleTurnOver();
  void MoveChipsToPotAnimation(int64_t betAmount);
  void MoveChipsToDealerHandsAnimation(int64_t tipAmount);

  // The cards.
  bool IsHandFaceUp() const { return !cardView.cardStatus.IsVisible(); }
  void SetCardsAndShowJoker(const TeenPattiCardData& cards);
  void ShowCardsAtGameOverState(const TeenPattiCardData& cards);
  void ShowCardsAtSideShow(const TeenPattiCardData& cards, bool sideShowWin);
  void SetCards(const PokerCardData& cards) { cardView.ShowPokerPlayerCards(cards); }
  void ShowBestHand(const PokerCardData& cards);
  void SetHandInfo(const std::string& text);

  void ShowQuickMessage(const std::string& message, ChatType chatType);

  Q_INVOKABLE void OnSeeCardsClick();

 private:
  void SetOpen(bool isOpen);
  void SetAllInState(bool isAllIn);
  void ClearHand();

  SeatController& seatController_;
  QPointer<SeatView> seatView_;
};

}  // namespace velmora
