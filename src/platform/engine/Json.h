#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The text is not JSON, or a value is not of the type or in the range that its reader expects.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Any JSON value. Objects keep their key order and integers are exact. Most code wants a record instead (Record.h).
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, List, Object };

  Json() = default;
  Json(bool value) : kind_(Kind::Bool), integer_(value) {}
  Json(int value) : kind_(Kind::Integer), integer_(value) {}
  Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
  Json(double value) : kind_(Kind::Real), real_(value) {}
  Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}

  static Json List();
  static Json Object();

  static Json Parse(std::string_view text);
  /// The compact text.
  std::string Dump() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }

  /// The getters throw `JsonError` for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsReal() const;
  const std::string& AsText() const;
  const std::vector<Json>& Items() const;
  const std::vector<std::string>& Keys() const;
  /// An object's values, parallel to its keys.
  const std::vector<Json>& Values() const;
  /// An object's member; null when it has none of that name.
  const Json& operator[](std::string_view key) const;

  /// Adds an item to a list, or a member to an object, and returns the container.
  Json& Add(Json item);
  Json& Add(std::string key, Json value);

 private:
  void Expect(Kind kind) const;
  void DumpTo(std::string& out) const;

  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};

/// `text` as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

}  // namespace velmora
