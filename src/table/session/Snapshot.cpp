/*
 * Turns one snapshot into calls on the scene's controllers, so that a player who joins in
 * mid-round sees the table as it stands. Shared state comes first: the game model, the gifts, the
 * table info and the entry among the other matches. Then the seats and the variation view are set
 * up anew, and last the round is replayed by table type. Poker has a path of its own, while the
 * three-card games share one template, and all of them end in ReplayTurn when a hand is in play.
 */
#include "table/session/Snapshot.h"

#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "table/chat/ChatController.h"
#include "table/gifts/GiftController.h"
#include "table/hud/TableController.h"
#include "table/hud/VariationView.h"
#include "table/rounds/PokerController.h"
#include "table/rounds/TeenPattiController.h"
#include "table/rounds/TurnController.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"
#include "table/session/OtherTableController.h"

namespace velmora {
namespace {

// A pointer to a TurnController member, which lets one template serve the handler pairs of all
// three games.
template <class Turn>
using TurnHandler = void (TurnController::*)(const Turn&);

// The player's own record is used only if it is there and the turn is theirs. In every other case
// the general record is replayed, and with neither of them the pot stays as it was.
template <class MyTurn, class Turn>
void ReplayTurn(const TableScene& scene, const std::string& turnUserId, const std::optional<MyTurn>& myTurn,
                TurnHandler<MyTurn> onMyTurn, const std::optional<Turn>& turn, TurnHandler<Turn> onTurn) {
  if (myTurn && scene.seatController.IsMe(turnUserId)) {
    (scene.turnController.*onMyTurn)(*myTurn);
    scene.tableController.UpdatePot(myTurn->turn_data.pot_amount);
  } else if (turn) {
    (scene.turnController.*onTurn)(*turn);
    scene.tableController.UpdatePot(turn->pot_amount);
  }
}

void ReplayTurn(const TableScene& scene, const SyncTeenPattiGameData& hand) {
  ReplayTurn(scene, hand.turn_user_id, hand.tp_my_turn_data, &TurnController::HandleTeenpattiMyTurnData,
             hand.tp_turn_data, &TurnController::HandleTeenpattiTurnData);
}

void ReplayTurn(const TableScene& scene, const SyncPokerPattiGameData& hand) {
  ReplayTurn(scene, hand.turn_user_id, hand.pp_my_turn_data, &TurnController::HandlePokerPattiMyTurnData,
             hand.pp_turn_data, &TurnController::HandlePokerPattiTurnData);
}

// Both hand records name these fields alike, and the type of the hand picks the ReplayTurn
// overload. A finished hand still gets its dealer, but no turn.
template <class Hand>
void ReplayThreeCardHand(const TableScene& scene, GameState state, const std::optional<Hand>& hand) {
  if (!hand || (state != GameState::INPLAY && state != GameState::OVER)) return;

  if (hand->cards_data) scene.seatController.SetupMyPlayerCards(*hand->cards_data);
  if (state == GameState::OVER && hand->tp_game_over_data) {
    scene.teenPattiController.HandleGameOverData(*hand->tp_game_over_data);
  }
  scene.seatController.SetDealer(hand->d_id);
  if (state == GameState::INPLAY) ReplayTurn(scene, *hand);
}

void ReplayThreeCardTable(const TableScene& scene, const TableJoinData& snapshot, TableType tableType) {
  const GameState state = snapshot.game_model.game_state;
  scene.teenPattiController.HandleTableJoinData(snapshot);
  if (state == GameState::MODE_SELECTION) {
    // Poker Patti too has its selection in the Teen Patti record.
    if (snapshot.tp_game_data && snapshot.tp_game_data->game_mode_data) {
      scene.teenPattiController.HandleGameModeSelectionData(*snapshot.tp_game_data->game_mode_data);
    }
  } else if (tableType == TableType::POKER_PATTI) {
    // Only Poker Patti reads pp_game_data. Each other type that gets here, VARIATION included,
    // reads tp_game_data.
    ReplayThreeCardHand(scene, state, snapshot.pp_game_data);
  } else {
    ReplayThreeCardHand(scene, state, snapshot.tp_game_data);
  }
}

void ReplayPokerTable(const TableScene& scene, const TableJoinData& snapshot) {
  auto& poker = scene.pokerController;
  poker.HandleTableJoinData(snapshot);
  const auto& hand = snapshot.poker_game_data;
  if (!hand) return;

  // In a finished hand the community cards come from the result, not from the hand. Without a
  // result the player's cards and the tokens are still set.
  if (snapshot.game_model.game_state == GameState::OVER) {
    if (hand->cards_data) poker.HandleCardData(*hand->cards_data);
    const auto& result = hand->poker_game_over_data;
    if (result) poker.SyncCommunityCards(result->community_cards_data);
    poker.SyncToken(hand->s_id, hand->b_id);
    if (result) poker.HandleGameOverData(*result);
  } else if (snapshot.game_model.game_state == GameState::INPLAY) {
    poker.SyncCommunityCards(hand->community_cards_data);
    poker.SyncToken(hand->s_id, hand->b_id);
    if (hand->cards_data) poker.HandleCardData(*hand->cards_data);
    ReplayTurn(scene, hand->turn_user_id, hand->poker_my_turn_data, &TurnController::HandlePokerMyTurnData,
               hand->poker_turn_data, &TurnController::HandlePokerTurnData);
  }
}

}  // namespace

void HandleTableJoinData(const TableScene& scene, const TableJoinData& snapshot) {
  auto& game = CustomGameManager::Instance();
  scene.gameController.gameModel = snapshot.game_model;
  scene.giftController.SetGifts(false, snapshot.gifts_model);
  if (snapshot.table_info) {
    scene.gameController.currentTableInfoModel = *snapshot.table_info;
    game.SetCurrentMatchLabel(*snapshot.table_info);
  }
  // Read after SetCurrentMatchLabel, so that a label from this snapshot is already in place.
  // Without table_info the manager answers from what it already holds.
  const TableType tableType = game.GetTableType();

  game.AddOtherMatchInfo(
      {.matchId = snapshot.game_model.match_id, .tableType = tableType, .sMatchId = game.GetTableShortId()});
  scene.otherTableController.SetOtherTableView();

  scene.seatController.SetSeats(tableType);
  scene.variationView.StopTimer();
  scene.variationView.ResetVariationViewOnTable();
  scene.teenPattiController.SetVariationViewStatus(tableType == TableType::VARIATION);
  scene.tableController.HandleTableJoinData(snapshot);
  scene.seatController.SyncSeatsWithServer(snapshot);

  if (tableType == TableType::POKER) {
    ReplayPokerTable(scene, snapshot);
  } else {
    ReplayThreeCardTable(scene, snapshot, tableType);
  }

  // The loading panel goes only now, after the seats and the round have been set up behind it.
  scene.tableController.ShowTipButton();
  LoadingManager::Instance().HideLoadingPanel(false);
  scene.chatController.PopulateTableChatHistory(snapshot.chat_messages);
}

}  // namespace velmora
