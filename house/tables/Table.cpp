#include "house/tables/Table.h"

#include <algorithm>

#include "house/rules/PokerGame.h"
#include "house/rules/PokerPattiGame.h"
#include "house/rules/TeenPattiGame.h"
#include "house/storage/Unique.h"
#include "house/tables/PlayerFor.h"
#include "house/tables/TableTemplates.h"
#include "platform/engine/Log.h"

namespace velmora::house {
namespace {

constexpr Duration kWaitForFirstPerson = 30s;
/// The first hand waits this long for whoever opened the table to buy in, so that they need not sit it out.
constexpr Duration kWaitForFirstSeat = 20s;
constexpr Duration kLongestWatch = 15min;

}  // namespace

Table::Table(Services& services, MiniGames& miniGames, TableInfoModel info, Owner owner)
    : services_(services),
      miniGames_(miniGames),
      id_(NewId()),
      info_(std::move(info)),
      owner_(std::move(owner)),
      room_([this](const Player& player, const Message& message) { Deliver(player, message); }),
      game_(MakeGame()),
      seats_(services, id_, info_, room_, *game_, [this] { OnSeatsChanged(); }) {
  services_.matches.Open(id_, *this);
}

Table::~Table() { services_.matches.Close(id_); }

std::unique_ptr<CardGame> Table::MakeGame() {
  CardGame::Setup setup{.room = room_,
                        .table = info_,
                        .clock = services_.clock,
                        .random = services_.random,
                        .onHandOver = [this](const std::vector<Contender>& contenders) { Settle(contenders); },
                        .betweenHands =
                            [this] {
                              seats_.Review();
                              company_.Adjust();
                            }};
  if (info_.table_type == TableType::POKER) return std::make_unique<PokerGame>(std::move(setup));
  if (info_.table_type == TableType::POKER_PATTI) return std::make_unique<PokerPattiGame>(std::move(setup));
  return std::make_unique<TeenPattiGame>(std::move(setup));
}

void Table::Join(const Account& user) {
  if (!room_.Find(user.id)) {
    if (info_.vip && !user.isVip) throw Refusal("you can't join a vip table", Refusal::kForbidden);
    owner_.admit(user);
    if (!HasPersons()) {
      closing_.Reset();
      firstDeal_ = services_.clock.After(kWaitForFirstSeat, [this] { StartDealing(); });
    }
    // Company is settled before the first snapshot, so that nobody takes a seat from under the newcomer's finger.
    arriving_ = &Add(user);
    company_.Adjust();
    arriving_ = nullptr;
    OnSeatsChanged();
  }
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
  services_.ledger.Leave(id_, player.id);
  dropped_.erase(player.id);
  seats_.Leave(player);
}

void Table::Release(std::string userId) {
  Remove(*room_.Find(userId));
  if (HasPersons()) {
    company_.Adjust();
  } else {
    Close();
  }
}

void Table::OnDropped(const std::string& userId) {
  if (IsDropped(userId)) return;
  dropped_[userId] = services_.clock.After(timing::kSeatKept, [this, userId] { Release(userId); });
}

void Table::OnMessage(const std::string& userId, int opcode, const std::string& body) {
  Player* player = room_.Find(userId);
  // Back without joining again: they have missed messages, so they start from a snapshot all the same.
  const bool isBack = dropped_.erase(userId) > 0;
  if (isBack && opcode != ServerMatchOpcodes::FetchGameState) SendSnapshot(*player);
  try {
    if (opcode == ServerMatchOpcodes::LeaveCurrentMatch) {
      // Confirmed even to somebody who was sent away already, or their client would wait for ever.
      const LeftMatchData left{id_, FromJson<LeftMatchData>(body).openLobby};
      if (player) Release(userId);
      services_.matches.Send(id_, userId, ClientMatchOpcodes::LeftCurrentMatch, ToJson(left));
    } else if (player) {
      Handle(*player, opcode, body);
    } else if (opcode == ServerMatchOpcodes::FetchGameState) {
      services_.matches.Send(id_, userId, ClientMatchOpcodes::MatchTerminate, "{}");
    }
  } catch (const JsonError& error) {
    LogWarning("[Table] : Unreadable message {0} from {1} : {2}", opcode, userId, error.what());
  }
}

void Table::Handle(Player& player, int opcode, const std::string& body) {
  using namespace ServerMatchOpcodes;
  switch (opcode) {
    case FetchGameState: return SendSnapshot(player);
    case SitOnSeat: return seats_.Sit(player, FromJson<SitOnSeatModel>(body));
    case StandUpFromSeat: return seats_.StandUp(player);
    case UpdateBuyInAmount: return seats_.ReBuy(player, FromJson<BuyInModel>(body));
    case TipDealer: return gifts_.Tip(player, info_.boot_amount);
    case SentGift: return gifts_.Give(player, FromJson<GiftSendData>(body));
    case SentChatMessage: return chat_.Post(player, FromJson<ChatMessageData>(body));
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

void Table::Deliver(const Player& player, const Message& message) {
  if (player.isHouse) {
    company_.Deliver(player, message);
  } else if (&player != arriving_ && !IsDropped(player.id)) {
    services_.matches.Send(id_, player.id, message.Opcode(), message.Body());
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

void Table::Settle(const std::vector<Contender>& contenders) {
  std::vector<Outcome> outcomes;
  for (const Contender& player : contenders) outcomes.push_back({player.id, player.won - player.paid, player.won});
  services_.ledger.SettleHand(id_, outcomes);
}

void Table::OnSeatsChanged() {
  if (phase_ == Phase::Closed) return;
  if (std::ranges::any_of(room_.Seated(), std::not_fn(&Player::isHouse))) {
    closing_.Reset();
    phase_ = Phase::Dealing;
  } else if (!closing_.IsActive()) {
    closing_ = services_.clock.After(kLongestWatch, [this] { Close(); });
  }
  if (phase_ == Phase::Dealing) game_->SeatsChanged();
}

void Table::StartDealing() {
  phase_ = Phase::Dealing;
  game_->SeatsChanged();
}

void Table::ExpectPerson() {
  closing_ = services_.clock.After(kWaitForFirstPerson, [this] { Close(); });
}

void Table::Close() {
  phase_ = Phase::Closed;
  firstDeal_.Reset();
  closing_.Reset();
  room_.SendToAll(Message(ClientMatchOpcodes::MatchTerminate));
  for (const std::string& id : Present()) {
    if (Player* player = room_.Find(id); !player->isHouse) Remove(*player);
  }
  // As they get up one by one, the last of them takes the pot, which settles any hand under way.
  company_.DismissAll();
  game_->SeatsChanged();
  services_.matches.Close(id_);
  owner_.onClosed(*this);
}

TableInfoModel Table::Info() const {
  TableInfoModel info = info_;
  info.total_sitting = static_cast<int32_t>(std::ranges::count_if(room_.Players(), &Player::IsSeated));
  return info;
}

bool Table::HasPersons() const { return !std::ranges::all_of(room_.Players(), &Player::isHouse); }

Venue Table::GetVenue() const {
  if (info_.vip) return Venue::Vip;
  switch (info_.table_type) {
    case TableType::VARIATION: return Venue::Variation;
    case TableType::POKER: return Venue::Poker;
    case TableType::POKER_PATTI: return Venue::PokerPatti;
    default: return Venue::TeenPatti;
  }
}

std::vector<std::string> Table::Present() const {
  std::vector<std::string> ids;
  for (const Player& player : room_.Players()) ids.push_back(player.id);
  return ids;
}

}  // namespace velmora::house
