/*
 * Wraps another transport and makes it behave as up, down or stalled. A socket puts what travels
 * in either direction into one queue, which empties at once unless the line is stalled; Cut and
 * Restore reach the sockets through events. Requests and dialling share a token whose lifetime
 * tells whether the line is busy.
 */
#include "tools/simulation/FaultyLine.h"

#include <deque>

#include "platform/engine/Wait.h"

namespace velmora {
namespace {

constexpr auto kRefused = "Connection refused";

}  // namespace

/// Passes each happening on, in order, as soon as the line lets it through.
class FaultyLine::Socket final : public link::Connection {
 public:
  Socket(FaultyLine& line, const std::string& url)
      : line_(line),
        cut_(line.onCut_.Subscribe([this] { Close("The remote host closed the connection"); })),
        restored_(line.onRestored_.Subscribe([this] { Release(); })) {
    if (line.state_ == State::Down) {
      // Refused by way of the clock and not in the constructor, where nobody can have subscribed
      // to OnClosed yet.
      refusal_ = line.clock_.After(0s, [this] { Close(kRefused); });
    } else {
      // Dialling queues like the rest, so texts sent during a stall line up behind it.
      Pass([this, url] { Dial(url); });
    }
  }

  ~Socket() override {
    // Destroying the real connection here would close it through a stalled line. Restore does it
    // later.
    if (real_ && line_.state_ == State::Stalled) line_.abandoned_.push_back(std::move(real_));
  }

  void Send(const std::string& text) override {
    Pass([this, text] {
      if (real_) real_->Send(text);
    });
  }

 private:
  void Dial(const std::string& url) {
    dialling_ = line_.BusyToken();
    real_ = line_.beyond_.Open(url);
    opened_ = real_->OnOpened.Subscribe([this] {
      dialling_.reset();
      Pass([this] { OnOpened.Raise(); });
    });
    text_ = real_->OnText.Subscribe([this](const std::string& text) { Pass([this, text] { OnText.Raise(text); }); });
    closed_ = real_->OnClosed.Subscribe([this](const std::string& reason) {
      dialling_.reset();
      Pass([this, reason] { Close(reason); });
    });
  }

  void Pass(std::function<void()> happening) {
    held_.push_back(std::move(happening));
    Release();
  }

  void Release() {
    // Any happening may destroy this socket.
    const std::weak_ptr<void> alive = lifetime_;
    while (!alive.expired() && !held_.empty() && line_.state_ != State::Stalled) {
      // Taken off before the call, since a happening may enter Release again or clear the queue
      // through Close.
      const auto happening = std::move(held_.front());
      held_.pop_front();
      happening();
    }
  }

  void Close(std::string reason) {
    // The socket is emptied first and OnClosed raised last, because a listener may destroy it.
    // What was still held is lost.
    cut_.Reset();
    held_.clear();
    dialling_.reset();
    real_.reset();
    OnClosed.Raise(reason);
  }

  FaultyLine& line_;
  std::unique_ptr<link::Connection> real_;
  std::deque<std::function<void()>> held_;
  std::shared_ptr<void> lifetime_ = std::make_shared<char>();
  std::shared_ptr<void> dialling_;
  Subscription cut_, restored_, refusal_, opened_, text_, closed_;
};

void FaultyLine::Cut() { onCut_.Raise(); }

void FaultyLine::GoDown() {
  // Set before the cut, so a client that reconnects on hearing of it is already refused.
  state_ = State::Down;
  Cut();
}

void FaultyLine::Restore() {
  // Release checks the state, so it has to change before onRestored_ is raised.
  state_ = State::Up;
  abandoned_.clear();
  onRestored_.Raise();
}

Task<link::HttpReply> FaultyLine::Fetch(link::HttpRequest request) {
  while (state_ == State::Stalled) co_await Next(onRestored_);
  if (state_ == State::Down) {
    co_await Delay(clock_, 0s);
    throw link::TransportError(kRefused);
  }
  const auto busy = BusyToken();
  co_return co_await beyond_.Fetch(std::move(request));
}

std::unique_ptr<link::Connection> FaultyLine::Open(const std::string& url) {
  return std::make_unique<Socket>(*this, url);
}

std::shared_ptr<void> FaultyLine::BusyToken() {
  auto token = inFlight_.lock();
  // A request and a dialling at the same time share one token, and the line is idle once the later
  // of them lets go.
  if (!token) inFlight_ = token = std::make_shared<char>();
  return token;
}

}  // namespace velmora
