/*
 * Lets a simulated guest play in seeded houses under a manual clock and writes down what it hears
 * as fuzzer scripts. A recorder holds the clock, the house, the guest and the finished scripts;
 * its loop moves the clock, writes each message down and then hands it to a callback. What the
 * callback sends drives the game on, and what it returns becomes taps in the script. Tables and
 * battles differ only in how the guest is brought in and in that callback.
 */
#include "tools/fuzz/Recordings.h"

#include <fmt/core.h>

#include "common/Opcodes.h"
#include "house/House.h"
#include "house/tables/Guest.h"
#include "platform/engine/ManualClock.h"

namespace velmora::fuzz {
namespace {

using namespace house;

// The clock moves in these strides between two looks at what was heard, so the waits before
// messages are multiples of 500 ms.
constexpr Duration kTick = 500ms;
/// Loading a scene costs as much as a hundred messages, so a script has many.
constexpr size_t kMessagesOfAScript = 30;

class Recorder {
 public:
  explicit Recorder(uint64_t seed) : house(clock_, {.listen = "", .seed = seed}) {
    house.company.reset();
    house.ledger.SetWallet(me.id, 5'000'000);
  }

  /// Adds a script of about that many messages. `onMessage` plays the guest's part, and may name controls to tap.
  void Record(size_t length, const std::function<std::vector<std::string>(const Guest::Heard&)>& onMessage) {
    // Taken before the request is sent, so that the answer belongs to this script and whatever was
    // heard between two recordings does not.
    size_t next = me.heard.size();
    const size_t end = next + length;
    // Negative once the clock has run: 40 seconds after the default start it is -40000, which
    // turns the present moment back into the default start.
    const int64_t shift = ManualClock::kDefaultStartMs - clock_.NowMs();
    std::string script;
    me.Send(ServerMatchOpcodes::FetchGameState);
    // Ends after enough messages or a minute without one. The length is checked only between
    // ticks, so messages that came together are all kept, even beyond it.
    for (Duration silence{}; next < end && silence < 1min; clock_.Advance(kTick), silence += kTick) {
      for (; next < me.heard.size(); ++next) {
        // A copy, because the callback may send something and so make `heard` grow while the
        // message is still in use.
        const Guest::Heard message = me.heard[next];
        // Three silent ticks become ["wait",1500]. The exchange also starts the minute's count
        // anew, and further messages of the same tick get no wait.
        if (silence > 0s) script += Step{"wait", std::exchange(silence, {}) / 1ms}.Line();
        script += ShiftTimes(Step{"message", message.opcode, message.body}, shift).Line();
        for (const std::string& control : onMessage(message)) script += Step{"tap", control}.Line();
        // A number stands for a place among the controls, and the player of the script wraps it to
        // however many there are. It is drawn from the house's random numbers, so the seed settles
        // it too.
        if (house.random.Chance(15)) script += Step{"tap", house.random.Below(20)}.Line();
      }
    }
    // The parentheses make a string first; a bare character added to a char pointer would only
    // move the pointer. The wait gives the occasional step time to show its effect.
    script += house.random.Pick(kOccasional) + ('\n' + Step{"wait", 5000}.Line());
    scripts.push_back(WithShortIds(script));
  }

  // Only sends. Called from a callback, it leaves the answers to the recording loop that is
  // already running.
  void Socialise() {
    me.Send(ServerMatchOpcodes::TipDealer);
    me.Send(ServerMatchOpcodes::SentGift, R"({"send_to_all":true,"gift_id":3})");
    me.Send(ServerMatchOpcodes::SentChatMessage, fmt::format(R"({{"sId":"{}","toAll":true,"msg":"Hi"}})", me.id));
  }

 private:
  /// What a house does not send in a quiet game.
  static constexpr const char* kOccasional[] = {
      R"(["message",651,{"receivers_player_id":["me","p1"],"sender_player_id":"p2","gift_id":5}])",
      R"(["message",660,{"sId":"p1","sName":"P","toAll":false,"rId":"me","type":1,"msg":"<sprite=\"EmojiOne\" index=3>"}])",
      R"(["notify",1000,{"winner_name":"P","amount_won":5000,"bet_amount":100}])",
      R"(["notify",601,{"userId":"p1","match_id":"m2","sender_name":"P","sender_coins":5,"boot_amount":100}])",
      R"(["message",1000,{"match_id":"m1","openLobby":true}])",
      R"(["resume"])",
      R"(["drop"])",
      R"(["message",2000,{}])"};

  /// The same scripts every time, although the house makes up new ids.
  std::string WithShortIds(std::string script) const {
    // The search resumes where the name was put in, so an id must not be empty or occur within its
    // new name, or the loop would not end.
    const auto rename = [&](const std::string& id, const std::string& name) {
      for (size_t at = script.find(id); at != script.npos; at = script.find(id, at))
        script.replace(at, id.size(), name);
    };
    rename(me.id, "me");
    rename(me.table, "m1");
    // Counted anew for each script and only for players who occur in it, so the names run p1, p2
    // and so on without gaps. The same player may have another name in the next script.
    int known = 0;
    for (const Account& player : house.houseAccounts.All()) {
      if (script.find(player.id) != script.npos) rename(player.id, fmt::format("p{}", ++known));
    }
    return script;
  }

  // The order of the members matters: the house is built on the clock and the guest on the house,
  // and they are destroyed the other way round.
  ManualClock clock_;

 public:
  House house;
  Guest me{house, "Asha"};
  std::vector<std::string> scripts;
};

