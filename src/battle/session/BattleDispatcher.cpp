/*
 * Routes each match message by its opcode: the body is parsed into its type and passed to the
 * seats, the table, the gifts or the chat. TableJoin is the largest case, as its snapshot rebuilds
 * the whole battle: chips and model first, then seats, table, hand, and whichever turn, round end
 * or game end was under way. The dispatcher keeps no state between messages; what lasts goes into
 * the controllers, the app preferences and CustomGameManager.
 */
#include "battle/session/BattleDispatcher.h"

#include "battle/Phrase.h"
#include "battle/seats/BattleSeatController.h"
#include "battle/session/BattleGameController.h"
#include "battle/table/BattleTableController.h"
#include "common/Opcodes.h"
#include "common/table/SeatData.h"
#include "core/config/AppPrefs.h"
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "table/chat/ChatController.h"
#include "table/gifts/GiftController.h"

namespace velmora::Battle {
namespace {

constexpr auto kTag = "BattleGameController";

void HideOverlay() { LoadingManager::Instance().HideLoadingPanel(false); }

}  // namespace

void BattleDispatcher::Announce(std::string_view opcodeName) const {
  Log("[{0}] : ClientMatchOpcodes.{1}", kTag, opcodeName);
}

// The name is logged before parsing, so a body that throws can be traced to its opcode in the log.
template <class Body>
Body BattleDispatcher::Read(std::string_view opcodeName) const {
  Announce(opcodeName);
  return FromJson<Body>(message_.body);
}

void BattleDispatcher::HandleRecievedData() {
  using namespace ClientMatchOpcodes;
  LogWarning("[{0}] : HandleRecievedData", kTag);
  const std::string& matchId = scene_.gameController.gameModel.match_id;
  switch (message_.opcode) {
    case TableJoin:
      LogWarning("[{0}] : ClientMatchOpcodes.TableJoinData. TableInfo : {1}", kTag, message_.body);
      return HandleTableJoinData(FromJson<TableJoinData>(message_.body));
    case PlayerJoined: return seats_.HandlePlayerJoinData(Read<PlayerPresenceData>("PlayerJoined"));
    case PlayerLeft: return seats_.HandlePlayerLeftData(Read<PlayerPresenceData>("PlayerLeft"));
    case GameWaiting:
      seats_.HandleGameWaitingData(Read<GameWaitingData>("GameWaiting"));
      return table_.HandleGameWaitingData();
    case GameReady: {
      const auto ready = Read<GameReadyData>("GameReady");
      seats_.HandleGameReadyData(ready);
      return table_.HandleGameReadyData(ready.round_start_time);
    }
    case GameModeSelection: Announce("GameModeSelection"); return table_.UpdateTableActivity(Phrase("COLLECTING_BETS"));
    case GamePlay:
      seats_.HandlePlayData(Read<TGamePlayData>("GamePlay"));
      // From here on there is a win or a loss for the Menu to report.
      return AppPrefs::SetString(AppPrefs::prefs_last_match_id, matchId);
    case GameOver: return seats_.HandleGameOverData(Read<TGameOverData>("GameOver"));
    case RoundOver: return seats_.HandleRoundOverData(Read<TRoundOverData>("RoundOver"));
    case TippedDealer: return table_.ShowTipSpeechBubble(Read<DealerTipData>("TippedDealer"));
    case GiftSentCallback: {
      // Before the read, so the overlay goes even if the body cannot be parsed.
      HideOverlay();
      const auto response = Read<GiftResponseData>("GiftSentCallback");
      scene_.giftController.HandleGiftSentResponseData(response);
      return CustomGameManager::Instance().SetCurrentChips(response.c_chips);
    }
    case GiftReceived:
      HideOverlay();
      return scene_.giftController.HandleGiftMatchData(Read<std::optional<GiftReceivedData>>("GiftReceived"));
    case ChatMessage:
      HideOverlay();
      return scene_.chatController.HandleReceivedChatMessage(Read<ChatMessageData>("ChatMessage"));
    case Turn: return seats_.HandleTurn(Read<BattleTurnData>("Turn"));
    case MyTurn: return seats_.HandleMyTurn(Read<BattleTurnData>("MyTurn"));
    case LeftCurrentMatch:
      // The confirmation of a leave names the match itself; for MatchTerminate no body is read, so
      // the stored id is used there.
      return BattleTableController::BackToMainMenu(Read<LeftMatchData>("LeftCurrentMatch").match_id);
    case BattleCardsUpdated: return seats_.HandleCardsUpdatedData(Read<BattleCardsUpdatedData>("BattleCardsUpdated"));
    case MatchTerminate: Announce("MatchTerminate"); return BattleTableController::BackToMainMenu(matchId);
    // An opcode not listed is dropped without parsing its body.
    default: return;
  }
}

void BattleDispatcher::HandleTableJoinData(const TableJoinData& snapshot) {
  CustomGameManager::Instance().SetCurrentChips(snapshot.c_chips);
  scene_.gameController.tableDescription = snapshot.table_desc;
  // Stored early, since the game controller sends to the match_id in this model.
  scene_.gameController.gameModel = snapshot.game_model;
  // The seats have to exist before SyncSeatsWithServer can fill them; on a later snapshot they are
  // kept.
  seats_.SetSeats();
  table_.HandleTableJoinData(snapshot);
  seats_.SyncSeatsWithServer(snapshot);
  if (snapshot.table_info.table_type != TableType::POKER) HandleTeenPattiTableJoinData(snapshot);
  table_.ShowPots(snapshot.tp_battle_data.pots);
  table_.ShowTipButton();
  // The overlay stays up until the seats, hand and pots are in place.
  HideOverlay();
  scene_.chatController.PopulateTableChatHistory(snapshot.chat_messages);
}

void BattleDispatcher::HandleTeenPattiTableJoinData(const TableJoinData& snapshot) {
  const SyncTeenPattiBattleGameData& round = snapshot.tp_battle_data;
  // A playing player's hand has been restored with the slots. Laid out again, one of three cards would lock them.
  if (round.my_cards_data && seats_.GetMyPlayerState() != PlayerState::PLAYING) {
    seats_.UpdateMyCards(round.my_cards_data->cards);
  }
  seats_.SetDealer(round.d_id);
  // PLAY and OVER exclude each other; in any other state the hand and the dealer are all that is
  // restored here.
  if (snapshot.game_model.game_state == GameState::PLAY) HandleTPInplayData(round);
  if (snapshot.game_model.game_state == GameState::OVER && round.game_over_data) {
    seats_.HandleGameOverData(*round.game_over_data);
  }
}

void BattleDispatcher::HandleTPInplayData(const SyncTeenPattiBattleGameData& round) {
  // A finished round comes first, and no turn is resumed with it. Otherwise the turn goes by its
  // owner: if we are "a", a turn_user_id of "a" resumes our turn, "b" another player's, and an
  // empty one nothing. A turn that comes without its data is skipped as well.
  if (round.round_over_data) {
    table_.HandleRoundOverData(*round.round_over_data);
    seats_.HandleRoundOverRejoin(*round.round_over_data);
  } else if (round.turn_user_id == seats_.GetMyPlayerId()) {
    if (round.tp_my_turn_data) seats_.HandleMyTurn(*round.tp_my_turn_data);
  } else if (!round.turn_user_id.empty() && round.tp_turn_data) {
    seats_.HandleTurn(*round.tp_turn_data);
  }
}

}  // namespace velmora::Battle
