#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/hand/CardRow.h"
#include "common/battle/RoundData.h"
#include "common/battle/TurnData.h"
#include "table/shared/SeatFace.h"

namespace velmora::Battle {

/// One of the four seats: empty, or a player with the three cards they have played in this round.
class BattleSeatView : public SeatFace {
  Q_OBJECT
  /// An empty place shows a card's back.
  WIDGET(CardRow, cardView, CardType::TURNCARD, kCardsPerRound)
  WIDGET(Panel, playStatePanel)
  /// Shown while the local player's panel holds this seat's cards.
  WIDGET(Panel, ownPanelOpen)

 public:
  BattleSeatView(Component& owner, int seatNo, Flights& flights, const BattleScene& scene)
      : SeatFace(owner, seatNo, flights), scene_(scene) {}

  /// Null for an empty seat, and for one whose player is not known.
  const PlayerData* GetPlayerData() const;
  PlayerState GetPlayerState() const;

  // The looks.
  void UpdateSeatView();
  void UpdateEmptySeats();
  void UpdatePlayerDataForSitting();
  void ChangeViewToPlayState();
  void UpdateSeatToWinState(const WinnerInfo& winnerInfo);

  // The cards.
  void DealACard();
  void UpdateCardsInfo(const BattleCardsUpdatedData& played);
  void ResetCards();

  // The turn.
  void StartTurn(int64_t turnTimeOut, int currRound);
  void StartTurnTimer(int64_t turnTimeOut, std::string_view logTag, std::function<void()> onTimeOut);
  void SetTurnOverState(const BattleTurnData& turn);

  Q_INVOKABLE void OnGiftButtonClicked();

  SeatModel seatModel;

 private:
  void UpdateSeatToEmptyState();
  void ShowCards(const std::vector<int32_t>& cards);

  const BattleScene& scene_;
  Routine crownFading_;
};

}  // namespace velmora::Battle
