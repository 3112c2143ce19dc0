/*
 * Passes the dispatcher's messages on to the views and the player's wishes on to the game
 * controller. It keeps the table's info and description from the last snapshot for others to read.
 * A snapshot sets the whole display for the current phase, and the timer and round calls then move
 * it on. Fetched profiles come back through the listeners of OnEnable, where two flags decide
 * whether the player's own is still wanted.
 */
#include "table/hud/TableController.h"

#include <utility>

#include "core/navigation/LoadingManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"
#include "startup/localization/Translated.h"
#include "table/LobbyRequests.h"
#include "table/chat/ChatController.h"
#include "table/controls/BuyInView.h"
#include "table/minigames/MiniGamesView.h"
#include "table/profile/UserInfoView.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"

namespace velmora {
namespace {

constexpr double kTickerLineSeconds = 0.5;
constexpr double kToastSeconds = 5;

/// Dims the table until the server has answered.
void AwaitAnswer() { LoadingManager::Instance().ShowLoadingPanel({}, LoadingManager::LIGHT); }

}  // namespace

void TableController::Awake() {
  // Both panels belong to other views of the scene, so popupView has to be given them under their
  // popup names.
  popupView.Attach(Popup::BUY_IN, scene_.buyinView.panel);
  popupView.Attach(Popup::USER_INFO, scene_.userInfoView.panel);
}

void TableController::OnEnable() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnMyProfileFetchSuccess, [](const UserProfileFetchSuccessEventArgs& profile) {
    CustomGameManager::Instance().SetUserDetails(profile.self);
    Log("[{0}] User Profile Fetched", "TableControllerController/OnMyProfileFetchSuccess");
  });
  Listen(session.OnMyProfileFetchFailure, [](const UserProfileFetchFailureEventArgs& failure) {
    HandleErrors(failure.error, "TableController/OnMyProfileFetchFailure", ErrorWording::CapitalsWithCauses);
  });
  // Answers for the local player and for a tapped one both arrive here, and the id tells them
  // apart. An answer for somebody else leaves the flags alone, so it is shown even while the own
  // profile is withdrawn.
  Listen(session.OnUserDetailsFetchSuccess, [this](const UserDetailsFetchEventArgs& found) {
    if (found.users.users.empty()) return;
    const link::User& user = found.users.users.front();
    const bool isOwn = user.id == CustomGameManager::Instance().UserId();
    // From here on HideUserInfoPanel has nothing left to withdraw and just hides the panel.
    if (isOwn) ownProfileDue_ = false;
    // It would cover the next phase of the hand, and the player's own turn with it.
    if (isOwn && std::exchange(ownProfileWithdrawn_, false)) return LoadingManager::Instance().HideLoadingPanel(false);
    ShowUserInfoPanel(user);
  });
  Listen(session.OnUserDetailsFetchFailure, [this](const ClientErrorEventArgs& failure) {
    // The failure is not matched to a request, so both flags are dropped and the next own profile
    // starts afresh.
    ownProfileDue_ = ownProfileWithdrawn_ = false;
    HandleErrors(failure.inError, "OnUserDetailsFetchFailure", ErrorWording::CapitalsWithCauses);
  });
}

