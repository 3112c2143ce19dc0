#pragma once

#include <QObject>

#include <string>

#include "clubs/list/ClubDetailView.h"
#include "common/clubs/ClubModel.h"
#include "platform/link/HttpRecords.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The page on which clubs are searched for and joined, and the questions that come before changing clubs.
class ClubListView : public View {
  Q_OBJECT
  WIDGET(Panel, panel)
  WIDGET(Input, searchInput, ClubModel::kMaxNameLength)
  WIDGET(Button, createClubBtn)
  WIDGET(Rows<ClubDetailView>, clubsObjectList)
  WIDGET(Panel, noClubsPanel)
  WIDGET(PopupPanel, newRequestPopup)
  WIDGET(Label, warningPopupDescription)
  WIDGET(PopupPanel, warningPopupLeader)
  WIDGET(PopupPanel, clubJoinErrorPopup)

 public:
  using View::View;

  void ProcessClubSearchResult(const link::GroupList& groupList);
  /// Takes back the "request sent" of a join that failed.
  void ResetJoinButtons();

  void ShowPendingRequestPopup(const std::string& newClubId) { AskToSwitch(newClubId, "CLUB.SWITCH_REQUEST"); }
  void ShowWarningPopupForMembers(const std::string& newClubId) { AskToSwitch(newClubId, "CLUB.SWITCH_CLUB"); }
  void ShowWarningPopupForLeader() { warningPopupLeader.Show(); }
  void ShowClubJoinErrorPopup() { clubJoinErrorPopup.Show(); }

  Q_INVOKABLE void OnSearchClick();
  Q_INVOKABLE void OnYesClick();

 private:
  void SetCreateButton();
  void AskToSwitch(const std::string& newClubId, const char* questionKey);

  std::string newClubId_;
};

}  // namespace velmora