/// Stays in the hand as cheaply as the offer allows.
std::string Follow(TableType type, const Json& offer) {
  if (type == TableType::POKER) {
    // A check comes before a call, and the last answer is left for when neither is offered. With a
    // `call_bet` of 200 the call carries "raised_amount":200.
    return offer["can_check"].AsBool() ? R"({"player_action":2})"
           : offer["can_call"].AsBool()
               ? fmt::format(R"({{"player_action":3,"raised_amount":{}}})", offer["call_bet"].Dump())
               : R"({"player_action":1})";
  }
  if (type == TableType::POKER_PATTI)
    return fmt::format(R"({{"player_action":3,"raised_amount":{}}})", offer["chaal_bet"].Dump());
  return fmt::format(R"({{"bet_amount":{}}})", offer["current_bet"].Dump());
}

// Cuts one continuous game into five scripts. A script is added only when its recording ends, so
// `scripts.size()` in the callback is the number of the one in progress: the guest sits down in
// number 0, socialises in 1 and tries the side games in 2.
std::vector<std::string> RecordTable(TableType type, int place, uint64_t seed) {
  Recorder recorder(seed);
  Guest& me = recorder.me;
  me.Join(me.Create(type, place));
  const int64_t buyIn = me.Snapshot().table_info->buy_in_auto;
  // Lives across all five scripts and flips at each turn, so the first turn is followed and the
  // second answered with SeeCards.
  bool follows = false;
  const auto play = [&](const Guest::Heard& message) -> std::vector<std::string> {
    using namespace ServerMatchOpcodes;
    switch (message.opcode) {
      case ClientMatchOpcodes::TableJoin:
        if (recorder.scripts.empty()) me.Sit(type == TableType::POKER ? 4 : 2, buyIn, true);
        if (recorder.scripts.size() == 1) recorder.Socialise();
        if (recorder.scripts.size() != 2) return {};
        me.Send(UpdateBuyInAmount, fmt::format(R"({{"buy_in_amount":{}}})", buyIn));
        me.Send(UpdateAutoActions, R"({"check":true})");
        me.Send(MiniGameHighLowRequest, "{}");
        me.Send(MiniGameHighLowRequest, R"({"state":1,"bet_amount":100})");
        me.Send(SlotJackPotRequest);
        me.Send(MiniGameSlotRequest, R"({"bet_amount":100})");
        return {};
      case ClientMatchOpcodes::MyTurn:
        // Every other time, or a refused turn would be offered and refused for ever.
        if ((follows = !follows)) {
          me.Send(TurnPlayed, Follow(type, message.body["player_turn_info"]));
        } else {
          me.Send(SeeCards);
        }
        // Goes into the script alone, whichever answer the recorded guest has just sent.
        return {"chaalBtn"};
      default: return {};
    }
  };
  for (int i = 0; i < 5; ++i) recorder.Record(kMessagesOfAScript, play);
  return recorder.scripts;
}

}  // namespace

std::vector<std::string> RecordTables() {
  std::vector<std::string> scripts;
  using enum TableType;
  // The seed is raised before use, so the tables get 1 to 5, and five scripts each make 25.
  for (uint64_t seed = 0; const auto& [type, place] : std::vector<std::pair<TableType, int>>{
                              {NORMAL, 0}, {VARIATION, 3}, {VARIATION, 0}, {POKER, 3}, {POKER_PATTI, 3}}) {
    std::ranges::copy(RecordTable(type, place, ++seed), std::back_inserter(scripts));
  }
  return scripts;
}

// Gives two scripts for each of eight seeds, the first of about 4 messages at seed 1 and 32 at
// seed 8. Odd seeds add the social messages and a full turn of taps, even ones leave the turn
// alone. The guest itself sends no move; the taps exist only in the script.
std::vector<std::string> RecordBattles() {
  std::vector<std::string> scripts;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Recorder recorder(seed);
    Guest& me = recorder.me;
    recorder.house.clubs.SetPlace({me.id, recorder.house.clubs.Search("%", 1).at(0).id, ClubState::MEMBER});
    me.Join(R"({"bet_amount":1000})");
    const auto play = [&](const Guest::Heard& message) -> std::vector<std::string> {
      if (message.opcode == ClientMatchOpcodes::GameReady && seed % 2 == 1) recorder.Socialise();
      if (message.opcode == ClientMatchOpcodes::GamePlay) return {"OnSortClick", "myCards#0", "turnCards#1"};
      if (message.opcode != ClientMatchOpcodes::MyTurn || seed % 2 == 0) return {};
      return {"myCards#0", "turnCards#0", "myCards#1", "turnCards#1", "myCards#2", "turnCards#2", "goBtn"};
    };
    // A first part of another length each time, so that the second's snapshot falls into every phase.
    recorder.Record(seed * 4, play);
    recorder.Record(kMessagesOfAScript, play);
    std::ranges::copy(recorder.scripts, std::back_inserter(scripts));
  }
  return scripts;
}

Step ShiftTimes(const Step& step, int64_t ms) {
  constexpr int64_t kDay = std::chrono::days(1) / 1ms;
  return step.Changed([ms](const Json& value) -> Json {
    if (value.GetKind() != Json::Kind::Integer) return value;
    const int64_t number = value.AsInteger();
    // Times are known by their size alone: within a day of the default start, both ends excluded.
    // Opcodes, waits and small amounts fall outside and stay as they are, and so would a time from
    // a game that ran for longer than a day.
    const bool isTime = number > ManualClock::kDefaultStartMs - kDay && number < ManualClock::kDefaultStartMs + kDay;
    return isTime ? number + ms : number;
  });
}

}  // namespace velmora::fuzz
