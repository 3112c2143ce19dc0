#pragma once

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/hand/CardRow.h"
#include "common/battle/RoundData.h"
#include "common/table/ChatMessageData.h"
#include "platform/engine/View.h"

namespace velmora::Battle {

class BattleSeatView;

/// The local player's panel: the hand in sets of three, the three turn slots, Sort and Go. Two taps swap two places.
///
/// Portrait, ring, crown, bubble and gift stay those of the player's seat, which moves beside the slots meanwhile.
class BattleMyPlayerSeatView : public View {
  Q_OBJECT
  WIDGET(Panel, myPlayState)
  WIDGET(CardRow, myCards, CardType::MYCARD, kHandSize)
  WIDGET(CardRow, turnCards, CardType::TURNCARD, kCardsPerRound)
  /// How many sets of three are framed.
  WIDGET(Number, cardSets)
  WIDGET(Button, goBtn, kHidden)
  /// On once this round's cards are played; the slots then ignore taps.
  WIDGET(Toggle, hasPlayedTurnCards)

 public:
  BattleMyPlayerSeatView(Component& owner, const BattleScene& scene) : View(owner), scene_(scene) {}

  // The cards: BattleMyPlayerSeatViewCards.cpp.
  void PopulateCards(const std::vector<int32_t>& myCardIds);
  /// Takes exactly three ids, -1 for an empty slot.
  void SetTurnCards(const std::vector<int32_t>& playedCards);
  void ResetTurnCards();
  void ResetMyCards();
  /// The last three cards leave nothing to choose.
  void PopulateLastTurnCards();

  /// Takes a row of `myCards` or `turnCards`.
  Q_INVOKABLE void OnCardClick(QObject* place);
  Q_INVOKABLE void OnSortClick();
  Q_INVOKABLE void OnGoClick();

  // The seat and the turn: BattleMyPlayerSeatView.cpp.
  void FirstTimeSetPlayStateUI();
  void SetSittingView();
  void StartTurn(int64_t turnTimeOut, int currRound);
  void StopTurnTimer();
  void ShowHandInfo(const std::string& infoMessage);
  void SetDealerSeat(bool isActive);
  void UpdateSeatToWinState(const WinnerInfo& winnerInfo);
  void ShowQuickMessage(const std::string& message, ChatType chatType);

 private:
  /// Null while the player has none.
  BattleSeatView* Seat() const;
  void HideHandInfo();

  void Select(CardView* place);
  bool IsLocked(const CardView& place) const { return !place.IsMyCard() && hasPlayedTurnCards.IsOn(); }
  bool CanSendTurn() const { return turnCards.Cards().size() == kCardsPerRound; }
  void OnCardsUpdate() const;

  const BattleScene& scene_;
  CardView* clickedCardView_ = nullptr;
  bool isTurnTimerRunning_ = false;
};

}  // namespace velmora::Battle
