/*
 * Runs the leaderboard panel. Choosing a tab stores its filter; opening then clears the rows,
 * shows the loader and asks the controller for that board. The controller answers through
 * SetLeaderboard or ShowNotice, and both paths take the loader down. Outcomes are matched against
 * the stored filter, so it has to change together with the selected tab, which is the work of
 * SelectTab.
 */
#include "lobby/leaderboards/LeaderboardView.h"

#include "common/NumberConvertor.h"
#include "common/lobby/LeaderBoardMetaData.h"
#include "core/FBManager.h"
#include "core/session/HalvexSessionManager.h"
#include "lobby/StableSort.h"
#include "platform/engine/Text.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

using enum LeaderboardFilter;

constexpr auto kTag = "LeaderboardView/SetLeaderboard";

// The tab's text is PLAYER_BATTLE, while the enum's name is BATTLE_PLAYER; passing the enum's name
// would select the clubs' board.
LeaderboardFilter FilterOfTab(const QString& tab) {
  if (tab == "FRIENDS") return FRIENDS;
  if (tab == "GLOBAL") return GLOBAL;
  return tab == "PLAYER_BATTLE" ? BATTLE_PLAYER : BATTLE_CLUB;
}

// An unreadable score counts as 0, which keeps the record off the list.
int64_t ScoreOf(const link::LeaderboardRecord& record) { return ParseInteger(record.score).value_or(0); }

}  // namespace

void LeaderboardView::OpenLeaderboardPanel() {
  Log("[{0}] : Fetching leaderboard records. {1}", "LeaderboardView/OpenLeaderboardPanel",
      ToString(leaderboardFilterType_));
  leaderboardPanel.Show();
  ClearEntries();
  SetLoader(true);
  leaderboardController_.GetLeaderBoardData(leaderboardFilterType_);
}

void LeaderboardView::SetFilterType(const QString& type) {
  FBManager::Instance().LogAppEvent(
      "clickMainLeaderboard", std::nullopt,
      {{"fb_content_id", type.toStdString()}, {"fb_description", "User clicked on Leaderboard Tabs"}});
  AudioManager::Instance().OnButtonClick();
  // The tab must change before the panel opens, since opening fetches whichever filter is stored.
  SelectTab(FilterOfTab(type));
  OpenLeaderboardPanel();
}

void LeaderboardView::CloseLeaderboardPanel() {
  AudioManager::Instance().OnButtonClick();
  // The next opening starts on GLOBAL, and a reply still on its way for another tab will be
  // ignored.
  SelectTab(GLOBAL);
  leaderboardPanel.Close();
}

void LeaderboardView::GetFacebookFriends() {
  Log("Get Facebook Friends List");
  HalvexSessionManager::Instance().rpcHandler.GetFriendsList();
}

void LeaderboardView::SetLeaderboard(const link::LeaderboardRecordList& recordList) {
  // Cleared again because two replies for the same tab can arrive, and the second would otherwise
  // add its rows to those of the first.
  ClearEntries();
  auto records = leaderboardFilterType_ == FRIENDS ? recordList.owner_records : recordList.records;
  // Sorts the view's own copy by score, highest first; friends with equal scores keep the order in
  // which they were received.
  if (leaderboardFilterType_ == FRIENDS) StableSort(records, std::greater(), ScoreOf);
  Log("[{0}]: Records Count = {1}", kTag, records.size());

  // Scores of "120", "", "0" and "35" give two rows, numbered 1 and 2: the empty score is logged
  // as an error, and the zero is skipped silently.
  for (const link::LeaderboardRecord& record : records) {
    if (record.score.empty()) {
      LogError("[{0}] : Null Score for user Id : {1}, Name = {2}", kTag, record.owner_id,
               TryFromJson<LeaderBoardMetaData>(record.metadata).value_or(LeaderBoardMetaData{}).player_display_name);
    } else if (ScoreOf(record) >= 1) {
      AddRow(record);
    }
  }

  if (recordRowList.IsEmpty()) {
    Log("[{0}] : No record found for this leaderboard.", kTag);
    ShowNotice(Localized("MENU", "LEADERBOARD.EMPTY"));
  } else {
    Log("[{0}] : Total records for this leaderboard = {1}", kTag, recordRowList.Count());
    SetLoader(false);
  }
}

void LeaderboardView::ShowNotice(const std::string& text) {
  SetLoader(false);
  notice.SetText(text);
  // Rows that are already shown take precedence, so a failure that arrives after a good reply for
  // the same tab does not put a notice over them.
  notice.SetVisible(recordRowList.IsEmpty());
}

void LeaderboardView::SelectTab(LeaderboardFilter filter) {
  leaderboardFilterType_ = filter;
  const std::pair<LeaderboardFilter, Button&> tabs[] = {{GLOBAL, globalFilterButton},
                                                        {FRIENDS, friendFilterButton},
                                                        {BATTLE_PLAYER, playerBattleFilterButton},
                                                        {BATTLE_CLUB, clubBattleFilterButton}};
  // The header's number is the position in tabs, not the enum's value: FRIENDS is 0 in the enum
  // but shows header 1. Reordering tabs would pair boards with the wrong headers.
  for (int header = 0; const auto& [board, button] : tabs) {
    button.SetSelected(board == filter);
    // The selected tab takes no clicks, so pressing it again does not start another fetch.
    button.SetInteractable(board != filter);
    if (board == filter) headerPanel.SetValue(header);
    ++header;
  }
}

void LeaderboardView::AddRow(const link::LeaderboardRecord& record) {
  auto& row = recordRowList.Add(*this, leaderboardFilterType_, record, clubs_);
  // The place in this list, which is not the server's rank among friends or after a skipped record.
  row.serialNo.SetText(std::to_string(recordRowList.Count()));
  row.player_chips.SetText(NumberConvertor::NumberToCoinsFormat(ScoreOf(record)));
  Log("[{0}] : Leaderboard record : UserName : {1},  Rank : {2}, NumSocre : {3}", kTag,
      record.username.empty() ? "no username" : record.username, record.rank, record.submissions);
}

void LeaderboardView::ClearEntries() {
  recordRowList.Clear();
  notice.Hide();
}

}  // namespace velmora
