/*
 * Merges account data from the server into the local copy, and adjusts that copy between fetches.
 * A reported balance is assigned outright, while local gains and losses are computed from the
 * value held so far.
 */
#include "core/state/UserModel.h"

#include "common/ChipArithmetic.h"
#include "platform/engine/Log.h"

namespace velmora {
namespace {

void SetUnlessEmpty(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}

}  // namespace

// The metadata comes last because its parse can throw; by then the other fields have been written.
// A caller that needs all or nothing fills a separate model first, as
// `CustomGameManager::SetUserDetails` does.
void UserModel::UpdateUserModel(const link::User& user) {
  Log("[{0}] Fetched user profile Info. ID : {1}, Username : {2}, Fullname : {3}, Avatar_url : {4}, Metadata ; {5} ",
      "UpdateUserModel", user.id, user.username, user.display_name, user.avatar_url, user.metadata);
  SetUnlessEmpty(userData.userid, user.id);
  SetUnlessEmpty(userData.email, user.social_id);
  UpdateName(user.display_name);
  UpdateUsername(user.username);
  UpdateUserAvatarUrl(user.avatar_url);
  // From here to `updated_at` the values are assigned even when empty, so a fetch can clear them.
  userData.timezone = user.timezone;
  userData.location = user.location;
  userData.language = user.lang_tag;
  is_online = user.online;
  created_at = user.create_time;
  updated_at = user.update_time;
  UpdateUserMeatdata(user.metadata);
}

void UserModel::UpdateName(const std::string& name) { SetUnlessEmpty(userData.display_name, name); }

// The address is held twice, in the user data and in the metadata, and both copies have to change
// together.
void UserModel::UpdateUserEmail(const std::string& email) {
  SetUnlessEmpty(userData.email, email);
  if (userData.metadata) SetUnlessEmpty(userData.metadata->email, email);
}

void UserModel::UpdateUsername(const std::string& username) { SetUnlessEmpty(userData.username, username); }

void UserModel::UpdateUserAvatarUrl(const std::string& avatarUrl) { SetUnlessEmpty(userData.avatar_url, avatarUrl); }

void UserModel::UpdateUserMeatdata(const std::string& metadata) {
  // Replaces the whole record rather than merging it, so chips deducted or given locally yield to
  // the fetched balance. The parse finishes before the assignment, and a throw keeps the old
  // record.
  if (!metadata.empty()) userData.metadata = FromJson<UserMetadata>(metadata);
}

void UserModel::UpdateUserMeatdata(const std::optional<UserMetadata>& metadata) {
  if (metadata) userData.metadata = metadata;
}

void UserModel::UpdateUserCurrentChips(int64_t chips) {
  if (userData.metadata) userData.metadata->c_chips = chips;
}

void UserModel::DeductUserCurrentChips(int64_t chips) {
  // A balance of 100 less 150 becomes -50, not 0.
  if (userData.metadata) userData.metadata->c_chips = SubtractChips(userData.metadata->c_chips, chips);
}

void UserModel::GiveUserCurrentChips(int64_t chips) {
  if (userData.metadata) userData.metadata->c_chips = AddChips(userData.metadata->c_chips, chips);
}

void UserModel::UpdateUserClubDonatedChips(int64_t chips) {
  // Adds to a running total; `c_chips` stays as it is.
  if (userData.metadata) userData.metadata->c_c_d = AddChips(userData.metadata->c_c_d, chips);
}

void UserModel::UpdateUserClubReceivedChips(int64_t chips) {
  if (userData.metadata) userData.metadata->c_c_r = AddChips(userData.metadata->c_c_r, chips);
}

void UserModel::UpdatePushwellUserId(const std::string& id) {
  if (userData.metadata) userData.metadata->o_s_id = id;
}

void UserModel::UpdateVIPStatus(bool isVip) {
  if (userData.metadata) userData.metadata->is_vip = isVip;
}

}  // namespace velmora
