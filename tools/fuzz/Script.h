#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Json.h"

/// A fuzzer's input is a script that a person can read: on each line one step, as a JSON list that begins with a verb.
///
///     ["message",702,{"curr_s_no":0}]
///     ["wait",1500]
namespace velmora::fuzz {

/// Reads any line: a missing argument is 0 or empty, and a line that is no list is the verb "raw" with that line.
class Step {
 public:
  explicit Step(std::string_view line);
  Step(std::initializer_list<Json> items) : items_(items) {}
  explicit Step(std::vector<Json> items) : items_(std::move(items)) {}

  bool Is(std::string_view verb) const { return Text(0) == verb; }
  const Json& At(size_t index) const;
  int64_t Number(size_t index) const;
  /// From 0 to `count` - 1.
  size_t Choice(size_t index, size_t count) const { return static_cast<uint64_t>(Number(index)) % count; }
  /// Milliseconds, from 0 to `longest`.
  Duration Time(size_t index, Duration longest) const;
  /// A text byte for byte, and anything else as JSON.
  std::string Text(size_t index) const;

  /// With every value that is no list or object put through `change`.
  Step Changed(const std::function<Json(const Json&)>& change) const;
  /// With its line end.
  std::string Line() const;

 private:
  std::vector<Json> items_;
};

std::vector<std::string> LinesOf(std::string_view input);
std::vector<Step> StepsOf(std::string_view input);
std::optional<Json> TryParse(std::string_view text);

}  // namespace velmora::fuzz
