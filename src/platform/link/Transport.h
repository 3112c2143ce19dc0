#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/link/Errors.h"

namespace velmora::link {

/// The most that a reply or a frame may hold.
constexpr size_t kMaxMessageBytes = 1 << 20;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  size_t maxReplyBytes = kMaxMessageBytes;
};

struct HttpReply {
  int status = 0;
  std::string body;
};

/// One WebSocket connection. Destroying it closes it without an event, also from inside one of its own events.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual void Send(const std::string& text) = 0;

  Event<> OnOpened;
  Event<std::string> OnText;
  /// Once, with the reason; also when the connection never opened.
  Event<std::string> OnClosed;
};

/// The edge between the client and the network, and the only part of the link that tests replace. It knows nothing of
/// time-outs, which belong to whoever holds the clock.
class Transport {
 public:
  virtual ~Transport() = default;

  /// A reply of any status, or a `TransportError`. Destroying the task abandons the request.
  virtual Task<HttpReply> Fetch(HttpRequest request) = 0;
  /// Starts connecting; the outcome arrives later, never inside this call.
  virtual std::unique_ptr<Connection> Open(const std::string& url) = 0;
};

}  // namespace velmora::link
