#pragma once

#include <QByteArray>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Promise.h"
#include "platform/engine/Record.h"
#include "platform/link/Endpoint.h"
#include "platform/link/Session.h"
#include "platform/link/Transport.h"
#include "support/FakeAnswer.h"

namespace velmora {

/// A match message as it left the client.
struct SentMatchMessage {
  int64_t opcode = 0;
  std::string body;
  std::string matchId;

  friend std::ostream& operator<<(std::ostream& out, const SentMatchMessage& message) {
    return out << message.opcode << ' ' << message.body << " to " << message.matchId;
  }
};

/// The network of a test: a game server, and any other host, scripted with literal JSON. It shares no record with the
/// client, so a wrong key on either side shows.
///
///     FakeServer server(clock);
///     server.OnRpc("get_daily_bonus").Reply(R"({"error_code":6})");
///     server.On("match.join").Fail("Match not found");
///     ...
///     server.PushMatchState("m1", 702, R"({"seat_no":3})");
///     clock.Advance(0s);
///     EXPECT_THAT(server.Sent(200), ElementsAre(R"({"action":1})"));
///
/// Requests are recorded at once. Whatever the server says arrives, in order, when the clock next advances (by any
/// amount) and never inside a call. A call that has no script is held, and so times out; only hello and ping are
/// answered unasked.
class FakeServer final : public link::Transport {
 public:
  static constexpr int64_t kNeverExpires = ManualClock::kDefaultStartMs * 2;

  explicit FakeServer(Clock& clock) : clock_(clock) {
    On("hello").Reply();
    On("ping").Reply();
  }

  /// Any endpoint leads here; this one is for tests that do not care.
  static link::Endpoint Endpoint() { return {.serverKey = "server-key", .host = "game.test", .port = 7000}; }

  static std::string MakeToken(const std::string& userId, const std::string& username = "player",
                               int64_t expiresAtMs = kNeverExpires) {
    const Json claims = Json::Object().Add("user_id", userId).Add("username", username).Add("expires_at", expiresAtMs);
    const auto format = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
    return QByteArray::fromStdString(claims.Dump()).toBase64(format).toStdString() + ".c2lnbmVk";
  }

  static link::Session MakeSession(const std::string& userId, const std::string& username = "player",
                                   int64_t expiresAtMs = kNeverExpires) {
    return link::Session::Restore(MakeToken(userId, username, expiresAtMs)).value();
  }

  // Scripting answers.

  /// An operation of the HTTP API or of the socket: "account.get", "match.join".
  FakeAnswer& On(const std::string& operation) { return answers_[operation]; }
  /// A procedure, whether it is called over HTTP or over the socket.
  FakeAnswer& OnRpc(const std::string& id) { return answers_[RpcName(id)]; }
  /// A GET of exactly this address: the launch configuration, a picture.
  FakeAnswer& OnUrl(const std::string& url) { return answers_[url]; }

  /// Lets all three ways of signing in succeed as this user.
  void AcceptSignIn(const std::string& userId, const std::string& username = "player") {
    for (const char* way : {"auth.device", "auth.social", "auth.games"}) {
      On(way).Reply(Json::Object().Add("token", MakeToken(userId, username)).Dump());
    }
  }

  /// Lets every join succeed, with the id that was asked for and this label.
  void AcceptJoins(const std::string& label = "{}") {
    On("match.join").ReplyWith([label](const std::string& request) {
      return Json::Object().Add("match_id", Json::Parse(request)["match_id"]).Add("label", label).Dump();
    });
  }

  // Speaking unasked. Without an open socket these go nowhere.

  /// A frame, byte for byte.
  void Push(std::string frame) { Say(line_, std::move(frame)); }

  void PushMatchState(const std::string& matchId, int64_t opcode, const std::string& body = "{}") {
    Push(EventNamed("match.state").Add("match_id", matchId).Add("opcode", opcode).Add("body", body).Dump());
  }

