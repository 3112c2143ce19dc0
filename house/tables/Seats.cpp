/*
 * Moves players between standing and seated, and their chips between wallet and table. A request
 * is checked, the chips are staked or returned through the ledger, the game is told, and then the
 * player gets an answer while the others get the one seat that changed. Changes of who sits end
 * with onChanged_, which lets the table decide about dealing. Review runs the same steps between
 * hands without a request.
 */
#include "house/tables/Seats.h"

#include <algorithm>

#include "house/tables/ErrorText.h"

namespace velmora::house {
namespace {

// Reaching this number is enough for Review to stand the player up, however many chips they have.
constexpr int kMaxMissedTurns = 5;

}  // namespace

Seats::Seats(Services& services, std::string matchId, TableInfoModel info, Room& room, CardGame& game,
             std::function<void()> onChanged)
    : ledger_(services.ledger),
      matchId_(std::move(matchId)),
      info_(std::move(info)),
      room_(room),
      game_(game),
      onChanged_(std::move(onChanged)) {}

void Seats::Sit(Player& player, const SitOnSeatModel& request) {
  const MatchErrorCodes outcome = TakeSeat(player, request);
  if (outcome != MatchErrorCodes::SUCCESS) return Answer(player, ClientMatchOpcodes::SitOnSeatCallback, {}, outcome);
  // Built after TakeSeat, so that it shows the seat as occupied and the chips as bought.
  const SeatUpdateData change = Change(player, player.seat);
  Answer(player, ClientMatchOpcodes::SitOnSeatCallback, change, outcome);
  room_.SendToOthers(player, {ClientMatchOpcodes::SeatUpdate, change});
  onChanged_();
}

MatchErrorCodes Seats::TakeSeat(Player& player, const SitOnSeatModel& request) {
  using enum MatchErrorCodes;
  const int seat = request.seat_no_model.seat_no;
  const BuyInModel& buyIn = request.buy_in_model;
  // The checks that cost nothing come first and the buy-in last, so a refusal leaves both wallet
  // and seat untouched. A full table is reported as such before the single seat is looked at.
  if (player.IsSeated()) return PLAYER_STATE_ERROR;
  if (seat < 0 || seat >= info_.max_players) return INVALID_DATA;
  if (std::ssize(room_.Seated()) == info_.max_players) return GAME_TABLE_FULL;
  if (room_.AtSeat(seat)) return SEAT_OCCUPIED;
  if (const MatchErrorCodes outcome = BuyIn(player, buyIn.buy_in_amount); outcome != SUCCESS) return outcome;
  player.seat = seat;
  player.state = PlayerState::SITTING;
  // Written even when not wanted: the zero wipes what an earlier occupant of this seat had asked
  // for.
  autoBuyIns_[seat] = buyIn.auto_buy_in ? buyIn.buy_in_amount : 0;
  return SUCCESS;
}

void Seats::StandUp(Player& player) {
  if (!player.IsSeated()) {
    return Answer(player, ClientMatchOpcodes::StandUpCallback, {}, MatchErrorCodes::PLAYER_STATE_ERROR);
  }
  const SeatUpdateData change = Vacate(player);
  Answer(player, ClientMatchOpcodes::StandUpCallback, change, MatchErrorCodes::SUCCESS);
  room_.SendToOthers(player, {ClientMatchOpcodes::SeatUpdate, change});
  onChanged_();
}

void Seats::Leave(Player& player) {
  // Somebody who was just watching has no chips or seat to give back, so their change names no
  // seat at all.
  const SeatUpdateData change = player.IsSeated() ? Vacate(player) : Change(player, kNoSeat);
  room_.SendToOthers(player, {ClientMatchOpcodes::PlayerLeft, change});
  // Comes after the message, which still needs the player.
  room_.Remove(player);
  onChanged_();
}

SeatUpdateData Seats::Vacate(Player& player) {
  // The game lets go of the player before their chips are counted into the wallet, so a hand under
  // way is dealt with first. The seat number is saved before GetUp, because the change has to name
  // the seat that was left.
  game_.Withdraw(player);
  ledger_.Unstake(matchId_, player.id, player.chips);
  const int seat = player.seat;
  player.GetUp();
  return Change(player, seat);
}

void Seats::ReBuy(Player& player, const BuyInModel& request) {
  const bool allowed = player.IsSeated() && AllowsReBuy(info_);
  const MatchErrorCodes outcome = allowed ? BuyIn(player, request.buy_in_amount) : MatchErrorCodes::PLAYER_STATE_ERROR;
  // The player hears the outcome either way; the others hear of a success alone.
  ConfirmBuyIn(player, outcome);
  if (outcome == MatchErrorCodes::SUCCESS) {
    room_.SendToOthers(player, {ClientMatchOpcodes::UpdatedBuyInAmount, player.ToData()});
  }
}

// Both limits are allowed amounts. The ledger has to grant the stake before the game adds any
// chips, so none appear at the table that the wallet did not pay for.
MatchErrorCodes Seats::BuyIn(Player& player, int64_t amount) {
  if (amount < info_.buy_in_min || amount > info_.buy_in_max) return MatchErrorCodes::INVALID_DATA;
  if (!ledger_.Stake(matchId_, player.id, amount)) return MatchErrorCodes::INSUFFICIENT_COINS;
  game_.AddChips(player, amount);
  return MatchErrorCodes::SUCCESS;
}

void Seats::ConfirmBuyIn(const Player& player, MatchErrorCodes outcome) {
  game_.ConfirmBuyIn(player, {.player_data = player.ToData(),
                              .c_chips = ledger_.Wallet(player.id),
                              .error_code = outcome,
                              .message = ErrorText(outcome)});
}

void Seats::Review() {
  for (Player* player : room_.Seated()) {
    const bool absent = player->missedTurns >= kMaxMissedTurns;
    // Chips equal to the boot are already too few: with a boot of 100, a player holding 100 buys
    // in again or stands up. The absent are stood up without trying a buy-in.
    if (absent || (player->chips <= info_.boot_amount && !BuyInAutomatically(*player))) StandUp(*player);
  }
}

bool Seats::BuyInAutomatically(Player& player) {
  // Takes what the wallet has if that is less than the amount asked for. With 5000 asked, a
  // minimum of 1000 and 3000 in the wallet, it buys 3000; with 800 in the wallet, BuyIn refuses.
  const int64_t amount = std::min(autoBuyIns_[player.seat], ledger_.Wallet(player.id));
  if (BuyIn(player, amount) != MatchErrorCodes::SUCCESS) return false;
  // The others learn of it with the next phase: UpdatedBuyInAmount would close their own buy-in popups.
  ConfirmBuyIn(player, MatchErrorCodes::SUCCESS);
  return true;
}

SeatUpdateData Seats::All() const {
  SeatUpdateData all{.player_data_list = room_.DataList()};
  for (int seat = 0; seat < info_.max_players; ++seat) all.seat_model_list[seat] = ModelOf(seat);
  return all;
}

int Seats::OffsetFor(const Player& player) const {
  const int count = info_.max_players;
  // Adding the count keeps the remainder from being negative. At five seats the bottom is seat 2,
  // so a player in seat 4 gets (2 - 4 + 5) % 5 = 3, and 4 + 3 wraps round to 2. Those who stand
  // see the table unturned.
  return player.IsSeated() ? (BottomSeat(count) - player.seat + count) % count : 0;
}

SeatUpdateData Seats::Change(const Player& player, int seat) const {
  SeatUpdateData change;
  if (seat != kNoSeat) change.seat_model_list[seat] = ModelOf(seat);
  change.player_data_list[player.id] = player.ToData();
  return change;
}

SeatModel Seats::ModelOf(int seat) const {
  const Player* player = room_.AtSeat(seat);
  // Reads the room as it is now, so a seat just vacated comes out empty.
  return player ? SeatModel{seat, player->id, SeatState::OCCUPIED} : SeatModel{seat, "", SeatState::EMPTY};
}

void Seats::Answer(const Player& player, int opcode, const SeatUpdateData& change, MatchErrorCodes outcome) {
  room_.Send(player, {opcode, MySeatStateCallbackData{change, ledger_.Wallet(player.id), OffsetFor(player), outcome,
                                                      ErrorText(outcome)}});
}

}  // namespace velmora::house
