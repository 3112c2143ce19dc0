#include "house/server/Http.h"

#include <fmt/core.h>

#include <algorithm>

#include "house/server/Bounds.h"
#include "platform/link/HttpRecords.h"

namespace velmora::house {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

Refusal Malformed() { return Refusal("Malformed request."); }

Refusal TooLarge() { return Refusal("Request too large.", Refusal::kTooLarge); }

/// When a client that was turned away may try again.
constexpr int kRetryAfterSeconds = 10;

/// What the heap takes for a request of that many bytes: a word of its own beside them, rounded up to its alignment,
/// and never less than its smallest piece.
int64_t Allocation(size_t bytes) { return std::max<int64_t>(32, static_cast<int64_t>((bytes + 8 + 15) / 16 * 16)); }

/// A field of the map: its name and value, beside the links and colour of its node.
constexpr size_t kFieldNodeBytes = sizeof(std::pair<const std::string, std::string>) + 4 * sizeof(void*);

/// Takes what comes before the separator, and the separator, off `text`.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator) {
  const size_t end = text.find(separator);
  if (end == text.npos) throw Malformed();
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end + separator.size());
  return taken;
}

int BodySizeOf(const HttpRequest& request) {
  if (request.headers.contains("transfer-encoding")) throw Refusal("A body needs a Content-Length.");
  if (!request.headers.contains("content-length")) return 0;
  const auto size = ParseInteger(request.Header("content-length"));
  if (!size || *size < 0) throw Malformed();
  if (*size > kMaxMessageBytes) throw TooLarge();
  return static_cast<int>(*size);
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
  const auto found = headers.find(ToLower(name));
  return found == headers.end() ? "" : found->second;
}

HttpResponse HttpResponse::Of(const Refusal& refusal) {
  return {refusal.GetStatus(), ToJson(link::ErrorReply{refusal.what()})};
}

std::string HttpResponse::Bytes() const {
  return fmt::format(
      "HTTP/1.1 {} {}\r\n"
      "Content-Type: application/json\r\n"
      "Cache-Control: no-store\r\n"
      "{}{}"
      "Content-Length: {}\r\n\r\n{}",
      status, status == 200 ? "OK" : "Refused", status == Refusal::kUnauthorized ? "WWW-Authenticate: Bearer\r\n" : "",
      status == Refusal::kUnavailable ? fmt::format("Retry-After: {}\r\n", kRetryAfterSeconds) : "", body.size(), body);
}

int64_t Weight(const std::string& text) {
  // Short ones are kept in the string itself.
  return text.capacity() > std::string().capacity() ? Allocation(text.capacity() + 1) : 0;
}

int64_t HttpHead::Weight() const {
  int64_t weight =
      sizeof *this + house::Weight(request.method) + house::Weight(request.path) + house::Weight(request.body);
  for (const auto& [name, value] : request.headers) {
    weight += Allocation(kFieldNodeBytes) + house::Weight(name) + house::Weight(value);
  }
  return weight;
}

std::optional<HttpHead> ParseHttpHead(std::string_view bytes) {
  const size_t end = bytes.substr(0, kMaxHeadBytes).find(kHeadEnd);
  if (end == bytes.npos) {
    if (bytes.size() >= kMaxHeadBytes) throw Refusal("Request head too large.", Refusal::kHeadTooLarge);
    return std::nullopt;
  }

  std::string_view lines = bytes.substr(0, end + kLineEnd.size());
  std::string_view firstLine = TakeUpTo(lines, kLineEnd);
  HttpRequest request;
  request.method = TakeUpTo(firstLine, " ");
  const std::string_view target = TakeUpTo(firstLine, " ");
  request.path = target.substr(0, target.find('?'));
  if (!firstLine.starts_with("HTTP/1.")) throw Malformed();

  for (int fields = 1; !lines.empty(); ++fields) {
    if (fields > kMaxHeaderFields) throw Refusal("Too many header fields.", Refusal::kHeadTooLarge);
    std::string_view line = TakeUpTo(lines, kLineEnd);
    const std::string name = ToLower(TakeUpTo(line, ":"));
    std::string& value = request.headers[name];
    value += (value.empty() ? "" : ", ") + Trim(line);
  }
  const int bodySize = BodySizeOf(request);
  return HttpHead{std::move(request), static_cast<int>(end + kHeadEnd.size()), bodySize};
}

}  // namespace velmora::house
