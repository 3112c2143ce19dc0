#pragma once

#include <string>

#include "lobby/leaderboards/LeaderboardController.h"
#include "lobby/leaderboards/LeaderboardItemView.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

class ClubServices;

/// The Menu's leaderboards: four tabs over one list, which is fetched anew at every opening and change of tab.
class LeaderboardView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, leaderboardPanel)
  WIDGET(Button, globalFilterButton)
  WIDGET(Button, friendFilterButton)
  WIDGET(Button, playerBattleFilterButton)
  WIDGET(Button, clubBattleFilterButton)
  /// Which of the four column headers is shown.
  WIDGET(Number, headerPanel)
  WIDGET(Rows<LeaderboardItemView>, recordRowList)
  WIDGET(Widget, loaderObject, kHidden)
  /// Stands in for the rows when there are none.
  WIDGET(Label, notice, kHidden)

 public:
  explicit LeaderboardView(Component& owner) : View(owner) {}

  void SetClubs(const ClubServices& clubs) { clubs_ = &clubs; }
  LeaderboardFilter Filter() const { return leaderboardFilterType_; }

  Q_INVOKABLE void OpenLeaderboardPanel();
  /// "FRIENDS", "GLOBAL" or "PLAYER_BATTLE"; any other text means the clubs' board.
  Q_INVOKABLE void SetFilterType(const QString& type);
  Q_INVOKABLE void CloseLeaderboardPanel();
  Q_INVOKABLE void GetFacebookFriends();

  void SetLeaderboard(const link::LeaderboardRecordList& recordList);
  void ShowNotice(const std::string& text);

 private:
  void Awake() override { SelectTab(LeaderboardFilter::GLOBAL); }
  void SelectTab(LeaderboardFilter filter);
  void AddRow(const link::LeaderboardRecord& record);
  void SetLoader(bool doEnable) { loaderObject.SetVisible(doEnable); }
  void ClearEntries();

  LeaderboardController leaderboardController_{*this, *this};
  LeaderboardFilter leaderboardFilterType_ = LeaderboardFilter::GLOBAL;
  const ClubServices* clubs_ = nullptr;
};

}  // namespace velmora
