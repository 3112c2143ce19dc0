#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/table/TableJoinData.h"
#include "table/seats/CommunityCardView.h"
#include "table/seats/SeatsParentView.h"
#include "table/seats/SideshowView.h"

namespace velmora {

struct TableScene;

/// Everything a card table knows about the people at it, and the views that show them. It judges nothing: cards, turns
/// and winners all arrive in the server's records. TableSeats.qml draws it.
class SeatController : public Component {
  Q_OBJECT
  SUBVIEW(SeatsParentView, seatsParentView, *this)
  SUBVIEW(CommunityCardView, communityCardView)
  SUBVIEW(SideshowView, sideshowView, *this)

 public:
  SeatController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  // Look-ups. The pointers are null for a player or seat that is not there.
  const std::string& GetMyPlayerId() const;
  bool IsMe(const std::string& playerId) const { return playerId == GetMyPlayerId(); }
  /// Valid until the next record arrives.
  const PlayerData* GetPlayerData(const std::string& playerId) const;
  /// A stand-in for a player who is not known.
  std::string GetDisplayName(const std::string& playerId) const;
  SeatView* GetSeatView(const std::string& playerId) const;
  SeatView* GetSeatView(int seatNo) const;
  /// The same for what a message names, which ought to be there: they log an error if it is not.
  SeatView* ExpectSeatView(const std::string& playerId) const;
  SeatView* ExpectSeatView(int seatNo) const;
  PlayerSeatView& GetPlayerSeatView() { return seatsParentView.myPlayerSeatView; }
  PlayerState GetMyPlayerState() const;
  /// -1 without a seat.
  int GetSeatNo(const std::string& playerId) const;
  int GetMyPlayerSeatNo() const { return GetSeatNo(GetMyPlayerId()); }
  bool IsPlayerSitting() const { return GetMyPlayerState() != PlayerState::STANDING; }
  int GetPlayingPlayerCount() const;
  GameMode GetGameMode() const;

  // Players and seats (SeatController.cpp).
  void UpdatePlayerData(const PlayerData& playerData);
  void AddUpdatePlayerData(const PlayerDataMap& players);
  /// Starts the table afresh, with nobody at it.
  void SetSeats(TableType tableType);
  void SyncSeatsWithServer(const TableJoinData& tableJoinData);
  void HandlePlayerJoinData(const PlayerDataMap& players);
  void HandlePlayerLeftData(const SeatUpdateData& update);
  void HandleSeatUpdateData(const SeatUpdateData& update);
  void HandleBuyInUpdate(const PlayerData& playerData);
  void HandleSitOnSeatCallback(const MySeatStateCallbackData& callback);
  void HandleStandUpCallback(const MySeatStateCallbackData& callback);

  // The course of a round (SeatControllerRound.cpp).
  /// While this is set, the round and turn flows hold their messages back.
  void SetRoundStartAnimation(bool isPlaying) { isRoundStartAnimationPlaying_ = isPlaying; }
  bool GetRoundStartAnimationStatus() const { return isRoundStartAnimationPlaying_; }
  Task<> WaitForAnimationOver(std::string logTag);
  void UpdateSeatsToSitting();
  void SetDealer(const std::string& playerId);
  void CollectBootMoneyAnimation();
  Task<> DealCards();
  void SetSeatsToPlayState();
  void FetchCardDetails();
  void SetupMyPlayerCards(const TeenPattiCardData& cards);
  void ShowTeenPattiMyPlayerCards(const TeenPattiCardData& cards) { GetPlayerSeatView().SetCardsAndShowJoker(cards); }
  void ShowPokerPlayerCards(const PokerCardData& cards) { GetPlayerSeatView().SetCards(cards); }
  void SetPlayerCardSeenStatus(int seatNo);
  void HandlePlayedTurn(const TpTurnPlayedModel& turn);
  void HandlePlayedTurn(const PPTurnPlayedModel& turn);
  /// Ends whatever still waits for a player: clocks, and a side show at any stage.
  void EndTurns();
  void ShowPlayersCardsAtGameOver(const TeenPattiCardMap& hands);
  void ShowCardsAtGameOverPoker(const PokerCardMap& hands);
  Task<> GameOverAnimation(std::vector<PotWinnerData> pots, int64_t totalPotAmount);

  // What people do at the seats (SeatControllerInteractions.cpp).
  void HandleSeatClick(SeatView& seat);
  /// Opens or cancels the local player's choice of a side-show partner.
  void OnSideShowInitiated(bool isAsking);
  bool IsAskingSideShow() const { return isAskingSideShow_; }
  /// Closes that choice, if it is open.
  void DiscardSideShow();
  /// Stops every pulse and withdraws the question.
  void EndSideShow();
  void SendSideShowResponse(bool hasAccepted);
  void ShowPlayerCardsAtSideShow(const TeenPattiCardData& cards, bool isWon) {
    GetPlayerSeatView().ShowCardsAtSideShow(cards, isWon);
  }
  void ReceivedDealerTipMessage(const DealerTipData& tip);
  void SetGiftReceiver(int seatId);
  /// A `GameMode`, or -1 to leave the choice to the server.
  void SetVariation(int gameMode);

  /// The local player has picked a partner, and the request is on its way.
  Event<> OnSideShowChosen;

 private:
  SeatRing<SeatView>& Seats() { return seatsParentView.seatViewsList; }
  void RemovePlayerData(const PlayerDataMap& players);
  void UpdateSeatViews(const SeatModelMap& seats);
  void UpdateEmptySeatViews();
  bool CanBeAskedForSideShow(const std::string& playerId) const;
  void AskForSideShow(SeatView& seat);
  void ShowProfile(const SeatView& seat);
  void RecordAnalytics(int gameMode);

  const TableScene& scene_;
  PlayerDataMap playersDataList_;
  bool isRoundStartAnimationPlaying_ = false;
  bool isAskingSideShow_ = false;
};

}  // namespace velmora
