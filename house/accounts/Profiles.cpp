/*
 * Answers requests for accounts and saves the changes that players make to their own. The
 * constructor registers the handlers, which receive the caller's account along with the request.
 * Both kinds of lookup pass through `Show`, so what other players may not see is withheld in one
 * place. `Update` writes only under the caller's own id.
 */
#include "house/accounts/Profiles.h"

#include "common/RPCConfig.h"
#include "house/server/Bounds.h"
#include "house/storage/Calendar.h"

namespace velmora::house {
namespace {

constexpr size_t kMaxAvatarUrlBytes = 1024;
constexpr size_t kMaxPushIdBytes = 128;

// Lost hands and the level are worked out here: 50 hands played and 20 won, with no battles, give
// 30 lost and level 4.
UserMetadata MetadataOf(const Account& account) {
  return {.c_chips = account.chips,
          .c_won = account.chipsWon,
          .c_lost = account.chipsLost,
          .h_pot_won = account.highestPot,
          .bc_won = account.battleChipsWon,
          .b_played = account.battlesPlayed,
          .c_c_d = account.chipsDonated,
          .c_c_r = account.chipsReceived,
          .h_played = account.handsPlayed,
          .h_won = account.handsWon,
          .h_lost = account.handsPlayed - account.handsWon,
          .level = account.Level(),
          .is_vip = account.isVip,
          .l_m_id = account.lastMatchId};
}

}  // namespace

// The handlers hold `this`, so the object must stay in place for as long as they can be called.
Profiles::Profiles(Services& services) : services_(services) {
  services.httpOperations.Add<link::GetAccountRequest>(
      [this](const Account& caller, const auto&) { return link::Account{Show(caller, caller)}; });
  services.httpOperations.Add<link::GetUsersRequest>(std::bind_front(&Profiles::LookUp, this));
  services.procedures.Add(RPCConfig::UpdateUserData, this, &Profiles::Update);
}

link::User Profiles::Show(const Account& account, const Account& viewer) const {
  const bool isOwn = account.id == viewer.id;
  UserMetadata metadata = MetadataOf(account);
  if (isOwn) metadata.o_s_id = account.pushId;
  // Friends follow this id as that of a card table, and joining a battle by it would take their bet.
  const Match* match = services_.matches.Find(account.lastMatchId);
  // The owner keeps the id even for a battle, as the way back to it. If the match is not found,
  // the id goes out as it is stored.
  if (!isOwn && match && match->GetVenue() == Venue::Battle) metadata.l_m_id.clear();
  // House players count as online without a connection; anybody else needs one.
  return {.id = account.id,
          .username = account.username,
          .display_name = account.name,
          .avatar_url = account.avatarUrl,
          .lang_tag = "en",
          .metadata = ToJson(metadata),
          .social_id = isOwn ? account.socialId : "",
          .online = account.IsHouse() || services_.connections.Find(account.id),
          .create_time = IsoTime(account.createdAtMs),
          .update_time = IsoTime(account.updatedAtMs)};
}

// Unknown ids and usernames are skipped without an error, so the list can be shorter than the
// request. Ids come first, and repeats are dropped within each kind only: an account asked for by
// both id and username is listed twice.
link::UserList Profiles::LookUp(const Account& caller, const link::GetUsersRequest& request) const {
  link::UserList list;
  const auto add = [&](const std::optional<Account>& account) {
    if (account) list.users.push_back(Show(*account, caller));
  };
  for (const auto& id : Distinct(request.ids)) add(services_.accounts.Find(id));
  for (const auto& username : Distinct(request.usernames)) add(services_.accounts.FindByUsername(username));
  return list;
}

// An empty name or avatar address means no change, so neither can be cleared here. The push id
// differs: once metadata is present, its value replaces the stored one, even when empty. An
// overlong name is cut, while an overlong address or push id refuses the whole update before
// anything is written.
void Profiles::Update(const Account& caller, const UserUpdateData& update) {
  const UserData& data = update.data;
  const std::string name = data.display_name.empty() ? caller.name : CutText(data.display_name, kMaxDisplayNameLength);
  const std::string& avatarUrl = data.avatar_url.empty() ? caller.avatarUrl : data.avatar_url;
  const std::string& pushId = data.metadata ? data.metadata->o_s_id : caller.pushId;
  if (avatarUrl.size() > kMaxAvatarUrlBytes || pushId.size() > kMaxPushIdBytes) throw Refusal("Invalid profile.");
  services_.accounts.SetProfile(caller.id, name, avatarUrl, pushId);
}

}  // namespace velmora::house
