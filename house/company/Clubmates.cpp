/*
 * Gives the house players their part in club life: they apply to new clubs, greet, chat, ask for
 * chips, donate, and approve requests where one of them leads. Event handlers seldom act at once;
 * they put deeds on agenda_ to run some seconds later. Each deed therefore carries ids or copies
 * and looks up places again when it runs. What house players do raises the same events, so
 * handlers tell them from people before they react.
 */
#include "house/company/Clubmates.h"

#include "common/ServerNotificationCode.h"
#include "house/House.h"
#include "house/Prices.h"
#include "house/company/HouseClubs.h"

namespace velmora::house {
namespace {

/// How long a house player takes over anything.
constexpr Duration kBeat = 3s;
// Counted for each club separately.
constexpr Duration kTimeBetweenAnswers = 20s;
/// They leave room for people even in the smallest club.
constexpr int kApplicants = 3;
// Fewer than the five donors a request takes, so people can still give.
constexpr size_t kDonors = 2;

/// They fit whatever was said.
constexpr const char* kAnswers[] = {"Good to see you here!",    "Good luck at the tables.",
                                    "Anybody up for a battle?", "The cards are kind tonight.",
                                    "Let us climb that board!", "See you at the next table."};

}  // namespace

Clubmates::Clubmates(House& house, std::optional<uint64_t> seed) : house_(house), random_(seed), agenda_(house.clock) {
  // Done before the subscriptions, so nothing it raises sets off the handlers below.
  FoundHouseClubs(house);
  const auto listen = [this](auto& event, auto handler) {
    subscriptions_.push_back(event.Subscribe(std::bind_front(handler, this)));
  };
  listen(house.connections.OnConnected, &Clubmates::OnConnected);
  listen(house.membership.OnEntered, &Clubmates::OnEntered);
  listen(house.clubForm.OnFounded, &Clubmates::OnFounded);
  listen(house.clubNotices.OnInvited, &Clubmates::OnInvited);
  listen(house.clubChat.OnWritten, &Clubmates::OnWritten);
  listen(house.donations.OnDonated, &Clubmates::OnDonated);
}

void Clubmates::OnConnected(const std::string& personId) {
  // A request to join may have been waiting when the house last stopped.
  agenda_.After(kBeat, [=, this] { Approve(personId); });
  // Half a minute after connecting. Nothing comes of it if the person has no club by then.
  agenda_.After(10 * kBeat, [=, this] { AskForChips(personId); });
}

void Clubmates::OnEntered(const Place& place) {
  const Account newcomer = house_.accounts.Get(place.userId);
  if (!IsClubMember(place.state)) {
    agenda_.After(kBeat, [=, this] { Approve(newcomer.id); });
  } else if (newcomer.IsHouse()) {
    agenda_.After(kBeat, [=, this] { Say(newcomer, "Hello, glad to be here!"); });
    agenda_.After(2 * kBeat, [=, this] {
      // The leader is first in the list, so the new house member asks on the leader's account. The
      // list is empty if the club has been deleted in the meantime.
      if (const auto places = house_.clubs.PlacesIn(place.clubId); !places.empty()) AskForChips(places.front().userId);
    });
  } else {
    agenda_.After(kBeat, [=, this] { SomebodySays(place.clubId, "Welcome to the club, " + newcomer.name + "!"); });
    agenda_.After(2 * kBeat, [=, this] { AskForChips(newcomer.id); });
  }
}

void Clubmates::OnFounded(const std::string& clubId) {
  // With a beat of 3 seconds, the applicants come after 6, 12 and 18 seconds.
  for (int i = 1; i <= kApplicants; ++i) agenda_.After(2 * i * kBeat, [=, this] { SendApplicant(clubId); });
}

void Clubmates::OnInvited(const std::string& userId, const std::string& clubId) {
  agenda_.After(kBeat, [=, this] {
    const Account guest = house_.accounts.Get(userId);
    const Place held = house_.clubs.PlaceOf(userId);
    if (!guest.IsHouse() || held.clubId == clubId) return;
    // One step, so that a house player whom the new club refuses stays in the old one.
    house_.database.Atomically([&] {
      // Does nothing for a guest without a club. A guest who leads one is refused here, which ends
      // the deed before Join.
      house_.membership.Leave(guest, held.clubId);
      house_.membership.Join(guest, clubId);
    });
  });
}

void Clubmates::OnWritten(const std::string& clubId, const ClubChatMessageData& written) {
  // Without this, house players would keep answering one another's messages.
  if (house_.accounts.Get(written.message.sId).IsHouse()) return;
  if (written.message.type == ChatType::DONATION) {
    const std::vector<Account> members = HouseMembersOf(clubId);
    for (size_t i = 0; i < std::min(kDonors, members.size()); ++i) {
      // The donors give after 3 and 6 seconds. Each deed holds its own copy of the donor, because
      // members is gone by then.
      agenda_.After((i + 1) * kBeat,
                    [=, this, donor = members[i]] { house_.donations.Donate(donor, {written.messageId}); });
    }
  } else if (const Duration now = house_.clock.Elapsed(); now >= quietUntil_[clubId]) {
    // Set when the answer is planned, not when it is said, so several messages within the same
    // beat get one answer. A message at 100 seconds keeps the club quiet until 120.
    quietUntil_[clubId] = now + kTimeBetweenAnswers;
    agenda_.After(kBeat, [=, this] { SomebodySays(clubId, random_.Pick(kAnswers)); });
  }
}

void Clubmates::OnDonated(const std::string& donorId, const std::string& receiverId) {
  const Account receiver = house_.accounts.Get(receiverId);
  if (!receiver.IsHouse()) return;
  agenda_.After(kBeat, [=, this] { Say(receiver, "Thank you, " + house_.accounts.Get(donorId).name + "!"); });
}

void Clubmates::Approve(const std::string& personId) {
  const Place place = house_.clubs.PlaceOf(personId);
  // The request may have been withdrawn or decided while the deed was waiting.
  if (place.state != ClubState::REQUESTED_TO_JOIN) return;
  // Where a person leads, the decision is that person's.
  const Account leader = house_.accounts.Get(house_.clubs.PlacesIn(place.clubId).front().userId);
  if (!leader.IsHouse()) return;
  // A full club refuses here, and the exception keeps the letter of approval from being sent.
  house_.membership.Add(leader, place.clubId, {personId});
  house_.notifications.Send(
      personId, Notice::Letter(ServerNotificationCode::MEMBER_REQUEST_ACCEPTED, "Request Approved", leader,
                               "Your request to join " + house_.clubs.Get(place.clubId).name + " has been approved"));
}

void Clubmates::SendApplicant(const std::string& clubId) {
  const Club club = house_.clubs.Get(clubId);
  std::vector<Account> free = house_.houseAccounts.All();
  std::erase_if(free, [&](const Account& player) {
    // An empty club id means no place at all, so players with a request waiting elsewhere are
    // passed over too.
    return !house_.clubs.PlaceOf(player.id).clubId.empty() || !Membership::MeetsEntryRule(player, club);
  });
  // The last place is left free: with a limit of 50, an applicant still comes at 48 members but
  // not at 49.
  if (!free.empty() && club.edge_count + 1 < club.max_count) house_.membership.Join(random_.Pick(free), clubId);
}

void Clubmates::AskForChips(const std::string& personId) {
  const auto club = house_.clubs.ClubOf(personId);
  // While the person has an open request to give to, no further one is made.
  if (!club || house_.donations.AnyOpen(personId)) return;
  const std::vector<Account> members = HouseMembersOf(club->id);
  if (!members.empty()) Say(members.front(), std::to_string(kDonation), ChatType::DONATION);
}

void Clubmates::Say(const Account& speaker, const std::string& text, ChatType type) {
  // The club is looked up at the moment of speaking, as the speaker may have moved since the deed
  // was planned.
  house_.clubChat.Write(speaker, house_.clubs.PlaceOf(speaker.id).clubId,
                        {.type = type, .msg = text, .sId = speaker.id});
}

void Clubmates::SomebodySays(const std::string& clubId, const std::string& text) {
  if (const auto members = HouseMembersOf(clubId); !members.empty()) Say(members.front(), text);
}

std::vector<Account> Clubmates::HouseMembersOf(const std::string& clubId) {
  std::vector<Account> members;
  for (const Place& place : house_.clubs.PlacesIn(clubId)) {
    Account member = house_.accounts.Get(place.userId);
    if (member.IsHouse() && IsClubMember(place.state)) members.push_back(std::move(member));
  }
  // Shuffled so that callers who take the first few get a random choice.
  random_.Shuffle(members);
  return members;
}

}  // namespace velmora::house
