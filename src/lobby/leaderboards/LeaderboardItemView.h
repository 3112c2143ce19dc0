#pragma once

#include <string>

#include "lobby/leaderboards/LeaderboardFilter.h"
#include "platform/engine/View.h"
#include "platform/link/Records.h"

namespace velmora {

class ClubServices;

/// One row of a board: a player or a club.
class LeaderboardItemView : public View {
  Q_OBJECT
  Q_PROPERTY(bool isClub MEMBER isClub_ CONSTANT)
  Q_PROPERTY(bool isMine MEMBER isMine_ CONSTANT)
  WIDGET(Label, serialNo)
  WIDGET(Image, profilePic)
  WIDGET(Label, player_name)
  /// For a club, the number of its members.
  WIDGET(Label, club_name)
  WIDGET(Label, player_chips)

 public:
  LeaderboardItemView(Component& owner, LeaderboardFilter filter, const link::LeaderboardRecord& record,
                      const ClubServices* clubs);

  /// Asks for the player's profile.
  Q_INVOKABLE void OnRowClick();

 private:
  void SetPlayer(const std::string& name, const std::string& avatarUrl, const std::string& club, const char* tag);

  std::string ownerId_;
  bool isClub_;
  bool isMine_;
};

}  // namespace velmora
