/*
 * Builds a tree of values from JSON text and writes such a tree back. Parse hands the text to the
 * parser, whose callbacks drive a Builder that keeps the open containers on a stack; Dump walks
 * the finished tree recursively. The typed accessors and Add check the kind through Expect, which
 * throws on a mismatch.
 */
#include "platform/engine/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

/// Values are copied, written and destroyed recursively, so a hostile text must not nest at will.
constexpr size_t kMaxDepth = 64;
/// Up to here a double holds every integer exactly.
constexpr double kExactLimit = 9007199254740992.0;

// The names are indexed by the enumerator's value, so they must stay in the order of Json::Kind.
const char* NameOf(Json::Kind kind) {
  constexpr std::array kNames{"null", "a flag", "an integer", "a number", "a text", "a list", "an object"};
  return kNames[static_cast<size_t>(kind)];
}

/// Builds a `Json` from the parser's callbacks.
class Builder {
 public:
  Json result;

  bool null() { return Put({}); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  bool number_unsigned(uint64_t value) {
    constexpr auto kLargest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Integers above 9223372036854775807 do not fit int64_t and become a Real, which may round
    // them.
    return value <= kLargest ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool key(std::string& name) {
    // The key arrives before its value and waits here until Put takes it.
    open_.back().key = std::move(name);
    return true;
  }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool start_array(size_t) { return Open(Json::List()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  // The parser's own message quotes the input, which may hold a token.
  bool parse_error(size_t position, const std::string&, const std::exception&) {
    // Throwing leaves Parse at once, so a half-built result is not returned.
    throw JsonError(fmt::format("The text is not JSON (at character {}).", position));
  }

 private:
  struct Container {
    Json value;
    std::string key;
  };

  bool Open(Json container) {
    // 64 containers may be open at once; the 65th throws.
    if (open_.size() == kMaxDepth) throw JsonError("The JSON text is nested too deeply.");
    open_.push_back({std::move(container), {}});
    return true;
  }

  bool Close() {
    // Moved out first, because pop_back destroys the entry; Put then adds the container to the one
    // that is now on top.
    Json container = std::move(open_.back().value);
    open_.pop_back();
    return Put(std::move(container));
  }

  // For {"a":[1]} the 1 goes into the list on top of the stack, and when the list closes it goes
  // into the object under "a". With an empty stack the value is the whole result.
  bool Put(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (auto& parent = open_.back(); parent.value.GetKind() == Json::Kind::List) {
      parent.value.Add(std::move(value));
    } else {
      parent.value.Add(std::move(parent.key), std::move(value));
    }
    return true;
  }

  std::vector<Container> open_;
};

}  // namespace

Json Json::List() {
  Json list;
  list.kind_ = Kind::List;
  return list;
}

Json Json::Object() {
  Json object;
  object.kind_ = Kind::Object;
  return object;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return integer_ != 0;
}

int64_t Json::AsInteger() const {
  // Whole reals such as 1e3 are accepted as integers, while 2.5 falls through to Expect and
  // throws. The limit also rules out NaN and infinity, so the cast is well defined.
  if (kind_ == Kind::Real && std::abs(real_) < kExactLimit && real_ == std::trunc(real_)) {
    return static_cast<int64_t>(real_);
  }
  Expect(Kind::Integer);
  return integer_;
}

double Json::AsReal() const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  Expect(Kind::Real);
  return real_;
}

const std::string& Json::AsText() const {
  Expect(Kind::Text);
  return text_;
}

const std::vector<Json>& Json::Items() const {
  Expect(Kind::List);
  return items_;
}

const std::vector<std::string>& Json::Keys() const {
  Expect(Kind::Object);
  return keys_;
}

const std::vector<Json>& Json::Values() const {
  Expect(Kind::Object);
  return items_;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kAbsent;
  Expect(Kind::Object);
  // Searching from the back lets the last of several equal keys win: {"a":1,"a":2} gives 2, though
  // Dump writes both.
  for (size_t i = keys_.size(); i-- > 0;) {
    if (keys_[i] == key) return items_[i];
  }
  return kAbsent;
}

Json& Json::Add(Json item) {
  Expect(Kind::List);
  items_.push_back(std::move(item));
  return *this;
}

Json& Json::Add(std::string key, Json value) {
  Expect(Kind::Object);
  // keys_ and items_ must grow together, since an entry's key and value share an index. Duplicates
  // are not checked.
  keys_.push_back(std::move(key));
  items_.push_back(std::move(value));
  return *this;
}

void Json::Expect(Kind kind) const {
  if (kind_ != kind) throw JsonError(fmt::format("Expected {} but found {}.", NameOf(kind), NameOf(kind_)));
}

void Json::DumpTo(std::string& out) const {
  switch (kind_) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += integer_ != 0 ? "true" : "false"; return;
    case Kind::Integer: out += std::to_string(integer_); return;
    // The library writes 1.0 as "1.0", so it stays a Real when read again; NaN and infinity come
    // out as null.
    case Kind::Real: out += nlohmann::json(real_).dump(); return;
    case Kind::Text: out += QuoteJson(text_); return;
    case Kind::List:
    case Kind::Object: break;
  }
  const bool isObject = kind_ == Kind::Object;
  out += isObject ? '{' : '[';
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) out += ',';
    if (isObject) out += QuoteJson(keys_[i]) + ':';
    items_[i].DumpTo(out);
  }
  out += isObject ? '}' : ']';
}

std::string QuoteJson(std::string_view text) {
  // Printable ASCII without quotes or backslashes needs no escaping and skips the library. Bytes
  // of other characters fail the test whether char is signed or not.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::all_of(text.begin(), text.end(), isPlain)) return '"' + std::string(text) + '"';
  // Output is compact and keeps non-ASCII characters; invalid UTF-8 is replaced, where the default
  // handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velmora