void TableController::HandleTableJoinData(const TableJoinData& snapshot) {
  constexpr auto kTag = "TableController/HandleTableJoinData";
  Log("[{0}] Handling tableJoinData Here.", kTag);
  for (const auto& [id, player] : snapshot.seat_update_data.player_data_list) {
    Log("[{0}] User_id : {1}, User_name : {2}", kTag, id, player.player_model.player_display_name);
  }

  if (snapshot.table_info) {
    // Stored before UpdatePot below, because the view reads boot_amount back through GetTableInfo
    // to scale the pile. A snapshot without table info leaves the previous one in force.
    tableInfo_ = *snapshot.table_info;
    tableView.SetTableView(tableInfo_);
  } else {
    LogError("[{0}] TableInfo is null", kTag);
  }
  if (snapshot.table_descriptions) {
    tableDescription_ = *snapshot.table_descriptions;
  } else {
    LogError("[{0}] TableDescription is null", kTag);
  }

  const GameModel& round = snapshot.game_model;
  const bool hasPot = round.game_state == GameState::INPLAY || round.game_state == GameState::OVER;
  // Has to precede the phase texts: stopping the timer also hides the info panel, and a waiting
  // text set earlier would vanish with it.
  tableView.StopTimer();
  tableView.ShowMainPot(hasPot);
  // Reached for a round in play or just over, so one who joins in mid-hand sees the chips already
  // bet.
  if (hasPot) UpdatePot(round.amount_in_pot);
  if (round.game_state == GameState::WAITING) UpdateInfoPanel(Localized("GAME", "TABLE.WAITING"));
  if (round.game_state == GameState::READY) StartGameTimer(round.start_time);
}

void TableController::StartGameTimer(int64_t startTime) {
  Log("[{0}] : Star time = {1}", "TableController/StartGameTimer", startTime);
  tableView.StartTimer(startTime);
  tableView.ShowMainPot(false);
}

void TableController::StopGameTimer() {
  Log("[{0}] : StopGameTimer Called", "TableController/StopGameTimer");
  tableView.StopTimer();
  tableView.ShowMainPot(false);
  // Stopping the timer has hidden the info text, so the waiting text must be put up again if the
  // game is back to waiting.
  if (scene_.gameController.gameModel.game_state == GameState::WAITING) {
    UpdateInfoPanel(Localized("GAME", "TABLE.WAITING"));
  }
}

void TableController::OnStartRound() {
  Log("[{0}] : Start Round", "TableController/OnStartRoundSuccess");
  UpdateActivityLog(Translated("Game starting now"));
  tableView.StopTimer();
  tableView.ShowMainPot(true);
  // Clears the amount of the last round; with 0 in the pot the pile has height 0 as well.
  UpdatePot(0);
}

// Relies on the order of PlayerState: whatever is declared after SITTING counts as dealt in. A new
// enumerator must be placed with this in mind.
void TableController::ShowTipButton() { tableView.ShowTipButton(GetMyPlayerState() > PlayerState::SITTING); }

void TableController::ReceivedTableChatMessage(const ChatMessageData& message) {
  scene_.chatController.HandleReceivedChatMessage(message);
}

void TableController::SetHighLowResponse(const HighLowResponse& response) {
  scene_.miniGames.highLowController.OnHighLowRequestSuccess(response);
}

void TableController::SetSlotResponse(const SlotModel& response) {
  scene_.miniGames.slotController.OnSlotResponse(response);
}

void TableController::SetSlotJackpotResponse(const JackPotsList& jackpots) {
  scene_.miniGames.slotController.OnSlotJackPotResponse(jackpots);
}

void TableController::ShowToastNotification(const std::string& text) {
  // Runs on its own, so the caller does not wait the 5 seconds until the toast is hidden.
  Run(tableView.ShowToastNotification(text, true, kToastSeconds));
}

void TableController::DisplayNotificationPanel(const InviteFriendToGameNotification& invitation) {
  scene_.lobby.DisplayNotificationPanel.Raise(invitation);
}

void TableController::UpdateActivityLog(const std::string& line) {
  tableView.UpdateActivityLog(line, kTickerLineSeconds);
}

void TableController::ShowNewPlayerInfo(const std::string& name) {
  UpdateActivityLog(Translated("{0} has joined the table.", name));
}

void TableController::ShowPlayerLeftInfo(const std::string& name) {
  UpdateActivityLog(Translated("{0} has left the table.", name));
}

void TableController::ShowBuyInPanel(int32_t selectedSeatNo, BuyInType type) {
  // Any other type is ignored and opens nothing. The buy-in button passes -1 as the seat, since it
  // names none.
  if (type == BuyInType::ON_SIT_ON_SEAT || type == BuyInType::ON_BUY_IN_CLICK) {
    scene_.buyinView.SetupBuyIn(type, selectedSeatNo, tableInfo_);
  }
}

