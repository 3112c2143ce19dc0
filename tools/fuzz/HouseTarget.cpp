#include <gtest/gtest.h>

#include <array>
#include <set>

#include "common/Opcodes.h"
#include "house/House.h"
#include "house/server/SocketSession.h"
#include "platform/engine/ManualClock.h"
#include "tools/fuzz/Script.h"
#include "tools/fuzz/Target.h"

namespace velmora::fuzz {
namespace {

using namespace house;

constexpr size_t kPeople = 3;
constexpr Duration kLongestRun = 4min;

/// Persons 0 and 1 are friends, and the leader and a member of a club. Person 2 is a stranger.
constexpr auto kPrelude = R"(
["rpc",0,"create_group",{"name":"TIGERS","open":true,"max_count":5,"avatar_url":"club_avatar_1","metadata":{"min_player_level":1}}]
["post",1,"groups.join",{"group_id":"$club"}]
["post",0,"friends.add",{"ids":["$u1"]}]
["post",1,"friends.add",{"ids":["$u0"]}])";

/// A new house with three people signed in. It must answer in JSON, never fail inside, and hold no chips back once
/// they have all gone.
///
///     ["post", who, operation, body]  ["rpc", who, id, payload]  ["ask", who, operation, members]  ["frame", who,
///     frame]
///     ["join", who, matchId]  ["send", who, opcode, body]  ["drop", who]  ["connect", who]
///     ["wait", ms]  ["until", opcode]
///
/// Who 3 is the person last told that it is their turn. The text "$key" stands for the last value that the person has
/// been sent under that key, "$key0" for the first item of such a list, and $me, $u0 to $u2, $bot, $club, $royal and
/// $table for ids.
class HouseRun {
 public:
  HouseRun() {
    for (size_t who = 0; who < kPeople; ++who) {
      const Account account = house_.accounts.Create(Origin::Device, std::to_string(who));
      house_.accounts.SetProfile(account.id, "Person", "avatar_1");
      people_[who].token = house_.sessions.Issue(account);
      people_[who].known["me"] = ids_["u" + std::to_string(who)] = account.id;
      Connect(people_[who]);
    }
    ids_["bot"] = house_.houseAccounts.All().front().id;
    ids_["royal"] = house_.clubs.Search("ROYAL TRAIL", 1).at(0).id;
    for (const Step& step : StepsOf(kPrelude)) Take(step);
  }

  void Take(const Step& given) {
    const size_t who = given.Choice(1, kPeople + 1);
    Person& person = who == kPeople ? *onTurn_ : people_[who];
    const Step step = given.Changed([&](const Json& value) { return Resolve(person, value); });
    if (step.Is("post")) Post(person, step.Text(2), step.Text(3));
    if (step.Is("rpc")) Rpc(person, step.Text(2), step.Text(3));
    if (step.Is("ask")) Ask(person, step.Text(2), step.At(3));
    if (step.Is("join")) Ask(person, "match.join", Json::Object().Add("match_id", step.Text(2)));
    if (step.Is("send")) {
      Json message = Json::Object().Add("op", "match.send").Add("match_id", person.known["match_id"]);
      Receive(person, message.Add("opcode", step.At(2)).Add("body", step.Text(3)).Dump());
    }
    if (step.Is("frame")) Receive(person, step.Text(2));
    if (step.Is("raw")) Receive(people_[0], step.Text(1));
    if (step.Is("drop")) person.socket.reset();
    if (step.Is("connect")) Connect(person);
    if (step.Is("wait")) Wait(step.Time(1, 70s), std::nullopt);
    if (step.Is("until")) Wait(40s, step.Number(1));
  }

  void Finish() {
    for (Person& person : people_) person.socket.reset();
    clock_.Advance(61s);
    EXPECT_EQ(house_.database.Number("SELECT count(*) FROM stakes WHERE chips > 0 OR arrival > 0"), 0);
  }

 private:
  struct Person {
    std::string token;
    std::map<std::string, Json> known;
    std::optional<SocketSession> socket;
  };

  void Connect(Person& person) {
    person.socket.emplace(
        house_, house_.sessions,
        SocketSession::Wire{[this, &person](const std::string& frame) { Hear(person, frame); }, [] {}});
    Ask(person, "hello", Json::Object().Add("token", person.token));
  }

