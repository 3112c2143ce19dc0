#pragma once

#include <QObject>

#include <string>

#include "common/clubs/ClubInfoModel.h"
#include "platform/engine/View.h"
#include "platform/link/Records.h"

namespace velmora {

/// What is shown of any club, in the list and on the player's own club's page.
class ClubSummaryView : public View {
  Q_OBJECT
  WIDGET(Image, clubAvatar)
  WIDGET(Label, clubName)
  WIDGET(Label, clubDescription)
  WIDGET(Label, clubCountry)
  WIDGET(Label, clubType)
  WIDGET(Label, clubMembersCount)
  WIDGET(Label, minimumLevel)
  WIDGET(Label, handsWon)
  WIDGET(Label, battleRank)
  WIDGET(Label, battleChips)

 public:
  using View::View;

 protected:
  /// What cannot be read is shown as "-".
  void SetClubDetails(const link::Group& club);

 private:
  Task<> ShowBattleRank(std::string clubId);

  std::string shownClubId_;
};

}  // namespace velmora
