#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/link/NetworkTransport.h"

namespace velmora {

/// The real network, with the faults of a phone's connection at the press of a button.
class FaultyLine final : public link::Transport {
 public:
  explicit FaultyLine(Clock& clock) : clock_(clock) {}
  /// The same faults on another way to the server.
  FaultyLine(Clock& clock, link::Transport& beyond) : clock_(clock), beyond_(beyond) {}

  /// Closes the open socket, and both sides notice. A new one can be opened at once.
  void Cut();
  /// Cuts, and refuses every request and connection until `Restore`.
  void GoDown();
  /// Lets nothing through, and tells nobody, until `Restore`; what was held back then arrives.
  void Stall() { state_ = State::Stalled; }
  void Restore();

  /// A request or a connection attempt is on the real network.
  bool IsBusy() const { return !inFlight_.expired(); }

  Task<link::HttpReply> Fetch(link::HttpRequest request) override;
  std::unique_ptr<link::Connection> Open(const std::string& url) override;

 private:
  enum class State { Up, Down, Stalled };
  class Socket;

  /// The line is busy while any such token lives.
  std::shared_ptr<void> BusyToken();

  Clock& clock_;
  link::NetworkTransport network_;
  link::Transport& beyond_ = network_;
  State state_ = State::Up;
  std::weak_ptr<void> inFlight_;
  Event<> onCut_;
  Event<> onRestored_;
  /// Sockets that the client gave up during a stall, of which the server cannot have heard yet.
  std::vector<std::unique_ptr<link::Connection>> abandoned_;
};

}  // namespace velmora
