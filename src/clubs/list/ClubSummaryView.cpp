/*
 * Writes a club's data into the labels and then fetches its battle rank, which arrives later.
 * Fields of the group itself are shown directly, while those from its metadata depend on whether
 * the JSON can be parsed.
 */
#include "clubs/list/ClubSummaryView.h"

#include "clubs/service/ClubManager.h"
#include "common/NumberConvertor.h"
#include "common/clubs/ClubModel.h"
#include "core/session/HalvexSessionManager.h"
#include "startup/localization/LocalizationManager.h"
#include "startup/localization/Translated.h"

namespace velmora {
namespace {

constexpr auto kUnknown = "-";

std::string CountryName(int32_t country) {
  // The index comes from stored metadata and may lie outside the list: -1 or the list's own length
  // gives "-".
  if (country < 0 || country >= std::ssize(ClubModel::countryList)) return kUnknown;
  return Translated(ClubModel::countryList[country]);
}

}  // namespace

void ClubSummaryView::SetClubDetails(const link::Group& club) {
  clubAvatar.SetSource(ClubManager::Instance().GetClubAvatar(club.avatar_url));
  clubName.SetText(club.name);
  clubDescription.SetText(club.description);
  clubMembersCount.SetText(fmt::format("{}/{}", club.edge_count, club.max_count));
  clubType.SetText(Localized("MENU", club.open ? "CLUB.OPEN" : "CLUB.CLOSED"));
  clubType.SetTone(club.open ? "good" : "bad");

  const auto metadata = TryFromJson<ClubMetadata>(club.metadata);
  clubCountry.SetText(metadata ? CountryName(metadata->country) : kUnknown);
  minimumLevel.SetText(metadata ? std::to_string(metadata->min_player_level) : kUnknown);
  handsWon.SetText(metadata ? std::to_string(metadata->min_hands_won) : kUnknown);
  battleChips.SetText(metadata ? NumberConvertor::NumberToCoinsFormat(metadata->bc_won) : kUnknown);
  // Stands until the answer comes, and stays if there is none; it also clears the rank of a club
  // shown before.
  battleRank.SetText(kUnknown);
  // Set before the task starts, because ShowBattleRank compares its own id with this one.
  shownClubId_ = club.id;
  Run(ShowBattleRank(club.id));
}

// The id is taken by value: the coroutine goes on after the caller's reference may have ended.
Task<> ClubSummaryView::ShowBattleRank(std::string clubId) {
  const auto rank = co_await HalvexSessionManager::Instance().rpcHandler.GetClubBattleRank(clubId);
  // The own club's page may show another club by now.
  if (rank && clubId == shownClubId_) battleRank.SetText(*rank);
}

}  // namespace velmora
