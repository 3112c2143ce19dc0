#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <list>

#include "house/House.h"
#include "house/server/SocketSession.h"
#include "platform/engine/ManualClock.h"
#include "platform/link/Session.h"

namespace velmora::house {

/// `text` with each $ replaced by the next value, which keeps literal JSON readable.
template <class... Values>
std::string Fill(std::string text, const Values&... values) {
  size_t at = 0;
  for (const std::string& value : std::vector<std::string>{fmt::format("{}", values)...}) {
    at = text.find('$', at);
    text.replace(at, 1, value);
    at += value.size();
  }
  return text;
}

/// A reply's body; for a refusal its status and message, as in "404 Not found.".
inline std::string Told(const HttpResponse& response) {
  if (response.status == 200) return response.body;
  return fmt::format("{} {}", response.status, Json::Parse(response.body)["message"].AsText());
}

/// A signed-in client that speaks to the house directly, in literal JSON.
class Visitor {
 public:
  Visitor(House& house, std::string sessionToken)
      : token(std::move(sessionToken)), id(link::Session::Restore(token)->UserId()), house_(house) {}

  std::string Post(const std::string& operation, const std::string& body = "{}") {
    return Told(house_.api.Handle({"POST", "/api/" + operation, {{"authorization", "Bearer " + token}}, body}));
  }

  /// The reply's payload, or the refusal.
  std::string Rpc(const std::string& rpcId, const std::string& payload = "{}") {
    const std::string reply = Post("rpc", Fill(R"({"rpc_id":"$","payload":$})", rpcId, QuoteJson(payload)));
    return reply.starts_with('{') ? Json::Parse(reply)["payload"].AsText() : reply;
  }

  /// Opens a socket and returns the answer to its hello.
  std::string Connect() {
    isClosed = false;
    socket.emplace(house_, house_.sessions,
                   SocketSession::Wire{[this](const std::string& frame) { frames.push_back(frame); },
                                       [this] { isClosed = true; }});
    return Ask(Fill(R"("op":"hello","token":"$")", token));
  }

  /// Sends a request with these members. Returns the result or the error; what was pushed stays in `frames`.
  std::string Ask(const std::string& members) {
    const size_t at = frames.size();
    socket->Receive(R"({"id":7,)" + members + "}");
    const Json reply = Json::Parse(frames.at(at));
    frames.erase(frames.begin() + at);
    EXPECT_EQ(reply["id"].Dump(), "7") << "A push overtook the reply.";
    return reply["error"].IsNull() ? reply["result"].Dump() : reply["error"].AsText();
  }

  /// The notifications pushed since the last call, each as "code subject content".
  std::vector<std::string> Notified() {
    std::vector<std::string> notices;
    for (const std::string& frame : std::exchange(frames, {})) {
      const Json notice = Json::Parse(frame)["notification"];
      if (notice.IsNull()) continue;
      notices.push_back(
          Fill("$ $ $", notice["code"].AsInteger(), notice["subject"].AsText(), notice["content"].AsText()));
    }
    return notices;
  }

  int64_t Chips() const { return house_.ledger.Wallet(id); }

  const std::string token;
  const std::string id;
  std::vector<std::string> frames;
  bool isClosed = false;
  std::optional<SocketSession> socket;

 private:
  House& house_;
};

/// A house in memory, with no port.
class HouseTest : public testing::Test {
 protected:
  /// The token, or the refusal.
  std::string Authenticate(const std::string& way, const std::string& body, bool isLoopback = true) {
    const std::string reply = Told(house.api.Handle(
        {"POST", "/api/auth." + way, {{"x-server-key", house.configuration.serverKey}}, body, isLoopback}));
    return reply.starts_with('{') ? Json::Parse(reply)["token"].AsText() : reply;
  }

  Visitor& SignIn(const std::string& deviceId) {
    return visitors.emplace_back(house, Authenticate("device", Fill(R"({"device_id":"$","create":true})", deviceId)));
  }

  /// Signed in, named and online.
  Visitor& Guest(const std::string& name) {
    Visitor& guest = SignIn(name);
    house.accounts.SetProfile(guest.id, name, "avatar_3");
    guest.Connect();
    return guest;
  }

  /// Lets time pass while everybody online keeps pinging.
  void Wait(std::chrono::seconds time) {
    for (; time > 0s; --time) {
      clock.Advance(1s);
      for (Visitor& visitor : visitors) {
        if (visitor.socket && !visitor.isClosed) visitor.Ask(R"("op":"ping")");
      }
    }
  }

  ManualClock clock;
  House house{clock, {.listen = "", .seed = 1}};
  std::list<Visitor> visitors;
};

/// Lets anybody in but a player named "Nobody", and writes down what it hears.
class FakeMatch : public Match {
 public:
  explicit FakeMatch(Matches& matches) : matches_(matches) { matches.Open("m1", *this); }
  ~FakeMatch() override { matches_.Close("m1"); }

  void Join(const Account& user) override {
    if (user.name == "Nobody") throw Refusal("you are not allowed to join this table");
    present_.push_back(user.id);
    matches_.Send("m1", user.id, 500, "snapshot");
  }
  void OnMessage(const std::string&, int opcode, const std::string& body) override {
    heard.push_back(Fill("$ $", opcode, body));
  }
  void OnDropped(const std::string& userId) override { heard.push_back("dropped " + userId); }
  void OnInvited(const Account& housePlayer) override { heard.push_back("invited " + housePlayer.name); }
  std::string Label() const override { return R"({"vip":false})"; }
  Venue GetVenue() const override { return Venue::Poker; }
  std::vector<std::string> Present() const override { return present_; }

  std::vector<std::string> heard;

 private:
  Matches& matches_;
  std::vector<std::string> present_;
};

}  // namespace velmora::house
