/*
 * Reacts to connections, friend requests and new friendships, each after a delay on the agenda so
 * that house players seem to take their time. One step can lead to the next: a request that is
 * accepted, or an approach that the person accepts, ends in an invitation to the house player's
 * club.
 */
#include "house/company/Neighbours.h"

#include "common/ServerNotificationCode.h"
#include "common/lobby/GeneralNotificationPayload.h"
#include "house/House.h"

namespace velmora::house {
namespace {

constexpr Duration kTimeToAccept = 2s;
constexpr Duration kTimeToInvite = 10s;
/// Long enough for a newcomer to have chosen a name and looked around.
constexpr Duration kTimeToNotice = 60s;
// At most one house player a day approaches the same person.
constexpr Allowance kApproaches{"approaches", 1};

}  // namespace

Neighbours::Neighbours(House& house) : house_(house), agenda_(house.clock) {
  const auto acceptSoon = [this](const std::string& personId) {
    agenda_.After(kTimeToAccept, [=, this] { AcceptRequestsOf(personId); });
  };
  // The handler keeps its own copy of acceptSoon, since the constructor's local is gone by the
  // time anybody connects.
  subscriptions_.push_back(house.connections.OnConnected.Subscribe([=, this](const std::string& personId) {
    // A request may have been waiting when the house last stopped.
    acceptSoon(personId);
    agenda_.After(kTimeToNotice, [=, this] { BefriendIfLonely(personId); });
  }));
  subscriptions_.push_back(house.friends.OnRequested.Subscribe(
      [=](const std::string& askerId, const std::string&) { acceptSoon(askerId); }));
  subscriptions_.push_back(house.friends.OnAccepted.Subscribe([this](const std::string& one, const std::string& other) {
    // The ids are captured by value, as the event's arguments may not last ten seconds. Either
    // friend may be the house player, so both directions are tried and InviteToClub drops the one
    // whose host is a person.
    agenda_.After(kTimeToInvite, [=, this] {
      InviteToClub(one, other);
      InviteToClub(other, one);
    });
  }));
}

void Neighbours::AcceptRequestsOf(const std::string& personId) {
  for (const auto& [id, state] : house_.friends.ListOf(personId)) {
    // The list is the person's own, so REQUEST_SENT marks those whom the person asked. Adding the
    // person from the other side accepts.
    if (state != FriendState::REQUEST_SENT) continue;
    if (const Account asked = house_.accounts.Get(id); asked.IsHouse()) house_.friends.Add(asked, {personId});
  }
}

void Neighbours::BefriendIfLonely(const std::string& personId) {
  if (house_.accounts.Get(personId).name.empty() || !house_.friends.ListOf(personId).empty()) return;
  // The first house player leads the open club, to which an invitation then follows.
  if (house_.allowances.Use(personId, kApproaches)) house_.friends.Add(house_.houseAccounts.All().front(), {personId});
}

void Neighbours::InviteToClub(const std::string& hostId, const std::string& guestId) {
  const Account host = house_.accounts.Get(hostId);
  const auto club = house_.clubs.ClubOf(hostId);
  if (!host.IsHouse() || !club || house_.clubs.PlaceOf(guestId).state != ClubState::NOT_A_MEMBER) return;
  if (!Membership::MeetsEntryRule(house_.accounts.Get(guestId), *club)) return;
  house_.clubNotices.Send(
      host, {.user_ids = {guestId},
             .content = ToJson(GeneralNotificationPayload{host.name + " wants you to join " + club->name}),
             .subject = "Club Invitation",
             .code = ServerNotificationCode::FRIEND_INVITED_TO_CLUB,
             .persistent = true});
}

}  // namespace velmora::house
