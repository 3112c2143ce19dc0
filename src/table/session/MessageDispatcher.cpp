/*
 * Routes a message of the current table by its opcode: the body is parsed into the record that the
 * opcode and, for some, the table type call for, and the record goes to the seats, the round flow,
 * the turns, the gifts or the HUD. Answers that state the wallet pass through TakeChips on the
 * way. The dispatcher keeps no state between messages; what lasts is written to gameModel,
 * CustomGameManager and the scene's controllers. Where a handler stores the new game state, it
 * does so before the round flow runs.
 */
#include "table/session/MessageDispatcher.h"

#include "core/config/AppPrefs.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "table/gifts/GiftController.h"
#include "table/hud/TableController.h"
#include "table/rounds/PokerController.h"
#include "table/rounds/TeenPattiController.h"
#include "table/rounds/TurnController.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"
#include "table/session/Snapshot.h"

namespace velmora {
namespace {

constexpr auto kTag = "GameController/HandleRecievedData";

CustomGameManager& Game() { return CustomGameManager::Instance(); }
bool IsPoker() { return Game().GetTableType() == TableType::POKER; }
bool IsPokerPatti() { return Game().GetTableType() == TableType::POKER_PATTI; }
void HideOverlay() { LoadingManager::Instance().HideLoadingPanel(false); }

/// Passes on an answer that states the player's wallet.
template <class Answer>
Answer TakeChips(Answer answer) {
  // Runs before the caller gets the answer back, so the handler it is passed to already finds the
  // new balance. An answer with c_chips of 5000 sets the current chips to 5000 and is then
  // returned with its contents intact.
  Game().SetCurrentChips(answer.c_chips);
  return answer;
}

}  // namespace

// Holds references and copies nothing, so the message must outlive the dispatcher. hud_ is a
// shorter name for the scene's tableController.
MessageDispatcher::MessageDispatcher(const TableScene& scene, TableNavigator& navigator,
                                     const link::MatchState& message)
    : scene_(scene), navigator_(navigator), message_(message), hud_(scene.tableController) {}

// Logging comes before parsing, so a body that fails to parse still leaves its label in the log.
// The label is for the log alone; the template argument decides how the body is read.
template <class Record>
Record MessageDispatcher::Read(std::string_view label, std::string_view tag) const {
  Log("[GameController/{0}] : ClientMatchOpcodes = {1}", tag, label);
  return FromJson<Record>(message_.body);
}

// The action is a generic lambda compiled against both controllers, so a handler called through it
// must exist under the same name in each. Poker Patti tables share the Teen Patti flow.
template <class Action>
void MessageDispatcher::WithRoundFlow(Action action) const {
  if (IsPoker()) {
    action(scene_.pokerController);
  } else {
    action(scene_.teenPattiController);
  }
}

// Cases that need one call are handled in place, those with several steps or a choice by table
// type have a method. No case falls through into the next.
void MessageDispatcher::HandleRecievedData() {
  using namespace ClientMatchOpcodes;
  auto& seats = scene_.seatController;
  auto& teenPatti = scene_.teenPattiController;

  switch (message_.opcode) {
    case TableJoin: return OnTableJoin();
    case PlayerJoined: return seats.HandlePlayerJoinData(Read<PlayerPresenceData>("PlayerJoinedData").player_data_list);
    case PlayerLeft: return seats.HandlePlayerLeftData(Read<SeatUpdateData>("PlayerLeftData"));
    case SitOnSeatCallback: return OnSitOnSeatCallback();
    case SeatUpdate: return seats.HandleSeatUpdateData(Read<SeatUpdateData>("SeatUpdateData"));
    case StandUpCallback: return OnStandUpCallback();
    case UpdateBuyInAmountCallback: return OnBuyInCallback();
    case UpdatedBuyInAmount: return OnUpdatedBuyInAmount();

    case GameWaiting: return OnGameWaiting();
    case GameReady: return OnGameReady();
    case GameModeSelection: return OnGameModeSelection();
    case GamePlay: return OnGamePlay();
    case GameOver: return OnGameOver();

    case SeeCardsCallback: return OnSeeCardsCallback();
    case PlayerCardsSeen: return teenPatti.SetCardsStatus(Read<PlayerData>("PlayerCardsSeenData"));
    // The record is dropped after parsing: the turn itself is shown through Turn and MyTurn, and
    // this acknowledgement just takes the overlay away.
    case TurnPlayedCallback: Read<TeenpattiTurnData>("TurnPlayedCallback"); return HideOverlay();
    case Turn: return OnTurn();
    case MyTurn: return OnMyTurn();
    // Read for the log and the parse alone; no controller is told.
    case UpdatedAutoActions: Read<PlayerAutoActions>("UpdatedAutoActions", "UpdatedAutoActions"); return;
    case SideShowAsked:
      return teenPatti.HandleSideShowRequestData(Read<SideShowRequestedData>("SideShowAsked", "SideShowAsked"));
    case SideShowResult:
      return teenPatti.HandleSideShowResultData(Read<SideShowResultData>("SideShowResult", "SideShowResult"));
    case JokerChanged:
      return teenPatti.HandleJokerUpdateData(Read<std::optional<JokerCardData>>("JokerChanged", "JokerChanged"));
    case CommunityCardsDealt:
      return scene_.pokerController.HandleCommunityCards(
          Read<std::optional<CommunityCardsData>>("CommunityCardsDealt", "CommunityCardsDealt"));

    case TippedDealer: return seats.ReceivedDealerTipMessage(Read<DealerTipData>("TippedDealerData"));
    case GiftSentCallback:
      // The overlay is lifted before the body is read, so it goes away even if the parse fails.
      // The next two cases keep the same order.
      HideOverlay();
      return scene_.giftController.HandleGiftSentResponseData(TakeChips(Read<GiftResponseData>("GiftSentCallback")));
    case GiftReceived:
      HideOverlay();
      return scene_.giftController.HandleGiftMatchData(Read<std::optional<GiftReceivedData>>("GiftReceived"));
    case ChatMessage: HideOverlay(); return hud_.ReceivedTableChatMessage(Read<ChatMessageData>("ChatMessageData"));
    // The opcode and the record have the same name, and the using directive makes both visible, so
    // each is written with its namespace.
    case ClientMatchOpcodes::HighLowResponse:
      return hud_.SetHighLowResponse(TakeChips(Read<velmora::HighLowResponse>("HighLowResponse", "HighLowResponse")));
    case SlotResponse: return hud_.SetSlotResponse(TakeChips(Read<SlotModel>("SlotResponse", "SlotResponse")));
    case SlotJackpotResponse:
      // No TakeChips here, unlike the slot and high-low answers above: the list of jackpots is
      // passed on without touching the wallet.
      return hud_.SetSlotJackpotResponse(Read<JackPotsList>("SlotJackpotResponse", "SlotJackpotResponse"));

    case LeftCurrentMatch: return OnLeftCurrentMatch();
    case MatchTerminate: Log("[{0}] : ClientMatchOpcodes.MatchTerminate", kTag); return navigator_.OnMatchTerminate();
    // An unknown opcode is logged and dropped, and the messages after it are not affected.
    default:
      LogError("[{0}] : Received data from halvex server but didn't match expected OpCodes.", "HandleRecievedData");
  }
}

// Reads the seat controller, so it has to come after the step that changes the player's seat; the
// handlers that use it call it last.
void MessageDispatcher::RecordPlayerState() const {
  Game().AddCurrentMatchPlayerState(scene_.seatController.GetMyPlayerState());
}

// Parses without Read because its log line also prints the table info, which is optional and
// logged as empty text when absent.
void MessageDispatcher::OnTableJoin() {
  const auto snapshot = FromJson<TableJoinData>(message_.body);
  Log("[{0}] : ClientMatchOpcodes.TableJoinData. TableInfo : {1}", kTag,
      snapshot.table_info ? ToString(*snapshot.table_info) : "");
  HandleTableJoinData(scene_, snapshot);
  RecordPlayerState();
}

// The wallet is set during the read, then the overlay and the buy-in popup are cleared, and the
// flow of this table's game seats the player before the state is recorded.
void MessageDispatcher::OnSitOnSeatCallback() {
  const auto answer = TakeChips(Read<MySeatStateCallbackData>("SitOnSeatCallback"));
  HideOverlay();
  hud_.HidePopup(Popup::BUY_IN);
  WithRoundFlow([&](auto& flow) { flow.HandleSitOnSeatCallback(answer); });
  RecordPlayerState();
}

void MessageDispatcher::OnStandUpCallback() {
  const auto answer = TakeChips(Read<MySeatStateCallbackData>("StandUpCallback", "StandUpCallback"));
  hud_.HideUserInfoPanel();
  WithRoundFlow([&](auto& flow) { flow.HandleStandUpCallback(answer); });
  hud_.ShowTipButton();
  RecordPlayerState();
}

// Closes the popup without asking whose purchase it was, since this is the answer to the player's
// own request. OnUpdatedBuyInAmount also hears of other players and has to check.
void MessageDispatcher::OnBuyInCallback() {
  const auto answer = TakeChips(Read<BuyInUpdatedCallback>("UpdateBuyInAmountCallback", "UpdateBuyInAmountCallback"));
  HideOverlay();
  hud_.HidePopup(Popup::BUY_IN);
  WithRoundFlow([&](auto& flow) { flow.HandleBuyInUpdateCallback(answer); });
}

void MessageDispatcher::OnUpdatedBuyInAmount() {
  const auto buyer = Read<PlayerData>("UpdatedBuyInAmountData", "UpdatedBuyInAmount");
  // Somebody else's purchase must not close the popup under the player's finger.
  if (scene_.seatController.IsMe(buyer.player_model.player_id)) hud_.HidePopup(Popup::BUY_IN);
  // Done for whoever bought in, the local player included.
  scene_.seatController.HandleBuyInUpdate(buyer);
}

// Stops the countdown that OnGameReady may have started, as the table is back to waiting.
void MessageDispatcher::OnGameWaiting() {
  const auto waiting = Read<GameWaitingData>("GameWaitingData");
  scene_.gameController.gameModel.game_state = waiting.game_state;
  hud_.StopGameTimer();
  hud_.ShowTipButton();
  hud_.HideUserInfoPanel();
  WithRoundFlow([&](auto& flow) { flow.HandleGameWaitingData(waiting); });
}

void MessageDispatcher::OnGameReady() {
  const auto ready = Read<GameReadyData>("GameReadyData");
  scene_.gameController.gameModel.game_state = ready.game_state;
  hud_.StartGameTimer(ready.start_time);
  hud_.ShowTipButton();
  hud_.HideUserInfoPanel();
  WithRoundFlow([&](auto& flow) { flow.HandleGameReadyData(ready); });
}

void MessageDispatcher::OnGameModeSelection() {
  // Generic because the poker and the other selection records are different types that share
  // game_state. It is called after the read, so a body that fails to parse leaves the panel, timer
  // and state alone.
  const auto begin = [this](const auto& selection) {
    hud_.HideUserInfoPanel();
    // Our estimate of the server's clock may lag, and the countdown would then write over what comes next.
    hud_.tableView.StopTimer();
    scene_.gameController.gameModel.game_state = selection.game_state;
  };
  if (IsPoker()) {
    const auto selection = Read<PGameModeSelectionData>("GameModeSelection", "GameModeSelection");
    begin(selection);
    scene_.pokerController.HandleModeSelectionData(selection);
  } else {
    const auto selection = Read<TGameModeSelectionData>("GameModeSelection", "GameModeSelection");
    begin(selection);
    // The seats get the player list first, so the round flow that runs next works with current
    // players.
    scene_.seatController.AddUpdatePlayerData(selection.player_data_list);
    scene_.teenPattiController.HandleGameModeSelectionData(selection);
  }
  hud_.ShowTipButton();
}

void MessageDispatcher::OnGamePlay() {
  GameModel& model = scene_.gameController.gameModel;
  // Holds what both kinds of round have in common, taken from whichever record was read: the start
  // animation, the HUD's round start, the game state and the pot.
  const auto begin = [&](const auto& play) {
    scene_.seatController.SetRoundStartAnimation(true);
    hud_.OnStartRound();
    model.game_state = play.game_state;
    model.amount_in_pot = play.amount_in_pot;
  };
  if (IsPoker()) {
    const auto play = Read<PGamePlayData>("GamePlayData");
    begin(play);
    scene_.pokerController.HandleGamePlayData(play);
  } else {
    const auto play = Read<TGamePlayData>("GamePlayData");
    begin(play);
    // Taken from the non-poker record alone; at a poker table gameModel.game_mode is left as it
    // was.
    model.game_mode = play.game_mode;
    scene_.teenPattiController.HandleGamePlayData(play);
  }
  // Remembered when play begins, not on joining, so a table where no round was seen to start does
  // not replace the stored id.
  AppPrefs::SetString(AppPrefs::prefs_last_match_id, model.match_id);
  hud_.ShowTipButton();
}

void MessageDispatcher::OnGameOver() {
  // The flow is a parameter so that one lambda serves both controllers. The tip button comes back
  // after the flow has dealt with the result.
  const auto end = [this](auto& flow, const auto& result) {
    hud_.HideUserInfoPanel();
    scene_.gameController.gameModel.game_state = result.game_state;
    flow.HandleGameOverData(result);
    hud_.ShowTipButton();
  };
  if (IsPoker()) return end(scene_.pokerController, Read<PGameOverData>("GameOverData"));
  end(scene_.teenPattiController, Read<TGameOverData>("GameOverData"));
}

// One opcode carries three body shapes, and the table type picks the record. A table that is
// neither Poker nor Poker Patti is read as Teen Patti; OnTurn and OnMyTurn choose in the same way.
void MessageDispatcher::OnSeeCardsCallback() {
  constexpr auto kLabel = "PlayerCardsSeenData";
  if (IsPoker()) return scene_.pokerController.HandleCardData(Read<PokerCardData>(kLabel));
  if (IsPokerPatti()) return scene_.teenPattiController.HandleCardDataPP(Read<SeeCardCallbackDataPP>(kLabel));
  scene_.teenPattiController.HandleCardData(Read<SeeCardCallbackDataTP>(kLabel));
}

void MessageDispatcher::OnTurn() {
  constexpr auto kLabel = "TurnData";
  auto& turns = scene_.turnController;
  if (IsPoker()) return turns.HandlePokerTurnData(Read<PokerTurnData>(kLabel));
  if (IsPokerPatti()) return turns.HandlePokerPattiTurnData(Read<PokerPattiTurnData>(kLabel));
  turns.HandleTeenpattiTurnData(Read<TeenpattiTurnData>(kLabel));
}

void MessageDispatcher::OnMyTurn() {
  constexpr auto kLabel = "MyTurnData";
  auto& turns = scene_.turnController;
  if (IsPoker()) return turns.HandlePokerMyTurnData(Read<PokerMyTurnData>(kLabel));
  if (IsPokerPatti()) return turns.HandlePokerPattiMyTurnData(Read<PokerPattiMyTurnData>(kLabel));
  turns.HandleTeenpattiMyTurnData(Read<TeenpattiMyTurnData>(kLabel));
}

// The body is parsed before processing is turned off, so an unreadable one leaves the table
// running. Processing stops before LeaveMatch, which gets the match id and the lobby choice from
// the server's message, not from gameModel.
void MessageDispatcher::OnLeftCurrentMatch() {
  Log("[{0}] : ClientMatchOpcodes.LeftCurrentMatch", kTag);
  const auto left = FromJson<LeftMatchData>(message_.body);
  Game().SetProcessMatchState(false, "GC/LeaveMatch");
  HalvexSessionManager::Instance().gameMatchHandler.LeaveMatch(left.match_id, left.openLobby);
}

}  // namespace velmora
