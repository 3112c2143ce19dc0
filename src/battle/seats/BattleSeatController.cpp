/*
 * Keeps playersDataList_ in step with the server's messages and carries the changes to the seats.
 * Handlers change the records first and refresh the views afterwards, because a player's seat is
 * found through the seat number in the record. The local player is treated apart: the panel gets
 * the call and passes on to the seat what belongs there. For a snapshot SetSeats runs first, then
 * SyncSeatsWithServer.
 */
#include "battle/seats/BattleSeatController.h"

#include "battle/Phrase.h"
#include "battle/table/BattleTableController.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Text.h"

namespace velmora::Battle {
namespace {

size_t CountOf(const std::optional<PlayerDataMap>& players) { return players ? players->size() : 0; }

}  // namespace

void BattleSeatController::SetSeats() {
  battleSeatsParentView.SetSeats();
  // A settlement that is still running would end by resetting the round that the snapshot brings.
  StopAllRoutines();
  battleMyPlayerSeatView.StopTurnTimer();
  for (BattleSeatView& seat : battleSeatsParentView.seats) {
    seat.timerImage.Stop();
    seat.ResetCards();
  }
}

void BattleSeatController::SyncSeatsWithServer(const TableJoinData& snapshot) {
  constexpr auto kWriter = "SeatController/AddUpdatePlayerData";
  UpdatePlayerData(snapshot.player_data, kWriter);
  Log("[{0}] : After updating player data, player count = {1}", kWriter, playersDataList_.size());
  battleSeatsParentView.seats.RotateSeats(snapshot.seat_offset);
  UpdateSeatViews(snapshot.seat_models);
  UpdateEmptySeatViews();
  for (const auto& [key, played] : snapshot.tp_battle_data.cards_data) {
    if (BattleSeatView* seat = SeatOfKey(key)) seat->UpdateCardsInfo(played);
  }
  if (GetMyPlayerState() == PlayerState::PLAYING) RestoreMyCards(snapshot.tp_battle_data);
}

// The order matters. FirstTimeSetPlayStateUI leaves a panel that is already open as it is, so
// ResetTurnCards has to clear the slots. It also hides the hand info, which is why that is shown
// only later.
void BattleSeatController::RestoreMyCards(const SyncTeenPattiBattleGameData& round) {
  BattleMyPlayerSeatView& panel = battleMyPlayerSeatView;
  panel.FirstTimeSetPlayStateUI();
  panel.ResetTurnCards();
  const auto& mine = round.my_cards_data;
  if (mine) UpdateMyCards(mine->cards);
  // Exactly three played cards mean that this round's turn is done. Otherwise the slots get
  // turn_cards, if the snapshot has them, and stay open to taps.
  const bool hasPlayed = mine && mine->played_cards.size() == kCardsPerRound;
  if (hasPlayed) {
    panel.SetTurnCards(mine->played_cards);
    panel.ShowHandInfo(mine->hand_info);
  } else if (round.turn_cards) {
    panel.SetTurnCards(*round.turn_cards);
  }
  // Comes last, because PopulateCards turns the toggle on for a hand of three even if nothing has
  // been played this round.
  panel.hasPlayedTurnCards.SetOn(hasPlayed);
}

void BattleSeatController::HandlePlayerJoinData(const PlayerPresenceData& presence) {
  Log("[{0}] : player count = {1}", "BattleSeatController/HandePlayerJoinData", CountOf(presence.player_data));
  UpdatePlayerData(presence.player_data);
  UpdateSeatViews(presence.seat_models);
  Tell("PLAYER_JOINED", presence.player_data);
}

void BattleSeatController::HandlePlayerLeftData(const PlayerPresenceData& presence) {
  Log("[{0}] : player count = {1}", "BattleSeatController/HandlePlayerLeftData", CountOf(presence.player_data));
  // Removed before the seats are refreshed, so that lookups no longer find the player. Tell still
  // has the name, as it reads the message and not the list.
  for (const auto& [id, player] : presence.player_data.value_or(PlayerDataMap())) playersDataList_.erase(id);
  Log("[{0}] :After Removing player data, player count = {1}", "BattleSeatController/RemovePlayerData",
      playersDataList_.size());
  Tell("PLAYER_LEFT", presence.player_data);
  UpdateSeatViews(presence.seat_models);
}

void BattleSeatController::Tell(const char* phrase, const std::optional<PlayerDataMap>& players) {
  if (!players) return;
  for (const auto& [id, player] : *players) {
    scene_.tableController.UpdatePlayerActivity(Phrase(phrase, player.player_model.player_display_name));
  }
}

// Serves both the waiting and the ready message. If playerData is missing, an error is logged and
// the records already held are used.
void BattleSeatController::Reseat(const std::optional<PlayerDataMap>& playerData, const SeatModelMap& seatModels) {
  UpdatePlayerData(playerData);
  UpdateSeatViews(seatModels);
  UpdateEmptySeatViews();
  for (const auto& [id, player] : playersDataList_) {
    BattleSeatView* seat = GetSeatView(id);
    if (!seat) continue;
    if (id == GetMyPlayerId()) {
      // SetSittingView updates the seat as well, so the local player does not need the other
      // branch.
      battleMyPlayerSeatView.SetSittingView();
    } else {
      seat->UpdatePlayerDataForSitting();
    }
  }
}

// Only turns a mark on. The local player's goes off again in SetSittingView.
void BattleSeatController::SetDealer(const std::string& playerId) {
  Log("[{0}] : Set Dealer seat = {1} , mySeatId = {2}", "SeatController/SetDealer", playerId, GetMyPlayerSeatNo());
  if (playerId == GetMyPlayerId()) return battleMyPlayerSeatView.SetDealerSeat(true);
  if (BattleSeatView* seat = GetSeatView(playerId)) seat->SetDealerSeat(true);
}

void BattleSeatController::UpdatePlayerData(const std::optional<PlayerDataMap>& playerData, const char* writer) {
  if (!playerData) return LogError("[{0}] : PlayerDataList is null", writer);
  Log("[{0}] : player count = {1}", writer, playerData->size());
  // This merges: players that the message leaves out keep their records.
  for (const auto& [id, player] : *playerData) playersDataList_[id] = player;
}

void BattleSeatController::UpdateSeatViews(const SeatModelMap& seatModels) {
  for (const auto& [key, model] : seatModels) {
    BattleSeatView* seat = SeatOfKey(key);
    if (!seat) continue;
    // Without a model the seat keeps its last one, and its view is still updated.
    if (model) seat->seatModel = *model;
    seat->UpdateSeatView();
  }
}

void BattleSeatController::UpdateEmptySeatViews() {
  for (BattleSeatView& seat : battleSeatsParentView.seats) seat.UpdateEmptySeats();
}

// Keys are seat numbers written as text, and text that is no number counts as kNoSeat. The range
// check keeps a huge key from being cut down to a real seat: 4294967297 would become 1 in a 32-bit
// int.
BattleSeatView* BattleSeatController::SeatOfKey(const std::string& key) const {
  const int64_t seatNo = ParseInteger(key).value_or(kNoSeat);
  return std::in_range<int>(seatNo) ? GetSeatView(static_cast<int>(seatNo)) : nullptr;
}

const std::string& BattleSeatController::GetMyPlayerId() { return CustomGameManager::Instance().UserId(); }

PlayerState BattleSeatController::GetMyPlayerState() const {
  const PlayerData* me = GetPlayerData(GetMyPlayerId());
  // Without a record the player counts as standing, so IsPlayerSitting is false until one arrives.
  return me ? me->player_model.player_state : PlayerState::STANDING;
}

int BattleSeatController::GetSeatNo(const std::string& playerId) const {
  const PlayerData* player = GetPlayerData(playerId);
  return player ? player->player_game_data.seat_no : kNoSeat;
}

// The pointer leads into playersDataList_, so do not hold it across a change to the list. An empty
// id gives null even if the list has such a key.
const PlayerData* BattleSeatController::GetPlayerData(const std::string& playerId) const {
  const auto found = playersDataList_.find(playerId);
  return playerId.empty() || found == playersDataList_.end() ? nullptr : &found->second;
}

const PlayerData* BattleSeatController::GetPlayerData(int seatNo) const {
  // Without this check the loop could return a player who has no seat, if that record holds
  // kNoSeat too.
  if (seatNo == kNoSeat) return nullptr;
  for (const auto& [id, player] : playersDataList_) {
    if (player.player_game_data.seat_no == seatNo) return &player;
  }
  return nullptr;
}

}  // namespace velmora::Battle
