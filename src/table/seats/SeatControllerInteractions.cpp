// SeatController: what people do at the seats.

#include "core/FBManager.h"
#include "core/session/HalvexSessionManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/LobbyRequests.h"
#include "table/TableScene.h"
#include "table/controls/BuyInView.h"
#include "table/gifts/GiftController.h"
#include "table/hud/TableController.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"

namespace velmora {

// An empty seat offers the buy-in, or the friend list if the local player already has a seat. On a
// taken seat an open side-show choice comes before the profile: a click on someone who cannot be
// asked then does nothing and leaves the choice open.
void SeatController::HandleSeatClick(SeatView& seat) {
  Log("[{0}] Handling SeatClick : SeatState : {1}, PlayerState : {2}", "HandleSeatClick", ToString(seat.GetSeatState()),
      ToString(GetMyPlayerState()));
  if (seat.GetSeatState() == SeatState::EMPTY) {
    if (IsPlayerSitting()) {
      scene_.lobby.OpenFriendListPanel.Raise();
    } else {
      scene_.tableController.ShowBuyInPanel(seat.GetSeatNo(), BuyInType::ON_SIT_ON_SEAT);
    }
  } else if (!isAskingSideShow_) {
    ShowProfile(seat);
  } else if (CanBeAskedForSideShow(seat.GetPlayerId())) {
    AskForSideShow(seat);
  }
}

void SeatController::ShowProfile(const SeatView& seat) {
  // A taken seat has no record when its player is missing from the table's list, and then there is
  // nothing to show.
  if (!seat.GetPlayerData()) return;
  const PlayerModel& player = seat.GetPlayerData()->player_model;
  scene_.tableController.SetupUserInfoPanel(player.player_display_name, player.player_username,
                                            seat.profilePicture.Source());
  HalvexSessionManager::Instance().FetchUserDetailsById({player.player_id});
}

// Reads the table's current record, not the seat's copy, which may lag behind. PLAYING is tested
// rather than IsInHand, so a player who is all in is refused.
bool SeatController::CanBeAskedForSideShow(const std::string& playerId) const {
  const PlayerData* player = GetPlayerData(playerId);
  return player && !IsMe(playerId) && player->player_model.player_state == PlayerState::PLAYING &&
         player->player_game_data.is_cards_seen;
}

void SeatController::OnSideShowInitiated(bool isAsking) {
  Log("[{0}] : ", "SeatController/OnSideShowInitiated");
  if (!isAsking) return DiscardSideShow();
  isAskingSideShow_ = true;
  for (const auto& [playerId, player] : playersDataList_) {
    if (IsMe(playerId) || player.player_model.player_state != PlayerState::PLAYING) continue;
    LogWarning("Checking Player seat  = {0} state = {1} seen cards = {2}", player.player_game_data.seat_no,
               ToString(player.player_model.player_state), player.player_game_data.is_cards_seen);
    SeatView* seat = GetSeatView(playerId);
    if (seat && CanBeAskedForSideShow(playerId)) seat->PlaySideShowAnimation();
  }
  scene_.tableController.UpdateInfoPanel(Localized("GAME", "selectSideShowPlayer"));
}

void SeatController::AskForSideShow(SeatView& seat) {
  // Has to come before the pulse below: closing the choice stops the pulse at every seat, and
  // would stop the chosen partner's too.
  DiscardSideShow();
  scene_.gameController.SendSideShowRequest({.sideshow_player_id = seat.GetPlayerId()});
  seat.PlaySideShowAnimation();
  GetPlayerSeatView().StopTurnTimer();
  OnSideShowChosen.Raise();
}

void SeatController::DiscardSideShow() {
  // Without an open choice this must do nothing. AskForSideShow has already cleared the flag by
  // the time its request is out, so a later call leaves the partner's pulse and the info panel
  // alone.
  if (!std::exchange(isAskingSideShow_, false)) return;
  EndSideShow();
  scene_.tableController.HideInfoPanel();
}

// Works whether or not a choice is open, so it also ends a request that is already on its way or
// waiting for the local player's answer.
void SeatController::EndSideShow() {
  for (SeatView& seat : Seats()) seat.StopSideShowAnimation();
  sideshowView.HideSideShowRequestPanel();
}

void SeatController::SendSideShowResponse(bool hasAccepted) {
  scene_.gameController.SendSideShowResponse({.is_accepted = hasAccepted});
  // The question goes as soon as the answer is sent, without waiting for the server's record.
  sideshowView.HideSideShowRequestPanel();
}

void SeatController::ReceivedDealerTipMessage(const DealerTipData& tip) {
  scene_.tableController.tableView.ShowTipSpeechBubble(tip);
  // The local player's chips leave from the own-hand view, the others' from their seat in the
  // ring.
  if (IsMe(tip.player_id)) {
    GetPlayerSeatView().MoveChipsToDealerHandsAnimation(tip.tip_amount);
  } else if (SeatView* seat = ExpectSeatView(tip.player_id)) {
    seat->MoveChipsToDealerHandsAnimation(tip.tip_amount);
  }
}

void SeatController::SetGiftReceiver(int seatId) { scene_.giftController.SetGiftReceiver(seatId); }

void SeatController::SetVariation(int gameMode) {
  scene_.gameController.SendGameModeSelectedData({.game_mode_id = gameMode});
  RecordAnalytics(gameMode);
}

void SeatController::RecordAnalytics(int gameMode) {
  static const std::map<GameMode, std::string> kNames = {{GameMode::MUFLIS, "Muflis"},
                                                         {GameMode::AK47, "AK47"},
                                                         {GameMode::JOKER, "Joker"},
                                                         {GameMode::REVOLVING_JOKER, "Revolving Joker"}};
  AppEventParameters parameters;
  // A mode without a name here, such as the -1 that leaves the choice to the server, is still
  // logged, but without a content id.
  if (const auto name = kNames.find(static_cast<GameMode>(gameMode)); name != kNames.end()) {
    parameters["fb_content_id"] = name->second;
  }
  parameters["fb_description"] = "Game variation user picked on table";
  FBManager::Instance().LogAppEvent("gameTypeVariation", std::nullopt, parameters);
}

}  // namespace velmora
