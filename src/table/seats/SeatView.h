#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/table/RoundData.h"
#include "common/table/SeatData.h"
#include "table/seats/CardView.h"
#include "table/shared/SeatFace.h"

namespace velmora {

class SeatController;

enum class BlindToken { SMALL = 0, BIG = 1 };

/// Dealt in, and not packed.
inline bool IsInHand(PlayerState state) { return state == PlayerState::PLAYING || state == PlayerState::ALL_IN; }

/// One seat of a card table: empty, sitting, in play, packed, all in or winning. It keeps its own copy of its player's
/// record and reads it afresh only when told to, so that it can lag behind the server while an animation runs.
class SeatView : public SeatFace {
  Q_OBJECT
  SUBVIEW(CardView, cardView)
  WIDGET(Label, coinsAmount)
  WIDGET(Number, token, kHidden)
  WIDGET(Panel, playStatePanel)
  WIDGET(Panel, packStatepanel)
  WIDGET(Panel, allInPanel)
  WIDGET(Panel, cardSeen)
  WIDGET(Panel, sideShowPulse)
  /// How many cards of the deal have arrived.
  WIDGET(Number, cardsLanded)
  /// Shown while the local player's large hand lies beside this seat in place of the small one.
  WIDGET(Panel, ownHandOpen)

 public:
  static constexpr double kTipFlightSeconds = 1.0;

  SeatView(Component& owner, int seatNo, Flights& flights, SeatController& seatController)
      : SeatFace(owner, seatNo, flights), seatController_(seatController) {}

  SeatState GetSeatState() const { return seatModel_.seat_state; }
  /// Empty for an empty seat.
  std::string GetPlayerId() const { return playerData_ ? seatModel_.player_id : std::string(); }
  const std::optional<PlayerData>& GetPlayerData() const { return playerData_; }
  PlayerState GetPlayerState() const;

  // The looks.
  void SetSeatModel(const SeatModel& seatModel);
  void UpdateEmptySeats();
  void UpdateSeatToEmptyState();
  void UpdatePlayerDataForSitting();
  void ChangeViewToPlayState();
  void UpdateToPackState();
  void UpdateSeatToWinState(const WinnerInfo& winner);
  void UpdatePlayerData();
  void UpdateRemainingBuyIn();
  void SetToken(BlindToken tokenType);

  // The cards.
  void DealCards() { Run(DealCardsAnimation(cardView.userCards.Count())); }
  void UpdatePlayerCardSeenStatus();
  void SetCardsSeenText(bool isSeen);
  void ShowTeenpattiCards(const TeenPattiCardData& cards);
  void ShowPokerCards(const PokerCardData& cards);

  // The turn.
  void StartTurn(int64_t turnTimeOut);
  void SetTurnOverState(int64_t lastBetAmount);
  void MoveChipsToPotAnimation(int64_t betAmount);
  void MoveChipsToDealerHandsAnimation(int64_t tipAmount);

  // The side show.
  void PlaySideShowAnimation() { sideShowPulse.Show(); }
  void StopSideShowAnimation() { sideShowPulse.Hide(); }
  void UpdateViewToSideShowWon(const TeenPattiCardData& cards);
  void UpdateViewToSideShowLost(const TeenPattiCardData& cards);
  void UpdateViewToSideShowPack();

  Q_INVOKABLE void ClickOnSeat();
  Q_INVOKABLE void OnGiftButtonClicked();

 private:
  void Awake() override;
  void UpdateViewToAnyStateFromEmpty();
  void UpdateToSittingFromAnyState();
  void UpdateToPlayStateFromSitting();
  void ClearRound();
  void ResetCards();
  Task<> DealCardsAnimation(int noOfCards);

  SeatController& seatController_;
  SeatModel seatModel_;
  std::optional<PlayerData> playerData_;
  Routine cardsTurningBack_;
};

}  // namespace velmora
