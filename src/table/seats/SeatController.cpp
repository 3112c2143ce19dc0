/*
 * Holds the records of the players at the table, keyed by player id, and brings the seat views
 * into line with them as messages arrive. The handlers change the records first and the views
 * afterwards, because a player's seat is found through the seat number in the stored record. Where
 * the seats are also rotated, that happens before the seat models are handed out. The turn code
 * and the local player's view ask here for seats, states and the game mode.
 */
#include "table/seats/SeatController.h"

#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/TableScene.h"
#include "table/controls/PlayerActionView.h"
#include "table/controls/PokerPlayerActionView.h"
#include "table/hud/TableController.h"
#include "table/session/GameController.h"

namespace velmora {

const std::string& SeatController::GetMyPlayerId() const { return CustomGameManager::Instance().UserId(); }

// Returns null for an unknown player. The pointer leads into the stored records, so it must not be
// kept past a call that removes the player or clears the list.
const PlayerData* SeatController::GetPlayerData(const std::string& playerId) const {
  const auto entry = playersDataList_.find(playerId);
  return entry != playersDataList_.end() ? &entry->second : nullptr;
}

std::string SeatController::GetDisplayName(const std::string& playerId) const {
  const PlayerData* player = GetPlayerData(playerId);
  return player ? player->player_model.player_display_name : Localized("GAME", "unknownPlayer");
}

SeatView* SeatController::GetSeatView(int seatNo) const { return seatsParentView.seatViewsList.At(seatNo); }

// Finds the record, then the seat it names, then checks who sits there. If the record says seat 4
// but another player holds that seat now, the result is null.
SeatView* SeatController::GetSeatView(const std::string& playerId) const {
  SeatView* seat = GetSeatView(GetSeatNo(playerId));
  // A record that was held back may name a seat that its player has left since.
  return seat && seat->GetPlayerId() == playerId ? seat : nullptr;
}

// Differs from GetSeatView only in logging a missing seat. The result can still be null, so
// callers must test it.
SeatView* SeatController::ExpectSeatView(const std::string& playerId) const {
  SeatView* seat = GetSeatView(playerId);
  if (!seat) LogError("[{0}] : Player {1} has no seat", "SeatController/GetSeatView", playerId);
  return seat;
}

SeatView* SeatController::ExpectSeatView(int seatNo) const {
  SeatView* seat = GetSeatView(seatNo);
  if (!seat) LogError("[{0}] : No such seat : {1}", "SeatController/GetSeatView", seatNo);
  return seat;
}

// A player without a record counts as STANDING, so callers can compare states without testing for
// a missing record first.
PlayerState SeatController::GetMyPlayerState() const {
  const PlayerData* me = GetPlayerData(GetMyPlayerId());
  return me ? me->player_model.player_state : PlayerState::STANDING;
}

int SeatController::GetSeatNo(const std::string& playerId) const {
  const PlayerData* player = GetPlayerData(playerId);
  // Without a record the answer is -1, the same number that turn messages use for no seat.
  return player ? player->player_game_data.seat_no : -1;
}

int SeatController::GetPlayingPlayerCount() const {
  int count = 0;
  for (const SeatView& seat : seatsParentView.seatViewsList) {
    // Each test adds 0 or 1. The local player's state is taken from the stored record, the others'
    // from their seat views.
    count += IsInHand(IsMe(seat.GetPlayerId()) ? GetMyPlayerState() : seat.GetPlayerState());
  }
  return count;
}

GameMode SeatController::GetGameMode() const { return scene_.gameController.gameModel.game_mode; }

void SeatController::UpdatePlayerData(const PlayerData& playerData) {
  Log("[{0}] : Updating Player data of {1}, player count = {2}", "SeatController/UpdatePlayerData",
      playerData.player_model.player_display_name, playersDataList_.size());
  // Replaces the whole record, or adds one if the player is not yet known.
  playersDataList_[playerData.player_model.player_id] = playerData;
}

void SeatController::AddUpdatePlayerData(const PlayerDataMap& players) {
  constexpr auto kTag = "SeatController/AddUpdatePlayerData";
  if (players.empty()) return LogError("[{0}] : PlayerDataList is null", kTag);
  Log("[{0}] : player count = {1}", kTag, players.size());
  // Merges rather than replaces: with A and B stored, a message about B and C leaves A as it was,
  // renews B and adds C.
  for (const auto& [playerId, player] : players) playersDataList_[playerId] = player;
  Log("[{0}] : After updating player data, player count = {1}", kTag, playersDataList_.size());
}

void SeatController::RemovePlayerData(const PlayerDataMap& players) {
  for (const auto& [playerId, player] : players) playersDataList_.erase(playerId);
  Log("[{0}] :After Removing player data, player count = {1}", "SeatController/RemovePlayerData",
      playersDataList_.size());
}

// Prepares an empty table of the given type. EndTurns comes first, while the old records and seats
// are still in place.
void SeatController::SetSeats(TableType tableType) {
  EndTurns();
  // Cleared so that a deal cut short at the old table is not taken to be still running at the new
  // one.
  isRoundStartAnimationPlaying_ = false;
  playersDataList_.clear();
  communityCardView.ResetCards();
  communityCardView.boardPanel.Hide();
  seatsParentView.SetSeats(tableType);
  // NORMAL and VARIATION share one bar. The three conditions exclude each other, so at most one of
  // these panels is shown.
  scene_.teenPattiActionView.panel.SetVisible(tableType == TableType::NORMAL || tableType == TableType::VARIATION);
  scene_.pokerPattiActionView.panel.SetVisible(tableType == TableType::POKER_PATTI);
  scene_.pokerPlayerActionView.panel.SetVisible(tableType == TableType::POKER);
}

void SeatController::SyncSeatsWithServer(const TableJoinData& tableJoinData) {
  AddUpdatePlayerData(tableJoinData.seat_update_data.player_data_list);
  seatsParentView.RotateSeats(tableJoinData.seat_offset);
  UpdateSeatViews(tableJoinData.seat_update_data.seat_model_list);
  // The steps below concern the player's own seat, so a player who only watches is done here.
  if (!IsPlayerSitting()) return;
  UpdateEmptySeatViews();
  // Needs the seat models set above, because the lookup accepts a seat only if it already carries
  // the player's id.
  GetPlayerSeatView().UpdateSeatViewRef();
  // Any state other than SITTING means that the player has come back to a round under way, so the
  // seats open in their play state.
  if (GetMyPlayerState() != PlayerState::SITTING) SetSeatsToPlayState();
}

void SeatController::UpdateSeatViews(const SeatModelMap& seats) {
  Log("[{0}] : seat count = {1}", "SeatController/UpdateSeatViews", seats.size());
  for (const auto& [seatNo, seatModel] : seats) {
    // A seat number without a view is logged and skipped, and the remaining seats are still
    // updated.
    if (SeatView* seat = ExpectSeatView(seatNo)) seat->SetSeatModel(seatModel);
  }
}

void SeatController::UpdateEmptySeatViews() {
  Log("[{0}] : seat count = {1}", "SeatController/UpdateEmptySeats", Seats().Count());
  for (SeatView& seat : Seats()) seat.UpdateEmptySeats();
}

void SeatController::HandlePlayerJoinData(const PlayerDataMap& players) {
  Log("[{0}] : player count = {1}", "SeatController/HandePlayerJoinData", players.size());
  AddUpdatePlayerData(players);
  for (const auto& [playerId, player] : players) {
    scene_.tableController.ShowNewPlayerInfo(player.player_model.player_display_name);
  }
}

void SeatController::HandlePlayerLeftData(const SeatUpdateData& update) {
  Log("[{0}] : player count = {1}", "SeatController/HandlePlayerLeftData", update.player_data_list.size());
  // The records can go first, because the names shown below come from the message and not from the
  // stored data.
  RemovePlayerData(update.player_data_list);
  for (const auto& [playerId, player] : update.player_data_list) {
    scene_.tableController.ShowPlayerLeftInfo(player.player_model.player_display_name);
  }
  UpdateSeatViews(update.seat_model_list);
}

void SeatController::HandleSeatUpdateData(const SeatUpdateData& update) {
  Log("[{0}] : player count = {1}", "SeatController/HandeSeatUpdateData", update.player_data_list.size());
  AddUpdatePlayerData(update.player_data_list);
  UpdateSeatViews(update.seat_model_list);
}

void SeatController::HandleBuyInUpdate(const PlayerData& playerData) {
  UpdatePlayerData(playerData);
  if (SeatView* seat = ExpectSeatView(playerData.player_model.player_id)) {
    // The seat is refreshed after the new record has been stored, first its player data and then
    // the remaining buy-in.
    seat->UpdatePlayerData();
    seat->UpdateRemainingBuyIn();
  }
}

void SeatController::HandleSitOnSeatCallback(const MySeatStateCallbackData& callback) {
  Log("[{0}] : Match Error Code = {1}", "SeatController/HandleSitOnSeatCallback", callback.error_code);
  if (scene_.gameController.gameModel.game_state == GameState::INPLAY) scene_.tableController.ShowUserInfoPanel();
  AddUpdatePlayerData(callback.seat_update_data.player_data_list);
  seatsParentView.RotateSeats(callback.seat_offset);
  UpdateSeatViews(callback.seat_update_data.seat_model_list);
  // Follows the rotation and the seat models, so that the empty places are updated in their final
  // arrangement.
  UpdateEmptySeatViews();
  GetPlayerSeatView().UpdateSeatViewRef();
}

void SeatController::HandleStandUpCallback(const MySeatStateCallbackData& callback) {
  Log("[{0}] : Called StandUp Callback", "SeatController/HandleStandUpCallback");
  // A refused request leaves the records, the hand and the seats as they are.
  if (callback.error_code != MatchErrorCodes::SUCCESS) return;
  AddUpdatePlayerData(callback.seat_update_data.player_data_list);
  DiscardSideShow();
  sideshowView.HideSideShowRequestPanel();
  // Done before the seats are rotated and refilled, while the local view still refers to the seat
  // being left.
  GetPlayerSeatView().SetStandingview();
  // Without a seat of their own the player sees the table at offset 0, so no offset is taken from
  // the callback.
  seatsParentView.RotateSeats(0);
  UpdateSeatViews(callback.seat_update_data.seat_model_list);
  UpdateEmptySeatViews();
}

}  // namespace velmora
