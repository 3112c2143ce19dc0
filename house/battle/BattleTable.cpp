/*
 * Runs one battle table, from filling the seats to closing, while `game_` plays the rounds and
 * reports back through callbacks. A person comes in through `Join`, and a timer seats house
 * players one by one; until the deal, a house player gives way to a person when the table is full.
 * The price is staked on sitting down and returned only to those who leave before the deal. After
 * the last round the ledger lets the players go at once, and the table itself closes a little
 * later.
 */
#include "house/battle/BattleTable.h"

#include <algorithm>

#include "common/Opcodes.h"
#include "house/rules/BattleSeats.h"
#include "house/rules/Timing.h"
#include "house/tables/ErrorText.h"
#include "house/tables/PlayerFor.h"

namespace velmora::house {
namespace {

/// Where the client draws its own player's panel.
constexpr int kBottomPosition = 2;
constexpr Duration kBetweenArrivals = 600ms;

constexpr auto kRules =
    "Four club members, twelve cards each, and four pots of one bet. In each round everybody plays three cards, and "
    "the best hand takes the pot; equal hands share it. From best to worst: trail, pure sequence, sequence, colour, "
    "pair, high card. Your last three cards are played for you, and so is a turn that you miss. The house takes a "
    "tenth on top of the bet. If you leave after the deal, you keep only the pots you have won.";

}  // namespace

// The callbacks capture `this`, so the table must not move while the game can call them. The deal
// and the end of each round are booked in the ledger under this match's id.
BattleTable::BattleTable(Services& services, std::string shortId, int64_t bet, Admit admit, OnClosed onClosed)
    : RoomMatch(services, Battle::kDealerTip),
      shortId_(std::move(shortId)),
      bet_(bet),
      admit_(std::move(admit)),
      onClosed_(std::move(onClosed)),
      game_(
          {.room = room_,
           .bet = bet,
           .clock = services.clock,
           .random = services.random,
           .onDeal = [this] { services_.ledger.StartBattle(id_, Present(), Battle::Commission(bet_)); },
           .onRoundOver = [this](const auto& players) { services_.ledger.SettleBattleRound(id_, OutcomesOf(players)); },
           .onOver = [this] { OnOver(); }}) {}

void BattleTable::Join(const Account& user) {
  // Someone already in the room skips the checks and the payment and just gets a new snapshot, so
  // a dropped player can return even after the deal.
  if (!room_.Find(user.id)) {
    if (game_.IsDealt()) throw Refusal("battle table is already started", Refusal::kForbidden);
    if (!TakesPersons()) throw Refusal("battle table is full", Refusal::kForbidden);
    admit_(user, bet_);
    // `TakesPersons` has just held, so a full table has a house player to find. `admit_` runs
    // first, so that its refusal costs nobody a seat.
    if (IsFull()) Remove(*std::ranges::find_if(room_.Players(), &Player::isHouse));
    arriving_ = user.id;
    Seat(user);
    arriving_.clear();
  }
  dropped_.erase(user.id);
  SendSnapshot(*room_.Find(user.id));
}

bool BattleTable::TakesPersons() const {
  return !game_.IsDealt() && (!IsFull() || std::ranges::any_of(room_.Players(), &Player::isHouse));
}

void BattleTable::Seat(const Account& user) {
  Ledger& ledger = services_.ledger;
  // Entering the match and staking the price belong together, and the player joins the room only
  // after both have succeeded.
  ledger.Atomically([&] {
    ledger.Enter(id_, user.id);
    if (!ledger.Stake(id_, user.id, Price())) throw Refusal(ErrorText(MatchErrorCodes::INSUFFICIENT_COINS));
  });
  // Finds the lowest free seat: with 0 and 2 taken, the newcomer gets 1. The table must not be
  // full.
  int seat = 0;
  while (room_.AtSeat(seat)) ++seat;
  Player& player = room_.Add(PlayerFor(user));
  player.seat = seat;
  player.state = PlayerState::SITTING;
  room_.SendToOthers(player, {ClientMatchOpcodes::PlayerJoined, BattlePresence(player, Battle::SeatState::OCCUPIED)});
  OnSeatsChanged();
}

void BattleTable::SeatHousePlayer() {
  const auto isElsewhere = [this](const Account& player) { return !room_.Find(player.id); };
  // Club members come first. Another house player is taken only if no member is found outside this
  // table.
  auto account = services_.houseAccounts.Pick(
      Price(), [&](const Account& player) { return isElsewhere(player) && services_.clubs.ClubOf(player.id); });
  if (!account) account = services_.houseAccounts.Pick(Price(), isElsewhere);
  Seat(account.value());
}

void BattleTable::OnSeatsChanged() {
  game_.SeatsChanged();
  // Drops a pending arrival before setting a new one, so each change of seats restarts the wait.
  // An arrival leads back here through `Seat`, which keeps the chain going until the table is full
  // or dealt.
  nextArrival_.Reset();
  if (!game_.IsDealt() && !IsFull()) {
    nextArrival_ = services_.clock.After(kBetweenArrivals, [this] { SeatHousePlayer(); });
  }
}

// The user must be in the room. The game hears of the withdrawal while the player is still there,
// and `player` must not be used after `Remove`. Once no persons are left, the table closes rather
// than let the house play on alone.
void BattleTable::Release(std::string userId) {
  const Player& player = *room_.Find(userId);
  game_.Withdraw(player);
  Remove(player);
  if (HasPersons()) {
    OnSeatsChanged();
  } else {
    Close();
  }
}

void BattleTable::Remove(const Player& player) {
  services_.ledger.Atomically([&] {
    if (!game_.IsDealt()) services_.ledger.Unstake(id_, player.id, Price());
    services_.ledger.Leave(id_, player.id);
  });
  dropped_.erase(player.id);
  // After the last pot the clients go by themselves, and would take the news along into their next match.
  if (!game_.IsOver()) {
    room_.SendToOthers(player, {ClientMatchOpcodes::PlayerLeft, BattlePresence(player, Battle::SeatState::EMPTY)});
  }
  // Last, since `player` refers to the room's own entry, which the lines above still read.
  room_.Remove(player);
}

void BattleTable::SendSnapshot(const Player& viewer) {
  // The offset turns the viewer's seat to the bottom: seat 3 of four gets (2 - 3 + 4) % 4 = 3, and
  // (3 + 3) % 4 is 2. Adding the seat count first keeps the remainder from going negative.
  Battle::TableJoinData snapshot{
      .c_chips = services_.ledger.Wallet(viewer.id),
      .seat_offset = (kBottomPosition - viewer.seat + Battle::kSeatCount) % Battle::kSeatCount,
      .table_info = Info(),
      .game_model = {.match_id = id_},
      .table_desc = kRules,
      .chat_messages = chat_.HistoryFor(viewer)};
  game_.Describe(viewer, snapshot);
  room_.Send(viewer, {ClientMatchOpcodes::TableJoin, snapshot});
}

void BattleTable::OnOver() {
  // At once, or the Menu would lead the players back here.
  for (const Player& player : room_.Players()) services_.ledger.Leave(id_, player.id);
  // Until this fires the players stay in the room, so `Remove` will call `Leave` for them once
  // more.
  closing_ = services_.clock.After(timing::kBattleFarewell, [this] { Close(); });
}

void BattleTable::Close() {
  // Comes before the loop, while the players are still in the room. The owner is told last, when
  // the room is empty and the timers are reset.
  game_.PlayOut();
  while (!room_.Players().empty()) Remove(room_.Players().front());
  game_.SeatsChanged();
  nextArrival_.Reset();
  closing_.Reset();
  services_.matches.Close(id_);
  onClosed_(*this);
}

BattleMatchLabelModel BattleTable::Info() const {
  return {shortId_, TableType::NORMAL, bet_, Battle::kSeatCount, static_cast<int32_t>(room_.Players().size())};
}

}  // namespace velmora::house