  void Post(Person& person, const std::string& operation, const std::string& body) {
    Hear(person,
         house_.api.Handle({"POST", "/api/" + operation, {{"authorization", "Bearer " + person.token}}, body}).body);
  }

  void Rpc(Person& person, const std::string& id, const std::string& payload) {
    Post(person, "rpc", Json::Object().Add("rpc_id", id).Add("payload", payload).Dump());
    if (id == "create_game_table") ids_["table"] = person.known["match_id"];
    if (id == "create_group") ids_["club"] = house_.clubs.PlaceOf(ids_["u0"].AsText()).clubId;
  }

  /// A member that is an object goes as JSON text.
  static void Ask(Person& person, const std::string& operation, const Json& members) {
    Json frame = Json::Object().Add("id", 1).Add("op", operation);
    for (size_t i = 0; members.GetKind() == Json::Kind::Object && i < members.Keys().size(); ++i) {
      const Json& value = members.Values()[i];
      frame.Add(members.Keys()[i], value.GetKind() == Json::Kind::Object ? value.Dump() : value);
    }
    Receive(person, frame.Dump());
  }

  static void Receive(Person& person, const std::string& frame) {
    if (person.socket) person.socket->Receive(frame);
  }

  void Wait(Duration time, std::optional<int64_t> untilOpcode) {
    heard_.clear();
    const Duration end = std::min(clock_.Elapsed() + time, kLongestRun);
    for (int step = 0; clock_.Elapsed() < end && !(untilOpcode && heard_.contains(*untilOpcode)); ++step) {
      if (step % 16 == 0) std::ranges::for_each(people_, [](Person& person) { Ask(person, "ping", {}); });
      clock_.Advance(std::min<Duration>(500ms, end - clock_.Elapsed()));
    }
  }

  void Hear(Person& person, const std::string& text) {
    const std::optional<Json> json = TryParse(text);
    ASSERT_TRUE(json) << text;
    const Json& opcode = (*json)["opcode"];
    if (opcode.IsNull()) return Remember(person, "", *json);
    heard_.insert(opcode.AsInteger());
    if (opcode.AsInteger() == ClientMatchOpcodes::MyTurn) onTurn_ = &person;
    // Only what leads on to an answer; reading every message would halve the runs.
    if (kAnswered.contains(opcode.AsInteger())) Remember(person, "", (*json)["body"]);
  }

  static void Remember(Person& person, const std::string& key, const Json& value) {
    if (value.GetKind() == Json::Kind::Object) {
      for (size_t i = 0; i < value.Keys().size(); ++i) Remember(person, value.Keys()[i], value.Values()[i]);
    } else if (value.GetKind() == Json::Kind::List) {
      for (int i = 0; const Json& item : value.Items()) Remember(person, key + std::to_string(i++), item);
    } else if (value.GetKind() == Json::Kind::Text && value.AsText().starts_with('{')) {
      Remember(person, key, TryParse(value.AsText()).value_or(Json()));
    } else {
      person.known[key] = value;
    }
  }

  Json Resolve(const Person& person, const Json& value) const {
    if (value.GetKind() != Json::Kind::Text || !value.AsText().starts_with('$')) return value;
    for (const auto* values : {&ids_, &person.known}) {
      if (const auto found = values->find(value.AsText().substr(1)); found != values->end()) return found->second;
    }
    return {};
  }

  static inline const std::set<int64_t> kAnswered{
      ClientMatchOpcodes::GamePlay,        ClientMatchOpcodes::SeeCardsCallback,
      ClientMatchOpcodes::MyTurn,          ClientMatchOpcodes::HighLowResponse,
      ClientMatchOpcodes::PlayerCardsSeen, ClientMatchOpcodes::BattleCardsUpdated};

  ManualClock clock_;
  House house_{clock_, {.listen = "", .seed = 1}};
  std::map<std::string, Json> ids_;
  std::set<int64_t> heard_;
  std::array<Person, kPeople> people_;
  Person* onTurn_ = people_.data();
};

struct HouseTarget final : Target {
  void Run(std::string_view input) override {
    const LogCheck logCheck;
    HouseRun run;
    for (const Step& step : StepsOf(input)) run.Take(step);
    run.Finish();
  }
};

}  // namespace

std::unique_ptr<Target> MakeHouseTarget() { return std::make_unique<HouseTarget>(); }

}  // namespace velmora::fuzz
