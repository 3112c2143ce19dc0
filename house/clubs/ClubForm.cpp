/*
 * Founds and edits clubs through a single remote call: a form without an id founds a club, one
 * with an id edits that club. Both paths share the trimmed name, the validity check and the final
 * store, which refuses a name in use. Founding takes the price and seats the founder as leader in
 * one transaction, while editing demands officer rank and may admit or drop waiting players. A
 * refusal thrown on either path is turned into an ordinary response.
 */
#include "house/clubs/ClubForm.h"

#include "common/RPCConfig.h"
#include "common/clubs/ClubModel.h"
#include "common/clubs/GroupErrors.h"
#include "house/Prices.h"
#include "house/server/Bounds.h"
#include "house/storage/Unique.h"

namespace velmora::house {
namespace {

/// Of an avatar id and of a language tag.
constexpr int kMaxTagLength = 20;

bool IsValid(const Club& club) {
  using namespace ClubModel;
  const ClubMetadata& rules = club.metadata;
  return !club.name.empty() && Fits(club.name, kMaxNameLength) && Fits(club.description, kMaxDescriptionLength) &&
         Fits(club.avatar_url, kMaxTagLength) && Fits(club.lang_tag, kMaxTagLength) &&
         std::ranges::count(membersCountDictionary, club.max_count) > 0 && rules.min_player_level >= 0 &&
         rules.min_hands_won >= 0 && rules.country >= 0 && rules.country < std::ssize(countryList);
}

}  // namespace

ClubForm::ClubForm(Services& services) : services_(services), clubs_(services.clubs) {
  services.procedures.Add(RPCConfig::CreateClub, this, &ClubForm::Submit);
}

CreateClubResponse ClubForm::Submit(const Account& caller, const Club& form) {
  const auto refuse = [&](MatchErrorCodes code, const char* message) {
    return CreateClubResponse{.c_chips = caller.chips, .error_code = code, .message = message};
  };
  // Read from the form, because the copy is given an id before the response reports whether the
  // club is new.
  const bool isNew = form.id.empty();
  Club club = form;
  club.name = Trim(form.name);
  try {
    if (!IsValid(club)) throw Refusal("Invalid club details.");
    if (isNew) {
      club.id = NewId();
      if (!Found(caller, club)) return refuse(MatchErrorCodes::INSUFFICIENT_COINS, "Not enough chips.");
    } else {
      Edit(caller, club);
    }
  } catch (const Refusal& refusal) {
    // The one code for which the client's form shows a popup.
    return refuse(MatchErrorCodes::SERVER_ERROR, refusal.what());
  }
  return {clubs_.Get(club.id), isNew, services_.ledger.Wallet(caller.id)};
}

bool ClubForm::Found(const Account& caller, const Club& club) {
  // Only membership stands in the way. A request waiting at another club is replaced by the new
  // place.
  if (clubs_.ClubOf(caller.id)) throw AlreadyInAClub();
  bool isPaid = false;
  services_.database.Atomically([&] {
    isPaid = services_.ledger.Spend(caller.id, kClubCost);
    if (!isPaid) return;
    // A name in use is refused here, after the chips are spent. The exception leaves the
    // transaction, which takes the payment back.
    Store(club);
    clubs_.SetPlace({caller.id, club.id, ClubState::SUPER_ADMIN});
  });
  // Raised after the transaction, so listeners find the club and its leader already stored.
  if (isPaid) OnFounded.Raise(club.id);
  return isPaid;
}

void ClubForm::Edit(const Account& caller, const Club& club) {
  int32_t size = clubs_.Get(club.id).edge_count;
  if (!IsClubOfficer(clubs_.StateIn(club.id, caller.id))) throw PermissionDenied();
  if (size > club.max_count) throw Refusal(GroupErrors::ErrEdgeCheckConstraint);
  services_.database.Atomically([&] {
    Store(club);
    // An open club shows no requests, so none may be left waiting.
    for (const Place& place : clubs_.PlacesIn(club.id)) {
      if (!club.open || IsClubMember(place.state)) continue;
      // Places come in the order of seniority, so earlier requests are granted first. With 48
      // members and a limit of 50, four requests end as two new members (49 and 50) and two
      // removals.
      if (++size <= club.max_count) {
        clubs_.SetPlace({place.userId, club.id, ClubState::MEMBER});
      } else {
        clubs_.RemovePlace(place.userId);
      }
    }
  });
}

void ClubForm::Store(const Club& club) {
  // The check leaves out the club's own id, so an edit may keep its name.
  if (clubs_.IsNameTaken(club)) throw Refusal(GroupErrors::ErrGroupNameInUse);
  clubs_.Store(club);
}

}  // namespace velmora::house