  void PushNotification(int code, const std::string& content, const std::string& subject = {},
                        const std::string& id = "n1") {
    const Json record = Json::Object().Add("id", id).Add("code", code).Add("subject", subject).Add("content", content);
    Push(EventNamed("notification").Add("notification", record).Dump());
  }

  void PushChannelMessage(const std::string& channelId, const std::string& content, const std::string& id = "c1") {
    const Json record = Json::Object().Add("channel_id", channelId).Add("message_id", id).Add("content", content);
    Push(EventNamed("channel.message").Add("message", record).Dump());
  }

  // Breaking things.

  /// Closes the socket from the server's side.
  void Drop() { Hang(line_, "The remote host closed the connection"); }
  /// A dead line: nothing opens, closes or arrives any more, over HTTP or the socket.
  void GoSilent(bool silent = true) { isSilent_ = silent; }
  /// New sockets and HTTP requests fail with "Connection refused"; an open socket stays.
  void RefuseConnections(bool refuse = true) { isRefusing_ = refuse; }

  // What the client has said.

  /// The JSON of each request for an operation; on the socket without `id` and `op`.
  std::vector<std::string> Requests(const std::string& operation) const {
    const auto found = requests_.find(operation);
    return found == requests_.end() ? std::vector<std::string>() : found->second;
  }

  /// The payload of each call of a procedure.
  std::vector<std::string> Rpcs(const std::string& id) const { return Requests(RpcName(id)); }

  /// The body of each match message with this opcode.
  std::vector<std::string> Sent(int64_t opcode) const {
    std::vector<std::string> bodies;
    for (const auto& message : matchMessages) {
      if (message.opcode == opcode) bodies.push_back(message.body);
    }
    return bodies;
  }

  /// Whether the client holds a socket that is open.
  bool IsConnected() const {
    const auto line = line_.lock();
    return line && line->isOpen;
  }

  /// Forgets what has been recorded so far; scripts stay.
  void ClearRecords() {
    requests_.clear();
    calls.clear();
    matchMessages.clear();
    httpRequests.clear();
    socketUrls.clear();
    frames.clear();
  }

  /// The operation, procedure id or URL of every call in order, pings and match messages apart.
  std::vector<std::string> calls;
  std::vector<SentMatchMessage> matchMessages;
  std::vector<link::HttpRequest> httpRequests;
  /// One for each attempt to connect.
  std::vector<std::string> socketUrls;
  /// Every frame of the client, byte for byte.
  std::vector<std::string> frames;

  Task<link::HttpReply> Fetch(link::HttpRequest request) override {
    httpRequests.push_back(request);
    const Promise<Outcome> answer;
    const auto deliver = [this, answer](const Outcome& outcome, Duration delay) {
      Later(delay, [answer, outcome] { answer.Resolve(outcome); });
    };

    const size_t api = request.method == "POST" ? request.url.find(kApi) : std::string::npos;
    const std::string name = api == std::string::npos ? request.url : request.url.substr(api + kApi.size());
    if (isRefusing_) {
      deliver({.kind = Outcome::Kind::Break, .text = kRefused}, {});
    } else {
      Take(name, request.body, deliver);
    }

    const Outcome outcome = co_await answer.Result();
    if (outcome.kind == Outcome::Kind::Break) throw link::TransportError(outcome.text);
    if (outcome.text.size() > request.maxReplyBytes) throw link::TransportError("The reply is too large.");
    const bool isRefusal = outcome.kind == Outcome::Kind::Refusal;
    co_return {outcome.status, isRefusal ? Json::Object().Add("message", outcome.text).Dump() : outcome.text};
  }

  std::unique_ptr<link::Connection> Open(const std::string& url) override {
    socketUrls.push_back(url);
    auto connection = std::make_unique<FakeConnection>(*this);
    line_ = connection->line;
    if (isRefusing_) {
      Hang(line_, kRefused);
    } else {
      Later({}, [weak = line_] {
        const auto line = weak.lock();
        if (!line) return;
        line->isOpen = true;
        line->client.OnOpened.Raise();
      });
    }
    return connection;
  }

