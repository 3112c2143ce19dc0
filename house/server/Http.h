#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "house/Refusal.h"

/// As much of HTTP/1.1 as the link needs: bodies of a stated, bounded length in, JSON out.
namespace velmora::house {

constexpr int kMaxHeadBytes = 16 << 10;
/// Header fields in a head. The game sends a handful, and browsers and the proxies on their way a few dozen; a head of
/// many more short ones would weigh many times its bytes once parsed.
constexpr int kMaxHeaderFields = 100;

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

  /// What it holds of memory: itself, its texts where they are too long to be kept in place, and each field's node.
  int64_t Weight() const;
};

/// What the text holds of the heap, as the heap counts it.
int64_t Weight(const std::string& text);

/// The head at the start of `bytes`; nothing while it is incomplete. Refuses one that is malformed or out of bounds.
std::optional<HttpHead> ParseHttpHead(std::string_view bytes);

}  // namespace velmora::house
