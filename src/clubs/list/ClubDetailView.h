#pragma once

#include <QObject>

#include "clubs/list/ClubSummaryView.h"

namespace velmora {

class ClubListView;

/// One club of the list, with its join button.
class ClubDetailView : public ClubSummaryView {
  Q_OBJECT
  WIDGET(Button, joinBtn)

 public:
  ClubDetailView(ClubListView& clubListView, const link::Group& clubInfo);

  /// Lets the button show where the player stands with this club.
  void ResetJoinButton();
  Q_INVOKABLE void OnJoinButtonClick();

 private:
  void Awake() override;
  bool CanJoinClub() const;
  void SetJoinButtonInteractState(const char* labelKey, bool interactable);

  ClubListView& clubListView_;
  const link::Group clubInfo_;
};

}  // namespace velmora
