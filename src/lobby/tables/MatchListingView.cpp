/*
 * Shows the tables of a reply one row at a time, live ones first and then the templates, and
 * forwards the buttons of the panel to MatchListManager. Filling is a coroutine that pauses
 * between rows, so other clicks and replies can come in halfway. UpdatingView marks that time: it
 * turns away a second fill and the buttons that would ask for a new list.
 */
#include "lobby/tables/MatchListingView.h"

#include <QScopeGuard>

#include "common/NumberConvertor.h"
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/tables/MatchListManager.h"
#include "platform/engine/Engine.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

constexpr auto kTag = "PopulateMatchInfoView";
constexpr double kRowSeconds = 0.05;

/// An unreadable label is an empty one.
MatchLabelModel LabelOf(const MatchModel& match) {
  // The default label has an empty s_match_id, which is what makes AddRows stop.
  return TryFromJson<MatchLabelModel>(match.label).value_or(MatchLabelModel());
}

}  // namespace

void MatchListingView::SetLobbyTitle(TableType type) {
  // The range test relies on NORMAL being the lowest and POKER_PATTI the highest of the titled
  // kinds.
  if (type < TableType::NORMAL || type > TableType::POKER_PATTI) return;
  SetLobbyTitleText(Localized("MENU", "TABLES.TITLE_" + ToString(type)));
  tableType.SetValue(static_cast<int>(type));
}

void MatchListingView::HighlightSelectedButton(TableType type) {
  Log("[{0}] : level : {1}", "HighlightSelectedButton", type);
  tableType.SetValue(static_cast<int>(type));
}

void MatchListingView::SetPlayerCoins() {
  playerCoins.SetText(NumberConvertor::NumberToCoinsFormat(CustomGameManager::Instance().CurrentChips()));
}

Task<> MatchListingView::PopulateMatchInfoView(SearchMatchDataRPCReturn searchedMatchData) {
  if (UpdatingView) {
    // The request behind the dropped reply may have put up an overlay, so it is hidden here too.
    LoadingManager::Instance().HideLoadingPanel(false);
    co_return;
  }
  UpdatingView = true;
  // The guard clears the flag on every way out, also when an exception ends the task or it is
  // destroyed while waiting; a flag left set would block all later fills.
  const auto done = qScopeGuard([this] { UpdatingView = false; });
  Log("[{0}] : Listing all availbale matches", kTag);
  ClearAvailableMatches();
  noTablesNotice.Hide();
  SetPlayerCoins();
  SetMatchListPanel(true);
  co_await Seconds(kRowSeconds);

  if (searchedMatchData.live_matches.empty()) {
    Log("[{0}] : No live matches found.", kTag);
  } else if (const MatchLabelModel first = LabelOf(searchedMatchData.live_matches.front()); first.vip) {
    HighlightSelectedButton(first.table_type);
  }
  co_await AddRows(searchedMatchData.live_matches, false);

  if (searchedMatchData.dummy_matches.empty()) Log("[{0}] : No dummy matches found.", kTag);
  co_await AddRows(searchedMatchData.dummy_matches, true);

  // Judged by the rows added, not by the reply, since entries may have been skipped.
  noTablesNotice.SetVisible(availableMatchesObjectList.IsEmpty());
  LoadingManager::Instance().HideLoadingPanel(false);
}

Task<> MatchListingView::AddRows(std::vector<MatchModel> matches, bool doCreateMatch) {
  for (const MatchModel& match : matches) {
    // Tables whose id is in this list are passed over, and the rest still get their rows.
    if (CustomGameManager::Instance().matchIdsList.contains(match.match_id)) continue;
    const MatchLabelModel label = LabelOf(match);
    if (label.s_match_id.empty()) {
      Log("[{0}] : {1}", kTag, doCreateMatch ? "No dummy match found." : "No live matches found.");
      co_return;
    }
    MatchInfoView& row = availableMatchesObjectList.Add(*this);
    row.PopulateView(label, match.match_id, doCreateMatch);
    // The count includes the row just added and runs on from live tables to templates: after three
    // live rows the first template is the fourth, and gets the colour.
    row.ChangeBGColor(availableMatchesObjectList.Count() % 2 == 0);
    co_await Seconds(kRowSeconds);
  }
}

void MatchListingView::SearchGameTableByIdBtnClick() {
  AudioManager::Instance().OnButtonClick();
  if (searchTableIdInputFiled.Text().empty()) {
    Log("[{0}] : Error : TableId can't be empty.", "SearchGameTableByIdBtnClick");
    return;
  }
  MatchListManager::Instance().SearchGameTableById(searchTableIdInputFiled.Text());
}

void MatchListingView::RefreshTablesBtnClick() {
  if (!UpdatingView) MatchListManager::Instance().SearchTables();
}

void MatchListingView::PlayTableLevelBtnClick(int /*t_index*/) {
  if (UpdatingView) return;
  AudioManager::Instance().OnButtonClick();
  MatchListManager::Instance().PlayTableLevel();
  LoadingManager::Instance().ShowLoadingPanel("", LoadingManager::LIGHT_DARK);
}

void MatchListingView::PlayVipTableTypeBtnClick(int table_type) {
  // Play changes the highlight at once, but a reply that arrives during a fill is dropped, so the
  // bar would no longer match the rows.
  if (UpdatingView) return;
  AudioManager::Instance().OnButtonClick();
  MatchListManager::Instance().Play(static_cast<TableType>(table_type), true);
  LoadingManager::Instance().ShowLoadingPanel("", LoadingManager::LIGHT_DARK);
}

}  // namespace velmora
