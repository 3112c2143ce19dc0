#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "house/Refusal.h"
#include "platform/engine/Text.h"

/// How much a client may send and ask for.
namespace velmora::house {

/// A request's body, or a frame that the house sends.
constexpr int kMaxMessageBytes = 1 << 20;
/// A message that a client sends on its socket once it has said hello. The largest that the game sends, a club's form
/// in Hindi, takes a few kilobytes.
constexpr int kMaxSocketMessageBytes = 64 << 10;
/// One before that, when all that a client may say is hello with its token.
constexpr int kMaxGreetingBytes = 4 << 10;
/// The length of a list in a request or in a reply.
constexpr int kMaxListLength = 200;

/// A limit of 0 or less asks for as many as there may be.
inline int PageSize(int limit) { return limit > 0 ? std::min(limit, kMaxListLength) : kMaxListLength; }

/// The ids of a request, each once and in their order.
inline std::vector<std::string> Distinct(std::vector<std::string> ids) {
  if (std::ssize(ids) > kMaxListLength) throw Refusal("Too many ids.");
  std::set<std::string> seen;
  std::erase_if(ids, [&](const std::string& id) { return !seen.insert(id).second; });
  return ids;
}

/// The length is in UTF-16 code units, as the client counts.
inline bool Fits(std::string_view text, int length) { return CutText(text, length).size() == text.size(); }

}  // namespace velmora::house
