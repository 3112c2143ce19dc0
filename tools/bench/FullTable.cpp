/*
 * Fills one poker table with eight scripted clients that talk to a house in this same process over
 * the network transport. The constructor starts Gather and processes Qt events until it has
 * finished. From then on each guest is driven by messages alone: a turn message sets a timer, and
 * the timer sends the guest's answer.
 */
#include "tools/bench/FullTable.h"

#include <QCoreApplication>
#include <QUrl>

#include <fmt/core.h>

#include <stdexcept>

#include "common/Opcodes.h"
#include "common/UserData.h"
#include "common/table/BuyInData.h"
#include "common/table/TableProcedures.h"
#include "common/table/TurnData.h"
#include "house/rules/Timing.h"
#include "platform/link/Client.h"
#include "platform/link/Socket.h"

namespace velmora::bench {
namespace {

constexpr int kGuests = 8;
constexpr int64_t kBuyIn = 10'000;
/// Brisk, and no multiple of the frame period, so that turns arrive at every phase of a frame.
constexpr Duration kThinkingTime = 207ms;

}  // namespace

class FullTable::Guest {
 public:
  // Subscribes before there is a connection, so the guest already listens when the first match
  // message comes.
  Guest(link::Transport& transport, Clock& clock, const link::Endpoint& endpoint)
      : clock_(clock),
        client_(transport, clock, endpoint),
        socket_(transport, clock, endpoint),
        messages_(socket_.OnMatchState.Subscribe([this](const link::MatchState& message) { Hear(message); })) {}

  // The number makes each device id its own, from benchmark-1 to benchmark-8. The profile travels
  // over the socket, so the connection has to be awaited first.
  Task<> SignUp(int number) {
    const link::Session session = co_await client_.AuthenticateDevice(fmt::format("benchmark-{}", number), true);
    co_await socket_.Connect(session, true);
    const UserUpdateData profile{{.userid = session.UserId(),
                                  .display_name = fmt::format("Guest {}", number),
                                  .avatar_url = fmt::format("avatar_{}", number)},
                                 true};
    co_await socket_.Rpc("update_user_data", ToJson(profile));
  }

  Task<std::string> OpenTable() {
    const auto list = co_await socket_.Rpc("get_game_tables", ToJson(SearchGameTables{.table_type = TableType::POKER}));
    // Takes the first table in the list; with an empty list, at() throws std::out_of_range.
    const MatchId lowestStake{FromJson<SearchMatchDataRPCReturn>(list.payload).dummy_matches.at(0).match_id};
    co_return FromJson<MatchId>((co_await socket_.Rpc("create_game_table", ToJson(lowestStake))).payload).match_id;
  }

  // Sets the match id that Send puts on every message, so it has to finish before Sit.
  Task<> Join(std::string matchId) { matchId_ = (co_await socket_.JoinMatch(matchId)).match_id; }

  void Sit(int seat) { Send(ServerMatchOpcodes::SitOnSeat, ToJson(SitOnSeatModel{{seat}, {kBuyIn, true}})); }

 private:
  void Hear(const link::MatchState& message) {
    if (message.opcode != ClientMatchOpcodes::MyTurn) return;
    const auto turn = FromJson<PokerMyTurnData>(message.body);
    // The deadline less the time now is what remains; whatever exceeds kTurn is still needed for
    // dealing. If 3 s more than kTurn remain, the answer goes out after 3.207 s.
    const Duration dealing = (turn.turn_data.next_turn_timeout - clock_.NowMs()) * 1ms - house::timing::kTurn;
    // The amount is call_bet in both cases and only the action depends on can_check, so a guest
    // never raises or folds.
    const PokerTurnPlayedModel play{turn.player_turn_info.call_bet,
                                    turn.player_turn_info.can_check ? PokerTurnActions::CHECK : PokerTurnActions::CALL};
    // Captures the play by value, since the parsed turn is gone when the timer fires.
    move_ = clock_.After(dealing + kThinkingTime, [this, play] { Send(ServerMatchOpcodes::TurnPlayed, ToJson(play)); });
  }

  void Send(int opcode, const std::string& body) { socket_.SendMatchState(matchId_, opcode, body); }

  Clock& clock_;
  link::Client client_;
  link::Socket socket_;
  std::string matchId_;
  // The subscriptions are declared last and so destroyed first, before the socket and match id
  // that their callbacks use.
  Subscription messages_;
  Subscription move_;
};

FullTable::FullTable() {
  house_.company.reset();
  const Routine gathering = tasks_.Run(Gather());
  while (gathering.IsRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Defined here because destroying the list needs the complete Guest, which the header only
// declares.
FullTable::~FullTable() = default;

Task<> FullTable::Gather() {
  const QUrl url(QString::fromStdString(LaunchConfigUrl()));
  const link::Endpoint endpoint{house_.configuration.serverKey, url.host().toStdString(), url.port()};
  for (int number = 1; number <= kGuests; ++number) {
    // A guest's callbacks hold its address, and a std::list never moves its elements as it grows.
    co_await guests_.emplace_back(transport_, clock_, endpoint).SignUp(number);
  }
  // All join before any sits, which sends the house's players away and frees their seats.
  const std::string matchId = co_await guests_.front().OpenTable();
  for (Guest& guest : guests_) co_await guest.Join(matchId);
  int seat = 0;
  // Takes seats 0 to 7. Sit only sends the request, so the gathering ends without waiting for the
  // house to confirm a seat.
  for (Guest& guest : guests_) guest.Sit(seat++);
}

}  // namespace velmora::bench