 private:
  using Outcome = FakeAnswer::Outcome;

  static constexpr std::string_view kApi = "/api/";
  static constexpr auto kRefused = "Connection refused";

  /// Lives as long as the client's connection; all that is on its way there holds it weakly.
  struct Line {
    link::Connection& client;
    bool isOpen = false;
  };

  struct FakeConnection final : link::Connection {
    explicit FakeConnection(FakeServer& server) : server(server), line(std::make_shared<Line>(Line{*this})) {}
    void Send(const std::string& text) override { server.Hear(line, text); }

    FakeServer& server;
    std::shared_ptr<Line> line;
  };

  static std::string RpcName(const std::string& id) { return "rpc:" + id; }
  static Json EventNamed(const char* name) { return Json::Object().Add("event", name); }

  void Hear(const std::weak_ptr<Line>& line, const std::string& text) {
    frames.push_back(text);
    const Json frame = Json::Parse(text);
    const std::string operation = frame["op"].AsText();
    if (operation == "match.send") {
      matchMessages.push_back({frame["opcode"].AsInteger(), frame["body"].AsText(), frame["match_id"].AsText()});
      return;
    }

    Json request = Json::Object();
    for (const std::string& key : frame.Keys()) {
      if (key != "id" && key != "op") request.Add(key, frame[key]);
    }
    const std::string head = R"({"id":)" + frame["id"].Dump();
    Take(operation, request.Dump(), [this, line, head](const Outcome& outcome, Duration delay) {
      switch (outcome.kind) {
        case Outcome::Kind::Reply: return Say(line, head + R"(,"result":)" + outcome.text + '}', delay);
        case Outcome::Kind::Refusal: return Say(line, head + R"(,"error":)" + QuoteJson(outcome.text) + '}', delay);
        case Outcome::Kind::Break: return Hang(line, outcome.text, delay);
      }
    });
  }

  /// Records a call and hands it to its script. A procedure's script deals in payloads, which are unwrapped here.
  void Take(const std::string& name, const std::string& request, FakeAnswer::Deliver deliver) {
    requests_[name].push_back(request);
    if (name != "rpc") {
      if (name != "ping") calls.push_back(name);
      return On(name).Take(request, std::move(deliver));
    }

    const Json call = Json::Parse(request);
    const std::string& id = call["rpc_id"].AsText();
    calls.push_back(id);
    requests_[RpcName(id)].push_back(call["payload"].AsText());
    OnRpc(id).Take(call["payload"].AsText(), [id, deliver = std::move(deliver)](Outcome outcome, Duration delay) {
      if (outcome.kind == Outcome::Kind::Reply) {
        outcome.text = Json::Object().Add("rpc_id", id).Add("payload", outcome.text).Dump();
      }
      deliver(outcome, delay);
    });
  }

  void Say(const std::weak_ptr<Line>& weak, std::string frame, Duration delay = {}) {
    Later(delay, [weak, frame = std::move(frame)] {
      if (const auto line = weak.lock(); line && line->isOpen) line->client.OnText.Raise(frame);
    });
  }

  void Hang(const std::weak_ptr<Line>& weak, std::string reason, Duration delay = {}) {
    Later(delay, [weak, reason = std::move(reason)] {
      const auto line = weak.lock();
      if (!line) return;
      line->isOpen = false;
      line->client.OnClosed.Raise(reason);
    });
  }

  void Later(Duration delay, std::function<void()> action) {
    if (isSilent_) return;
    std::erase_if(timers_, [](const Subscription& timer) { return !timer.IsActive(); });
    timers_.push_back(clock_.After(delay, std::move(action)));
  }

  Clock& clock_;
  std::map<std::string, FakeAnswer> answers_;
  std::map<std::string, std::vector<std::string>> requests_;
  std::weak_ptr<Line> line_;
  std::vector<Subscription> timers_;
  bool isSilent_ = false;
  bool isRefusing_ = false;
};

}  // namespace velmora
