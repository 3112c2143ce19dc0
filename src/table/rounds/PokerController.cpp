/*
 * Turns the server's poker messages into what the table shows. A hand starts in
 * HandleGamePlayData, which resets the last round, posts the blinds and leaves the timed deal to
 * the base class; community cards follow as they are dealt, and HandleGameOverData queues the
 * showdown behind any deal still running. SyncToken and SyncCommunityCards draw tokens and board
 * from given data without animating chips. Player records live in the seat controller and are
 * updated before anything that depends on a player's state.
 */
#include "table/rounds/PokerController.h"

#include "startup/localization/Translated.h"
#include "table/TableScene.h"
#include "table/controls/PokerPlayerActionView.h"
#include "table/hud/TableController.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"

namespace velmora {

PokerPlayerActionView& PokerController::GetPlayerActionView() const { return scene_.pokerPlayerActionView; }

// Lets the shared flows in RoundController work on the poker bar. The conversion needs the full
// view type, which the header only declares.
ActionBar& PokerController::Bar() const { return GetPlayerActionView(); }

void PokerController::HandleTableJoinData(const TableJoinData& tableJoinData) {
  SetUpTable("PokerController/HandleTableJoinData");
  // Auto-play is offered only to a player who is in the hand, and only if the snapshot carries
  // poker data; onlookers and waiting players have it switched off.
  if (Seats().GetMyPlayerState() == PlayerState::PLAYING && tableJoinData.poker_game_data) {
    GetPlayerActionView().SetupAutoPlayButtons(tableJoinData.poker_game_data->auto_play_actions);
  } else {
    GetPlayerActionView().ActivateAutoPlayObjects(false);
  }
}

void PokerController::SyncToken(const std::string& sb_player_id, const std::string& bb_player_id) {
  // With either id missing neither token is placed, so the table does not show half a pair of
  // blinds.
  if (sb_player_id.empty() || bb_player_id.empty()) return;
  if (SeatView* seat = Seats().GetSeatView(sb_player_id)) seat->SetToken(BlindToken::SMALL);
  if (SeatView* seat = Seats().GetSeatView(bb_player_id)) seat->SetToken(BlindToken::BIG);
}

void PokerController::SyncCommunityCards(const std::optional<CommunityCardsData>& board) {
  // Cards from an earlier state go first. Without a board the panel is still shown, but empty.
  ResetCommunityCards();
  // However few are still in the hand, these cards have been dealt.
  if (board) Seats().communityCardView.SetCards(board->community_cards_list);
  ShowCommunityCards();
}

void PokerController::ResetCommunityCards() {
  Seats().communityCardView.ResetCards();
  Seats().communityCardView.boardPanel.Hide();
}

void PokerController::ShowCommunityCards() { Seats().communityCardView.boardPanel.Show(); }

void PokerController::HandleSitOnSeatCallback(const MySeatStateCallbackData& callback) {
  // After a refusal the auto-play buttons stay as they were.
  if (SitDown(callback, "PokerController/HandleSitOnSeatCallback")) {
    GetPlayerActionView().ActivateAutoPlayObjects(false);
  }
}

void PokerController::HandleStandUpCallback(const MySeatStateCallbackData& callback) {
  Log("[{0}] : Called", "PokerController/HandleStandUpCallback");
  StandUp(callback);
}

void PokerController::ClearTable(const PlayerDataMap& players) {
  // The new records go in before the seats are redrawn as sitting.
  Seats().AddUpdatePlayerData(players);
  Seats().UpdateSeatsToSitting();
  Bar().SetBuyInAmount();
  ResetCommunityCards();
}

void PokerController::HandleModeSelectionData(const PGameModeSelectionData& selection) {
  Log("[{0}] : Game Mode Selection", "SeatController/HandleModeSelectionData");
  Seats().AddUpdatePlayerData(selection.player_data_list);
}

void PokerController::HandleGamePlayData(const PGamePlayData& gamePlayData) {
  // This comes first because it stores the new player records, and the auto-play check below reads
  // the local player's state from them.
  BeginRound(gamePlayData.player_data_list);
  ShowCommunityCards();
  GetPlayerActionView().ActivateAutoPlayObjects(Seats().GetMyPlayerState() == PlayerState::PLAYING);
  // Choices ticked in the previous hand must not act in this one.
  GetPlayerActionView().SetAutoPlayToggles(false);
  scene_.tableController.UpdateActivityLog(Translated("Collecting Blinds"));
  SetTokenAndCollectBoot(gamePlayData);
  // The chips get one second to reach the pot before its amount is updated and the deal starts.
  CollectAndDeal(1.0, gamePlayData.amount_in_pot);
}

void PokerController::SetTokenAndCollectBoot(const PGamePlayData& gamePlayData) {
  // SetToken touches only the seats of the two blinds. If they move from seats 2 and 3 to 3 and 4,
  // seat 2 would keep its token without this loop.
  for (SeatView& seat : Seats().seatsParentView.seatViewsList) seat.token.Hide();
  PostBlind(gamePlayData.sb_player_id, BlindToken::SMALL, gamePlayData.sb_amount);
  PostBlind(gamePlayData.bb_player_id, BlindToken::BIG, gamePlayData.bb_amount);
}

void PokerController::PostBlind(const std::string& playerId, BlindToken token, int64_t amount) {
  SeatView* seat = Seats().ExpectSeatView(playerId);
  if (!seat) return;
  seat->SetToken(token);
  if (Seats().IsMe(playerId)) {
    // The token goes on the seat found by id, but the local player's chips start from their own
    // player seat view.
    Seats().GetPlayerSeatView().MoveChipsToPotAnimation(amount);
  } else {
    seat->MoveChipsToPotAnimation(amount);
  }
}

void PokerController::HandleCardData(const PokerCardData& cards) { Seats().ShowPokerPlayerCards(cards); }

void PokerController::HandleCommunityCards(const std::optional<CommunityCardsData>& dealt) {
  // With fewer than two players left in the hand, newly dealt cards are ignored, unlike in
  // SyncCommunityCards.
  if (dealt && Seats().GetPlayingPlayerCount() >= 2) Seats().communityCardView.SetCards(dealt->community_cards_list);
}

void PokerController::HandleGameOverData(const PGameOverData& gameOverData) {
  GetPlayerActionView().ActivateAutoPlayObjects(false);
  RunGameOver(ProcessGameOver(gameOverData), "PokerController/WaitForAnimationOver");
}

Task<> PokerController::ProcessGameOver(PGameOverData gameOverData) {
  // The state is read when the task runs, not when the message came, because the wait for the deal
  // may lie between.
  if (scene_.gameController.gameModel.game_state == GameState::OVER) {
    CloseRound(gameOverData.game_over_message, gameOverData.player_data_list);
  } else {
    // The table was cleared while this waited for the deal, and has newer records than these.
    scene_.tableController.UpdateActivityLog(Translated(gameOverData.game_over_message));
  }
  // Hands are revealed only if at least two players are still in; a pot won because everyone else
  // folded shows no cards.
  if (Seats().GetPlayingPlayerCount() >= 2) {
    const PokerCardMap& hands = gameOverData.cards_data_list;
    Seats().ShowCardsAtGameOverPoker(hands);
    // An onlooker has no entry in the map and so gets no best hand marked.
    if (const auto mine = hands.find(Seats().GetMyPlayerId()); mine != hands.end()) {
      Seats().communityCardView.ShowBestHands(mine->second);
    }
  }
  co_await PayOut(gameOverData.pot_winner_data, gameOverData.total_pot_amount);
}

void PokerController::SendTurnData(int64_t betAmount, PokerTurnActions turnAction) {
  scene_.gameController.SendPokerTurnData({.raised_amount = betAmount, .player_action = turnAction});
}

void PokerController::SendAutoPlayData(const PlayerAutoActions& autoActions) {
  scene_.gameController.SendPlayerAutoActionsUpdate(autoActions);
}

}  // namespace velmora
