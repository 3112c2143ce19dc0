#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "house/Refusal.h"

/// As much of HTTP/1.1 as the link needs: bodies of a stated, bounded length in, JSON out.
namespace velmora::house {

constexpr int kMaxHeadBytes = 16 << 10;

struct HttpRequest {
  std::string method;
  std::string path;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;
  /// It came from this machine.
  bool isLoopback = false;

  /// Empty when there is none.
  std::string Header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string body;

  static HttpResponse Of(const Refusal& refusal);
  /// As it goes on the wire.
  std::string Bytes() const;
};

struct HttpHead {
  HttpRequest request;  ///< Without its body.
  int size = 0;
  int bodySize = 0;
};

/// The head at the start of `bytes`; nothing while it is incomplete. Refuses one that is malformed or out of bounds.
std::optional<HttpHead> ParseHttpHead(std::string_view bytes);

}  // namespace velmora::house
