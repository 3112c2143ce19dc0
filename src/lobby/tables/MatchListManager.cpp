/*
 * Turns the player's choice of table kind into requests to the game server, and the answers into
 * rows of the list. The kind and VIP flag chosen last are kept in two members that each search
 * reads, so a refresh or a search by id stays within them. Answers arrive as events, to which
 * OnEnable subscribes; a readable one goes to the listing view, which fills itself and takes down
 * the overlay.
 */
#include "lobby/tables/MatchListManager.h"

#include "core/FBManager.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "platform/engine/Engine.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

constexpr double kRefetchSeconds = 0.6;

GameMatchHandler& Matches() { return HalvexSessionManager::Instance().gameMatchHandler; }

void ShowOverlay(const std::string& message) {
  LoadingManager::Instance().ShowLoadingPanel(message, LoadingManager::FULL);
}

const char* ContentId(TableType tableType) {
  switch (tableType) {
    case TableType::NORMAL: return "Teenpatti";
    case TableType::VARIATION: return "Variation";
    case TableType::POKER: return "Poker";
    case TableType::POKER_PATTI: return "Velmora";
  }
  // Null tells RecordAnalytics to leave the content id out.
  return nullptr;
}

}  // namespace

void MatchListManager::OnEnable() {
  Listen(Matches().OnGetAvailableMatchesSuccess, &MatchListManager::OnGetAvailableMatchesSuccess);
  Listen(Matches().OnGetAvailableMatchesFailure, [](const ClientErrorEventArgs& args) {
    HandleErrors(args.inError, "OnGetAvailableMatchesFailure", ErrorWording::CapitalsWithCauses);
  });
}

void MatchListManager::Play(TableType table_type, bool is_vip) {
  // Both members are set before any search starts, because SearchTables takes its filter from them
  // and not from arguments.
  selectedTableType_ = table_type;
  selectedVipTable_ = is_vip;
  if (is_vip) {
    matchListingView.SetLobbyTitleText(Localized("MENU", "TABLES.TITLE_VIP"));
    // This highlights the kind and also starts the search, so the VIP branch needs no SearchTables
    // of its own.
    PlayTableType(table_type);
  } else {
    matchListingView.SetLobbyTitle(table_type);
    SearchTables();
  }
  matchListingView.SetBottomPanel(is_vip);
  RecordAnalytics(table_type, is_vip);
}

void MatchListManager::PlayTableType(TableType table_type) {
  matchListingView.HighlightSelectedButton(table_type);
  // The VIP flag is left alone, so changing the kind stays among the VIP or the ordinary tables.
  selectedTableType_ = table_type;
  SearchTables();
}

void MatchListManager::SearchTables() const {
  Matches().GetAvailableMatches({.table_type = selectedTableType_, .vip = selectedVipTable_});
}

void MatchListManager::SearchGameTableById(const std::string& tableId) const {
  ShowOverlay("Searching table..");
  Matches().GetAvailableMatches({selectedTableType_, selectedVipTable_, true, tableId});
}

Task<> MatchListManager::FetchMatchesAgain() const {
  co_await Seconds(kRefetchSeconds);
  ShowOverlay("finding available matches");
  SearchTables();
}

void MatchListManager::JoinMatch(const std::string& matchid, bool showMatchesPanel) const {
  ShowOverlay("Joining match....");
  Matches().JoinMatch(matchid, showMatchesPanel);
}

void MatchListManager::CreateMatch(const std::string& matchId) const {
  ShowOverlay("Joining match....");
  Matches().CreateMatch({matchId});
}

void MatchListManager::OnGetAvailableMatchesSuccess(const AvailableMatchEventArgs& args) {
  constexpr auto kTag = "OnGetAvailableMatchesSuccess";
  Log("[{0}] : JSON response {1}", kTag, args.rpc.payload);
  try {
    auto reply = FromJson<SearchMatchDataRPCReturn>(args.rpc.payload);
    Log("[{0}] : Error code is '{1}'  & message is '{2}'", kTag, reply.error_code, reply.message);
    // This only chooses the log text. The reply goes to the view even without live tables, since
    // it may still hold templates to create one from.
    const bool noneLive = reply.error_code == MatchErrorCodes::MATCH_NOT_FOUND;
    Log("[{0}] : {1}", kTag, noneLive ? "No live matches found." : "Live matches are found.");
    // The reply is moved into the task, which goes on reading it after this handler has returned.
    Run(matchListingView.PopulateMatchInfoView(std::move(reply)));
  } catch (const JsonError&) {
    LogError("[{0}] : Excetpion : {1}", kTag, Error::Current());
    // No list will be filled from an unreadable reply, so the overlay has to be taken down here.
    LoadingManager::Instance().HideLoadingPanel(false);
  }
}

void MatchListManager::RecordAnalytics(TableType tableType, bool isVip) {
  AppEventParameters parameters;
  // VIP goes before the kind: a VIP poker table is recorded as "VIP", an ordinary one as "Poker".
  if (const char* contentId = isVip ? "VIP" : ContentId(tableType)) parameters["fb_content_id"] = contentId;
  parameters["fb_description"] = "Game type user clicked on Main";
  FBManager::Instance().LogAppEvent("gameType", std::nullopt, parameters);
}

}  // namespace velmora
