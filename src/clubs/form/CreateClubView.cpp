/*
 * Fills the club form, checks it and hands the result to the club service. ResetAllValues or
 * SetupForEdit prepares the fields; OnDoneClick then only chooses which popup to open, and the two
 * confirm handlers do the sending. GetClubInfoData is the one place where the widgets become a
 * ClubInfoModel, and both the check and the sending go through it. The crest is the exception: it
 * is read from the service, not from a widget.
 */
#include "clubs/form/CreateClubView.h"

#include <algorithm>

#include "clubs/service/ClubManager.h"
#include "common/NumberConvertor.h"
#include "core/config/RemoteConfig.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"
#include "startup/localization/Translated.h"

namespace velmora {
namespace {

std::string Price() { return NumberConvertor::NumberToCoinsFormat(RemoteConfig::Game().ClubCreateCost); }

// An empty field counts as "no demand" and gives whenEmpty. Text that is no number, a negative
// one, or one too big for Integer gives nullopt: 3000000000 as the minimum level is refused, since
// int32_t ends at 2147483647.
template <class Integer>
std::optional<Integer> ReadMinimum(const Input& field, Integer whenEmpty) {
  if (field.Text().empty()) return whenEmpty;
  const auto value = ParseInteger(field.Text());
  if (!value || *value < 0 || !std::in_range<Integer>(*value)) return std::nullopt;
  return static_cast<Integer>(*value);
}

}  // namespace

QStringList CreateClubView::CountryOptions() {
  QStringList options;
  // A club stores its country as the position in countryList, and ClubSummaryView looks it up the
  // same way. Moving an entry would therefore change the country of existing clubs.
  for (const char* country : ClubModel::countryList) options << QString::fromStdString(Translated(country));
  return options;
}

QStringList CreateClubView::TypeOptions() {
  // The order must match TypeOption: kOpen is 0 and kClosed is 1, and both are compared with the
  // index of the choice.
  return {QString::fromStdString(Localized("MENU", "CLUB.OPEN")),
          QString::fromStdString(Localized("MENU", "CLUB.CLOSED"))};
}

QStringList CreateClubView::LimitOptions() {
  QStringList options;
  for (const int32_t limit : ClubModel::membersCountDictionary) options << QString::number(limit);
  return options;
}

void CreateClubView::ResetAllValues() {
  clubName.SetText("");
  clubDescription.SetText("");
  avatarSelection.SetAvatarImage();
  doneBtn.SetText(Localized("MENU", "CLUB.CREATE_CLUB_BUTTON") + Price());
}

void CreateClubView::SetupForEdit() {
  ClubManager& clubs = ClubManager::Instance();
  if (!clubs.myClub) return;
  const link::Group& club = clubs.myClub->group;
  // Metadata that cannot be parsed is replaced by a default ClubMetadata, so the form still opens.
  const ClubMetadata metadata = TryFromJson<ClubMetadata>(club.metadata).value_or(ClubMetadata());
  const auto& limits = ClubModel::membersCountDictionary;

  // Drops a crest that was picked in an edit that was given up.
  clubs.SetClubAvatarUrl(club.avatar_url);
  avatarSelection.SetAvatarImage();
  clubName.SetText(club.name);
  clubDescription.SetText(club.description);
  minPlayerlevel.SetText(std::to_string(metadata.min_player_level));
  minHandWon.SetText(std::to_string(metadata.min_hands_won));
  clubCountry.Select(metadata.country);
  clubType.Select(club.open ? kOpen : kClosed);
  // The choice works with positions, not sizes: if max_count equals the third limit, the
  // subtraction gives 2.
  membersLimit.Select(static_cast<int>(std::ranges::find(limits, club.max_count) - limits.begin()));
  doneBtn.SetText(Localized("MENU", "CLUB.EDIT_BUTTON"));
}

void CreateClubView::CheckForVipStatus() const {
  // Raised with false for VIP players as well, so that a listener can also learn that no offer is
  // needed.
  OnVipOfferNeeded.Raise(!CustomGameManager::Instance().Metadata().is_vip);
}

// The order of the tests matters: the name and the numbers are checked before either confirmation,
// so neither opens over a form that GetClubInfoData refuses.
void CreateClubView::OnDoneClick() {
  if (clubName.Text().empty()) {
    LogError("Club name is empty");
    requiredFieldPanel.Show();
  } else if (!GetClubInfoData()) {
    LogError("[{0}] : The entry rule is out of range.", "CreateClubView/OnDoneClick");
    outOfRangePanel.Show();
  } else if (ClubManager::Instance().HasJoinedClub()) {
    editConfirmationPanel.Show();
  } else {
    createConfirmationLabel.SetText(Localized("MENU", "CLUB.CREATE_CLUB_CONFIRMATION") + Price() + " ?");
    createConfirmationPanel.Show();
  }
}

void CreateClubView::OnCreateClubConfirmClick() {
  Log("[{0}] : Created Club", "CreateClubView/OnCreateClubConfirmClick");
  // The form is read again here, so the club gets the values present at the confirmation. If they
  // no longer pass, nothing is sent and the popup just closes.
  if (const auto clubInfo = GetClubInfoData()) ClubManager::Instance().CreateClub(*clubInfo);
  createConfirmationPanel.Hide();
}

void CreateClubView::EditClubConfirmationClick() {
  Log("[{0}] : Updated club", "CreateClubView/EditClubConfirmationClick");
  ClubManager& clubs = ClubManager::Instance();
  // Without an id the call would found a new club, at its price.
  if (auto clubInfo = GetClubInfoData(); clubInfo && clubs.myClub) {
    clubInfo->id = clubs.myClub->group.id;
    clubs.UpdateClubInfo(*clubInfo);
  }
  editConfirmationPanel.Hide();
}

std::optional<ClubInfoModel> CreateClubView::GetClubInfoData() const {
  const auto level = ReadMinimum<int32_t>(minPlayerlevel, 1);
  const auto hands = ReadMinimum<int64_t>(minHandWon, 0);
  if (!level || !hands) return std::nullopt;
  // The name goes out in capitals because ClubListView capitalises the search text before it looks
  // for a club.
  return ClubInfoModel{
      .name = ToUpper(clubName.Text()),
      .description = clubDescription.Text(),
      .lang_tag = "en",
      .open = clubType.Index() == kOpen,
      .avatar_url = ClubManager::Instance().currentClubAvatarUrl,
      .max_count = ClubModel::membersCountDictionary.at(membersLimit.Index()),
      .metadata = {.min_player_level = *level, .min_hands_won = *hands, .country = clubCountry.Index()}};
}

}  // namespace velmora