void TableController::OpenTableInfoPanel() {
  // Before the first snapshot there is no table to describe, so the details are left unfilled, but
  // the popup opens all the same.
  if (tableInfo_.max_players > 0) popupView.tableInfoView.SetTableInfo(tableInfo_, tableDescription_, GetGameMode());
  ShowPopup(Popup::TABLE_INFO);
}

void TableController::SetupUserInfoPanel(const std::string& name, const std::string& userName,
                                         const std::string& picture) {
  scene_.userInfoView.SetUserProfileDetails(name, userName, picture);
  // No request is sent here. The overlay stays until the details the caller asks for arrive and
  // the other ShowUserInfoPanel takes it down.
  AwaitAnswer();
}

void TableController::ShowUserInfoPanel() {
  // The hands played at this table are counted by the server alone, so the own record is fetched like anybody's.
  ownProfileDue_ = true;
  // A new sit-down cancels an earlier withdrawal; otherwise the answer to this request would be
  // thrown away as late.
  ownProfileWithdrawn_ = false;
  AwaitAnswer();
  HalvexSessionManager::Instance().FetchUserDetailsById({CustomGameManager::Instance().UserId()});
}

void TableController::HideUserInfoPanel() {
  // Withdraws a profile that is still on its way. Sitting down sets due; hiding before the answer
  // turns due into withdrawn; the answer then clears withdrawn and lifts the overlay without a
  // popup. If the answer came first, due is already false and withdrawn stays as it was.
  if (std::exchange(ownProfileDue_, false)) ownProfileWithdrawn_ = true;
  scene_.userInfoView.HideUserInfoPanel();
}

void TableController::ShowUserInfoPanel(const link::User& user) {
  // An account may have no metadata at all, and an empty string is not valid JSON, so it gets the
  // defaults instead of being parsed.
  const auto metadata = user.metadata.empty() ? UserMetadata() : FromJson<UserMetadata>(user.metadata);
  scene_.userInfoView.SetUserProfileDetails(user.id, user.display_name, user.username, user.avatar_url);
  scene_.userInfoView.SetUserMetaDetails(metadata);
  scene_.userInfoView.ShowUserInfoPanel();
  // The overlay goes last, when the panel is already filled and open.
  LoadingManager::Instance().HideLoadingPanel(false);
}

GameMode TableController::GetGameMode() const { return scene_.gameController.gameModel.game_mode; }

PlayerState TableController::GetMyPlayerState() const { return scene_.seatController.GetMyPlayerState(); }

// The overlay comes first, so that a request which fails at once can put its error there and take it down.

void TableController::DoBuyIn(const SitOnSeatModel& request) {
  AwaitAnswer();
  scene_.gameController.SendSitOnSeat(request);
}

void TableController::DoReBuyIn(const BuyInModel& request) {
  AwaitAnswer();
  scene_.gameController.SendUpdateBuyInAmount(request);
}

void TableController::SendStandUpRequest() {
  // The request goes out before the options close; no overlay is shown for it, unlike for a
  // buy-in.
  scene_.gameController.SendStandUp();
  HidePopup(Popup::OPTIONS);
}

void TableController::SendDealerTipMessage() { scene_.gameController.SendDealerTipMessage(); }

void TableController::SendTableChatMessage(const ChatMessageData& message) {
  scene_.gameController.SendChatMessage(message);
}

void TableController::SwitchTable() { scene_.gameController.SwitchTable(); }

void TableController::ExitTable() {
  const auto& game = CustomGameManager::Instance();
  LoadingManager::Instance().ShowLoadingPanel("Loading Lobby..", LoadingManager::FULL);
  // The last argument tells whether this is the player's only match: one id in the list gives
  // true, two give false.
  scene_.gameController.LeaveThisMatch(game.currentMatchId, game.matchIdsList.size() < 2);
}

}  // namespace velmora
