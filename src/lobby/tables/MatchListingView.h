#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "common/table/TableProcedures.h"
#include "lobby/tables/MatchInfoView.h"
#include "platform/engine/widgets/Input.h"
#include "platform/engine/widgets/Number.h"
#include "platform/engine/widgets/Rows.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The table list. Its state outlives scenes; each scene that offers it lays MatchListingView.qml under its own popups.
class MatchListingView : public View {
  Q_OBJECT

  WIDGET(FadePanel, availableMatchesPanel)
  WIDGET(Label, lobbyTitle)
  WIDGET(Label, playerCoins)
  WIDGET(Input, searchTableIdInputFiled, 40)
  WIDGET(Rows<MatchInfoView>, availableMatchesObjectList)
  WIDGET(Widget, noTablesNotice, kHidden)
  WIDGET(Widget, vipBottomPanel, kHidden)
  /// The `TableType` on show, which picks the picture and the highlighted button of the VIP bar.
  WIDGET(Number, tableType)

 public:
  using View::View;

  /// A kind that has no title leaves the last one.
  void SetLobbyTitle(TableType type);
  void SetLobbyTitleText(const std::string& title) { lobbyTitle.SetText(title); }
  void SetBottomPanel(bool isVip) { vipBottomPanel.SetVisible(isVip); }
  void HighlightSelectedButton(TableType type);
  void SetPlayerCoins();
  void SetMatchListPanel(bool status) { availableMatchesPanel.SetVisible(status); }
  void ClearAvailableMatches() { availableMatchesObjectList.Clear(); }
  /// Opens the panel and fills it row by row. A reply that comes meanwhile is dropped.
  Task<> PopulateMatchInfoView(SearchMatchDataRPCReturn searchedMatchData);

  Q_INVOKABLE void SearchGameTableByIdBtnClick();
  Q_INVOKABLE void RefreshTablesBtnClick();
  /// No button is bound to it: the level is not sent, so each would only repeat the refresh.
  Q_INVOKABLE void PlayTableLevelBtnClick(int t_index);
  Q_INVOKABLE void PlayVipTableTypeBtnClick(int table_type);
  Q_INVOKABLE void OnBackBtnClick() { availableMatchesPanel.Close(); }

 private:
  /// Stops at the first entry without a usable label.
  Task<> AddRows(std::vector<MatchModel> matches, bool doCreateMatch);

  bool UpdatingView = false;
};

}  // namespace velmora
