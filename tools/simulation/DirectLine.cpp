/*
 * Carries requests and socket frames between a client and a house in one process by direct calls,
 * each delayed on the house's clock. A socket hands the client's text to its session and raises
 * the session's frames as OnText. During Intercept the frames go to a list instead.
 */
#include "tools/simulation/DirectLine.h"

#include <QUrl>

#include <deque>

#include "house/server/SocketSession.h"
#include "platform/engine/Text.h"
#include "platform/engine/Wait.h"

namespace velmora {

/// Both ends of one connection. Whatever is on its way when it is destroyed is lost.
class DirectLine::Socket final : public link::Connection {
 public:
  explicit Socket(DirectLine& line)
      : line_(line),
        session_(line.house_, line.house_.sessions,
                 {.send = [this](const std::string& frame) { SendToClient(frame); },
                  .close = [this] { Carry([this] { OnClosed.Raise("The remote host closed the connection"); }); }}) {
    Carry([this] { OnOpened.Raise(); });
  }

  void Send(const std::string& text) override {
    Carry([this, text] { session_.Receive(text); });
  }

 private:
  void SendToClient(const std::string& frame) {
    // A diverted frame raises no OnHouseSent either, so listeners do not take it for traffic.
    if (line_.intercepted_) return line_.intercepted_->push_back(frame);
    line_.OnHouseSent.Raise(frame);
    Carry([this, frame] { OnText.Raise(frame); });
  }

  // The arrival that fires is taken to be the front of the queue. That needs one constant delay
  // and a clock that fires in the order of scheduling.
  void Carry(std::function<void()> arrival) {
    onTheWay_.push_back(line_.house_.clock.After(kLatency, [this, arrival = std::move(arrival)] {
      // Taken off first, since an arrival may destroy this socket.
      const Subscription arrived = std::move(onTheWay_.front());
      onTheWay_.pop_front();
      arrival();
    }));
  }

  DirectLine& line_;
  std::deque<Subscription> onTheWay_;
  // Declared after the queue, so it is destroyed first, while the queue that its callbacks use
  // still exists.
  house::SocketSession session_;
};

std::vector<std::string> DirectLine::Intercept(const std::function<void()>& ask) {
  // Holds for all sockets of this line, and catches only what is sent before `ask` returns.
  intercepted_.emplace();
  ask();
  return *std::exchange(intercepted_, std::nullopt);
}

Task<link::HttpReply> DirectLine::Fetch(link::HttpRequest request) {
  const QUrl url(QString::fromStdString(request.url));
  house::HttpRequest arrived{.method = request.method,
                             .path = url.path().toStdString(),
                             .headers = {{"host", url.authority().toStdString()}},
                             .body = request.body,
                             .isLoopback = true};
  // Names are stored in lower case, so a `Host` in the request replaces the one set above.
  for (const auto& [name, value] : request.headers) arrived.headers[ToLower(name)] = value;

  // One delay each way: the reply comes 90 ms after the request.
  co_await Delay(house_.clock, kLatency);
  const house::HttpResponse response = house_.api.Handle(arrived);
  co_await Delay(house_.clock, kLatency);
  co_return link::HttpReply{response.status, response.body};
}

std::unique_ptr<link::Connection> DirectLine::Open(const std::string& /*url*/) {
  return std::make_unique<Socket>(*this);
}

}  // namespace velmora
