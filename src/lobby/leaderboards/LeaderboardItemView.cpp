/*
 * Fills one leaderboard row from a server record. The filter decides which metadata type the
 * record's JSON is parsed as, and so which fields become the name, the picture and the second
 * label. A name that ends up empty is replaced by the record's username.
 */
#include "lobby/leaderboards/LeaderboardItemView.h"

#include "common/lobby/LeaderBoardMetaData.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/ClubServices.h"

namespace velmora {
namespace {

/// Unreadable metadata costs the row its details and nothing more.
template <class MetaData>
MetaData DetailsOf(const link::LeaderboardRecord& record) {
  return TryFromJson<MetaData>(record.metadata).value_or(MetaData{});
}

}  // namespace

// isMine_ is computed from ownerId_, so ownerId_ must stay declared before it in the class:
// members are initialised in the order of their declaration, not of this list.
LeaderboardItemView::LeaderboardItemView(Component& owner, LeaderboardFilter filter,
                                         const link::LeaderboardRecord& record, const ClubServices* clubs)
    : View(owner),
      ownerId_(record.owner_id),
      isClub_(filter == LeaderboardFilter::BATTLE_CLUB),
      isMine_(ownerId_ == CustomGameManager::Instance().UserId()) {
  if (isClub_) {
    const auto club = DetailsOf<LeaderBoardBattleClubMetaData>(record);
    // Without clubs the row gets no picture, but its texts are still filled in.
    if (clubs) profilePic.SetSource(clubs->GetClubAvatar(club.avatar_url));
    player_name.SetText(club.name);
    club_name.SetText(std::to_string(club.count));
  } else if (filter == LeaderboardFilter::BATTLE_PLAYER) {
    const auto player = DetailsOf<LeaderBoardBattlePlayerMetaData>(record);
    SetPlayer(player.name, player.avatar_url, player.club_name, "leaderboard_battle_player");
  } else {
    const auto player = DetailsOf<LeaderBoardMetaData>(record);
    const bool isGlobal = filter == LeaderboardFilter::GLOBAL;
    SetPlayer(player.player_display_name, player.player_avatar_url, player.club_name,
              isGlobal ? "leaderboard_global" : "leaderboard_friend");
    if (isGlobal) Log("club name is = {0}", player.club_name);
  }
  // Comes after all three branches, so that the fallback covers clubs and players alike.
  if (player_name.Text().empty()) player_name.SetText(record.username);
}

void LeaderboardItemView::OnRowClick() {
  // A click on a club's row does nothing, since the request is for a player's details.
  if (!isClub_) HalvexSessionManager::Instance().FetchUserDetailsById({ownerId_});
}

void LeaderboardItemView::SetPlayer(const std::string& name, const std::string& avatarUrl, const std::string& club,
                                    const char* tag) {
  CustomGameManager::Instance().DownloadImage(avatarUrl, profilePic, tag);
  player_name.SetText(name);
  club_name.SetText(club.empty() ? "-" : club);
}

}  // namespace velmora
