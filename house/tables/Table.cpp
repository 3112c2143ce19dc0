/*
 * Runs one regular table from its opening to its closing. Join and Release bring people in and
 * out, HandleGame shares their requests among seats, mini games and card game, and the game calls
 * back when a hand is settled and between hands. Changes of seats meet in OnSeatsChanged, which
 * moves phase_ on to dealing and minds the closing_ timer. Once phase_ is Closed, that method does
 * nothing more.
 */
#include "house/tables/Table.h"

#include <algorithm>

#include "house/rules/PokerGame.h"
#include "house/rules/PokerPattiGame.h"
#include "house/rules/TeenPattiGame.h"
#include "house/tables/PlayerFor.h"
#include "house/tables/TableTemplates.h"

namespace velmora::house {
namespace {

constexpr Duration kWaitForFirstPerson = 30s;
/// The first hand waits this long for whoever opened the table to buy in, so that they need not sit it out.
constexpr Duration kWaitForFirstSeat = 20s;
// How long the table stays open while no person is seated, even if some are watching.
constexpr Duration kLongestWatch = 15min;

}  // namespace

// MakeGame reads info_ and seats_ is given *game_, so info_ must be ready before game_, and game_
// before seats_.
Table::Table(Services& services, MiniGames& miniGames, TableInfoModel info, Owner owner)
    : RoomMatch(services, info.boot_amount),
      miniGames_(miniGames),
      info_(std::move(info)),
      owner_(std::move(owner)),
      game_(MakeGame()),
      seats_(services, id_, info_, room_, *game_, [this] { OnSeatsChanged(); }) {}

std::unique_ptr<CardGame> Table::MakeGame() {
  CardGame::Setup setup{.room = room_,
                        .table = info_,
                        .clock = services_.clock,
                        .random = services_.random,
                        .onHandOver = [this](const std::vector<Contender>& contenders) { SettleHand(contenders); },
                        .betweenHands =
                            [this] {
                              // The broke and the absent get up first, so that the company is
                              // fitted to those who remain.
                              seats_.Review();
                              company_.Adjust();
                            }};
  if (info_.table_type == TableType::POKER) return std::make_unique<PokerGame>(std::move(setup));
  if (info_.table_type == TableType::POKER_PATTI) return std::make_unique<PokerPattiGame>(std::move(setup));
  // Whatever is neither poker nor Poker Patti is played here, variation tables included.
  return std::make_unique<TeenPattiGame>(std::move(setup));
}

void Table::SettleHand(const std::vector<Contender>& contenders) {
  // The result and the chips handed back are booked as one, so that neither can be stored alone.
  services_.ledger.Atomically([&] {
    services_.ledger.SettleHand(id_, OutcomesOf(contenders));
    for (const Contender& contender : contenders) {
      // The seat may be empty by now or hold somebody else, so the id is compared too. If a
      // contender gets 200 back after getting up, the 200 go to the wallet here, as there is no
      // seat left to hold them.
      const Player* player = room_.AtSeat(contender.seat);
      // Whoever has left the hand took their other chips to the wallet already.
      if (contender.returned > 0 && !(player && player->id == contender.id && player->IsDealtIn())) {
        services_.ledger.Unstake(id_, contender.id, contender.returned);
      }
    }
  });
}

void Table::Join(const Account& user) {
  // Somebody who is still in the room skips admission and simply gets a fresh snapshot. For a
  // newcomer, the VIP check comes before anything has changed.
  if (!room_.Find(user.id)) {
    if (info_.vip && !user.isVip) throw Refusal("you can't join a vip table", Refusal::kForbidden);
    owner_.admit(user);
    // Asked before the newcomer is added, so it holds for the first person at the table, whose
    // arrival also ends the wait begun in ExpectPerson.
    if (!HasPersons()) {
      closing_.Reset();
      firstDeal_ = services_.clock.After(kWaitForFirstSeat, [this] { StartDealing(); });
    }
    // Company is settled before the first snapshot, so that nobody takes a seat from under the newcomer's finger.
    arriving_ = user.id;
    Add(user);
    company_.Adjust();
    arriving_.clear();
    OnSeatsChanged();
  }
  // Ends the countdown from OnDropped, which would otherwise release somebody who is back.
  dropped_.erase(user.id);
  SendSnapshot(*room_.Find(user.id));
}

Player& Table::Add(const Account& user) {
  services_.ledger.Enter(id_, user.id);
  Player& player = room_.Add(PlayerFor(user));
  const PlayerPresenceData arrival{{{player.id, player.ToData()}}};
  room_.SendToOthers(player, {ClientMatchOpcodes::PlayerJoined, arrival});
  return player;
}

void Table::Remove(Player& player) {
  // The ledger and dropped_ need the player's id, so they come before Leave, which takes the
  // player out of the room.
  services_.ledger.Leave(id_, player.id);
  dropped_.erase(player.id);
  seats_.Leave(player);
}

// Takes its own copy of the id, since the caller's may sit in the timer that Remove erases from
// dropped_.
void Table::Release(std::string userId) {
  Remove(*room_.Find(userId));
  // House players alone do not keep a table open.
  if (HasPersons()) {
    company_.Adjust();
  } else {
    Close();
  }
}

void Table::HandleGame(Player& player, int opcode, const std::string& body) {
  using namespace ServerMatchOpcodes;
  switch (opcode) {
    case SitOnSeat: return seats_.Sit(player, FromJson<SitOnSeatModel>(body));
    case StandUpFromSeat: return seats_.StandUp(player);
    case UpdateBuyInAmount: return seats_.ReBuy(player, FromJson<BuyInModel>(body));
    case MiniGameHighLowRequest:
      return room_.Send(player, {ClientMatchOpcodes::HighLowResponse,
                                 miniGames_.PlayHighLow(player, FromJson<HighLowRequest>(body))});
    case MiniGameSlotRequest:
      return room_.Send(player,
                        {ClientMatchOpcodes::SlotResponse, miniGames_.Spin(player, FromJson<SlotRequestModel>(body))});
    case SlotJackPotRequest:
      return room_.Send(player, {ClientMatchOpcodes::SlotJackpotResponse, miniGames_.Jackpots()});
    default: return game_->Handle(player, opcode, body);
  }
}

void Table::SendSnapshot(const Player& viewer) {
  game_->SendSnapshot(viewer, {.gifts_model = GiftCatalogue(),
                               .seat_update_data = seats_.All(),
                               .game_model = {.match_id = id_},
                               .table_info = Info(),
                               .table_descriptions = RuleTexts(),
                               .seat_offset = seats_.OffsetFor(viewer),
                               .chat_messages = chat_.HistoryFor(viewer)});
}

void Table::OnSeatsChanged() {
  // Close empties the seats one by one and each departure calls back here; without this check that
  // would start timers again.
  if (phase_ == Phase::Closed) return;
  // A seated person starts the dealing at once, ahead of the first-deal timer.
  if (std::ranges::any_of(room_.Seated(), std::not_fn(&Player::isHouse))) {
    closing_.Reset();
    phase_ = Phase::Dealing;
  } else if (!closing_.IsActive()) {
    closing_ = services_.clock.After(kLongestWatch, [this] { Close(); });
  }
  if (phase_ == Phase::Dealing) game_->SeatsChanged();
}

// Reached when the wait for a first seat is over, so that a person who just watches gets to see a
// game.
void Table::StartDealing() {
  phase_ = Phase::Dealing;
  game_->SeatsChanged();
}

void Table::ExpectPerson() {
  closing_ = services_.clock.After(kWaitForFirstPerson, [this] { Close(); });
}

void Table::Close() {
  // Set first, because the steps below lead back into OnSeatsChanged.
  phase_ = Phase::Closed;
  firstDeal_.Reset();
  closing_.Reset();
  // Goes out while everybody is still in the room to receive it.
  room_.SendToAll(Message(ClientMatchOpcodes::MatchTerminate));
  for (const std::string& id : Present()) {
    // Uses Remove and not Release, which would call Close again once the last person was gone.
    if (Player* player = room_.Find(id); !player->isHouse) Remove(*player);
  }
  // As they get up one by one, the last of them takes the pot, which settles any hand under way.
  company_.DismissAll();
  game_->SeatsChanged();
  services_.matches.Close(id_);
  // Comes last, since the owner may give the table up in response.
  owner_.onClosed(*this);
}

TableInfoModel Table::Info() const {
  TableInfoModel info = info_;
  info.total_sitting = static_cast<int32_t>(std::ranges::count_if(room_.Players(), &Player::IsSeated));
  return info;
}

Venue Table::GetVenue() const {
  // VIP outranks the kind of game: a VIP poker table belongs to Venue::Vip, not Venue::Poker.
  if (info_.vip) return Venue::Vip;
  switch (info_.table_type) {
    case TableType::VARIATION: return Venue::Variation;
    case TableType::POKER: return Venue::Poker;
    case TableType::POKER_PATTI: return Venue::PokerPatti;
    default: return Venue::TeenPatti;
  }
}

}  // namespace velmora::house
