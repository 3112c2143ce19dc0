/*
 * Fuzzes the link's client and socket on a manual clock, against a fake server and fixed HTTP
 * replies. Steps of the script push frames, start calls, drop the connection or pass time. `Watch`
 * starts a call through `Await`, which counts it in `pending_` until it ends and checks the type
 * of any error. An armed reaction fires on the next socket event or finished call, so the socket
 * is also used from within its own callbacks.
 */
#include <gtest/gtest.h>

#include "platform/engine/TaskScope.h"
#include "platform/link/Client.h"
#include "platform/link/Socket.h"
#include "support/FakeServer.h"
#include "tools/fuzz/Script.h"
#include "tools/fuzz/Target.h"

namespace velmora::fuzz {
namespace {

using namespace link;

/// Answers every HTTP request alike.
struct FixedReply final : Transport {
  Task<HttpReply> Fetch(HttpRequest) override { co_return reply; }
  // Only the client uses this transport, for HTTP; the socket gets its connections from the
  // `FakeServer`.
  std::unique_ptr<Connection> Open(const std::string&) override { return nullptr; }

  HttpReply reply;
};

/// A client and a socket whose server says what the script says. Every call must end, in one of the link's own ways.
///
///     ["frame", frame]               also any line that is no step
///     ["ask", which]                 a socket request, left for a frame to answer
///     ["http", which, status, body]  an operation and its reply
///     ["react", what]                what the socket's owner does on the next event or reply
///     ["connect", holdHello]  ["drop"]  ["wait", ms]
class LinkRun {
 public:
  // The socket starts unconnected, so a script can also make calls before any connect.
  LinkRun() { NewSocket(); }

  void Take(const Step& step) {
    if (step.Is("frame") || step.Is("raw")) server_.Push(step.Text(1));
    if (step.Is("ask")) Ask(step.Choice(1, 5));
    if (step.Is("http")) Fetch(step.Choice(1, 12), {static_cast<int>(step.Choice(2, 1000)), step.Text(3)});
    if (step.Is("react")) reaction_ = step.Choice(1, 5);
    if (step.Is("connect")) Connect(step.Number(1) != 0);
    if (step.Is("drop")) server_.Drop();
    // Time moves only through "wait" steps and the run-out in `Finish`; other steps advance by
    // zero.
    clock_.Advance(step.Is("wait") ? step.Time(1, 12s) : 0s);
  }

  void Finish() {
    // Disarmed first, or a call ending during the last advance could start another that has no
    // time left to end.
    reaction_ = 0;
    clock_.Advance(11s);
    EXPECT_EQ(pending_, 0);
  }

 private:
  void NewSocket() {
    // Dropped before the old socket is destroyed by the assignment below, so that its last events
    // do not reach `React`.
    listening_.clear();
    socket_ = std::make_unique<Socket>(server_, clock_, FakeServer::Endpoint());
    const auto listen = [this](auto&... events) {
      (listening_.push_back(events.Subscribe([this](const auto&...) { React(); })), ...);
    };
    listen(socket_->OnDisconnect, socket_->OnError, socket_->OnNotification, socket_->OnStreamState,
           socket_->OnStreamPresence, socket_->OnChannelMessage, socket_->OnChannelPresence, socket_->OnMatchState,
           socket_->OnMatchPresence);
  }

  void React() {
    // The reaction is cleared before it acts, so it fires once. With 1 armed, an event closes the
    // socket, and a disconnect event raised by that finds 0 and does nothing.
    switch (std::exchange(reaction_, 0)) {
      case 1: return socket_->Close();
      case 2:
        // A connect is not meant to outlive its socket.
        if (!socket_->IsConnected()) socket_->Close();
        // This may run inside an event of the very socket it replaces, which tries an owner that
        // destroys its socket while being called.
        return NewSocket();
      case 3: return Watch(socket_->Connect(FakeServer::MakeSession("another")));
      case 4: return Ask(0);
    }
  }

  void Connect(bool holdHello) {
    // Set before connecting, so that the server's behaviour is settled when the hello arrives.
    holdHello ? server_.On("hello").Hold() : server_.On("hello").Reply();
    Watch(socket_->Connect(session_));
  }

  void Ask(size_t which) {
    switch (which) {
      case 0: return Watch(socket_->Rpc("id", "{}"));
      case 1: return Watch(socket_->JoinMatch("m1"));
      case 2: return Watch(socket_->JoinChannel("club", ChannelType{}, true, false));
      case 3: return Watch(socket_->LeaveChannel("club"));
      default: return Watch(socket_->WriteChannelMessage("club", "{}"));
    }
  }

  void Fetch(size_t which, HttpReply reply) {
    // Must be in place before the call below, because the transport hands out whatever reply is
    // current.
    http_.reply = std::move(reply);
    switch (which) {
      case 0: return Watch(client_.AuthenticateDevice("device", true));
      case 1: return Watch(client_.Rpc(session_, "id", "{}"));
      case 2: return Watch(client_.GetAccount(session_));
      case 3: return Watch(client_.GetUsers(session_, {"u1"}));
      case 4: return Watch(client_.ListFriends(session_));
      case 5: return Watch(client_.ListNotifications(session_, 10));
      case 6: return Watch(client_.ListLeaderboardRecords(session_, "chips", {}, 10));
      case 7: return Watch(client_.ListGroups(session_, "%", 10));
      case 8: return Watch(client_.ListUserGroups(session_, "u1"));
      case 9: return Watch(client_.ListGroupUsers(session_, "club"));
      case 10: return Watch(client_.ListChannelMessages(session_, "club", 10, true));
      default: return Watch(client_.JoinGroup(session_, "club"));
    }
  }

  template <class T>
  void Watch(Task<T> call) {
    calls_.Run(Await(std::move(call)));
  }

  template <class T>
  Task<> Await(Task<T> call) {
    // Raised before the first wait, so a call that never ends keeps the count above zero and fails
    // `Finish`.
    ++pending_;
    try {
      co_await call;
    } catch (...) {
      // Reads the exception being handled, so it has to stay inside the handler.
      const Error error = Error::Current();
      EXPECT_TRUE(error.As<ApiError>() || error.As<SocketError>() || error.As<TimeoutError>() ||
                  error.As<TransportError>() || error.As<JsonError>())
          << error.Trace();
    }
    // Lowered before `React`, which may start a further call that is counted on its own.
    --pending_;
    React();
  }

  ManualClock clock_;
  FakeServer server_{clock_};
  FixedReply http_;
  const Session session_ = FakeServer::MakeSession("me");
  Client client_{http_, clock_, FakeServer::Endpoint()};
  size_t reaction_ = 0;
  int pending_ = 0;
  std::vector<Subscription> listening_;
  std::unique_ptr<Socket> socket_;
  // Declared last, so it is destroyed first, while the socket, client and clock that the calls use
  // still exist.
  TaskScope calls_;
};

struct LinkTarget final : Target {
  void Run(std::string_view input) override {
    // Outlives `run`, so the run's teardown falls within its lifetime too.
    const LogCheck logCheck;
    LinkRun run;
    for (const Step& step : StepsOf(input)) run.Take(step);
    run.Finish();
  }
};

}  // namespace

std::unique_ptr<Target> MakeLinkTarget() { return std::make_unique<LinkTarget>(); }

}  // namespace velmora::fuzz
