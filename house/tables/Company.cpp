/*
 * Keeps house players at a table to fit the number of persons there. Adjust compares those seated
 * with Wanted, then dismisses or seats the difference; if a surplus player is still in a hand, it
 * tries again later. An invited house player takes one of the wanted places, and Deliver passes
 * the table's messages on to the house players.
 */
#include "house/tables/Company.h"

#include <algorithm>

#include "house/tables/Table.h"

namespace velmora::house {
namespace {

/// Seven players are as many as keep Poker's hands short.
constexpr int kMostHousePlayers = 6;
constexpr Duration kRetry = 1500ms;

}  // namespace

int Company::Wanted() const {
  const int persons = static_cast<int>(room_.Players().size() - players_.size());
  if (persons == 0) return 0;
  // Leaves one seat free for another person: with 6 seats and 2 persons, 3 are wanted. The clamp
  // gives 0 at a full table.
  return std::clamp(table_.Info().max_players - persons - 1, 0, kMostHousePlayers);
}

void Company::Adjust() {
  // One whose wallet could not pay for another buy-in has been stood up.
  for (auto next = players_.begin(); next != players_.end();) {
    // Dismiss erases the list node, so the iterator has to move on first.
    const auto current = next++;
    if (!current->Self().IsSeated()) Dismiss(current);
  }
  if (Wanted() == 0) invited_.reset();
  // An invitation lowers the limit by one to make room: with 3 wanted and 3 seated, one idle
  // player leaves and SeatOne fills the place with the invited one.
  while (std::ssize(players_) > Wanted() - (invited_ ? 1 : 0)) {
    const auto idle = std::ranges::find_if(players_, [](const HousePlayer& player) { return !player.IsInHand(); });
    if (idle == players_.end()) return AdjustSoon();
    Dismiss(idle);
  }
  for (auto missing = Wanted() - std::ssize(players_); missing > 0; --missing) SeatOne();
}

void Company::AdjustSoon() {
  retry_ = services_.clock.After(kRetry, [this] { Adjust(); });
}

void Company::Invite(const Account& housePlayer) {
  if (room_.Find(housePlayer.id) || (table_.Info().vip && !housePlayer.isVip)) return;
  invited_ = housePlayer.id;
  AdjustSoon();
}

void Company::DismissAll() {
  // A pending retry would otherwise run Adjust and could seat players again.
  retry_.Reset();
  while (!players_.empty()) Dismiss(players_.begin());
}

void Company::Dismiss(std::list<HousePlayer>::iterator player) {
  // Copied because erasing the player ends the object through which the id is reached.
  const std::string id = player->Self().id;
  players_.erase(player);
  table_.Remove(*room_.Find(id));
}

void Company::SeatOne() {
  const TableInfoModel& info = table_.Info();
  // Taking the invitation clears it, so it counts for one attempt even if no account is found.
  const std::optional<std::string> invited = std::exchange(invited_, std::nullopt);
  const auto account = services_.houseAccounts.Pick(info.buy_in_max, [&](const Account& candidate) {
    return !room_.Find(candidate.id) && (invited ? candidate.id == *invited : candidate.isVip || !info.vip);
  });
  if (!account) return;

  // The bottom seat is where a newcomer will want to sit.
  std::vector<int> seats;
  for (int seat = 0; seat < info.max_players; ++seat) {
    if (!room_.AtSeat(seat) && seat != BottomSeat(info.max_players)) seats.push_back(seat);
  }
  Player& player = table_.Add(*account);
  const auto send = [this, &player](int opcode, const std::string& body) { table_.Handle(player, opcode, body); };
  players_.emplace_back(player, room_, info.table_type, services_.clock, services_.random, send);
  // With an automatic buy-in of 1,000, a draw of 8 gives 800.
  const int64_t buyIn = info.buy_in_auto / 10 * services_.random.Between(6, 16);
  send(ServerMatchOpcodes::SitOnSeat, ToJson(SitOnSeatModel{{services_.random.Pick(seats)}, {buyIn, true}}));
}

void Company::Deliver(const Player& player, const Message& message) {
  for (HousePlayer& housePlayer : players_) {
    // Compares addresses: the message goes only to the house player that plays this very Player.
    if (&housePlayer.Self() == &player) housePlayer.Hear(message);
  }
}

}  // namespace velmora::house
