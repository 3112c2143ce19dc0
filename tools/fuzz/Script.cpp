/*
 * Reads scripts line by line into steps and writes steps back as lines. Unreadable text does not
 * stop it: a parse error becomes an empty optional, and the step then keeps the whole line as a
 * "raw" one. The typed readers all go through one lookup that tolerates any index, so a mutated
 * script can lack arguments or have the wrong kind.
 */
#include "tools/fuzz/Script.h"

#include <algorithm>

namespace velmora::fuzz {
namespace {

// Builds a copy with the same keys in the same order. Empty lists and objects come back empty,
// without a call of `change`.
Json ChangeLeaves(const Json& json, const std::function<Json(const Json&)>& change) {
  if (json.GetKind() == Json::Kind::List) {
    Json list = Json::List();
    for (const Json& item : json.Items()) list.Add(ChangeLeaves(item, change));
    return list;
  }
  if (json.GetKind() != Json::Kind::Object) return change(json);
  Json object = Json::Object();
  for (size_t i = 0; i < json.Keys().size(); ++i) object.Add(json.Keys()[i], ChangeLeaves(json.Values()[i], change));
  return object;
}

}  // namespace

Step::Step(std::string_view line) {
  const std::optional<Json> json = TryParse(line);
  // Valid JSON is not enough: {"a":1} is no list and becomes a raw step too.
  items_ = json && json->GetKind() == Json::Kind::List ? json->Items() : std::vector<Json>{"raw", std::string(line)};
}

const Json& Step::At(size_t index) const {
  // Static, because a reference to it is returned.
  static const Json kMissing;
  return index < items_.size() ? items_[index] : kMissing;
}

int64_t Step::Number(size_t index) const {
  return At(index).GetKind() == Json::Kind::Integer ? At(index).AsInteger() : 0;
}

Duration Step::Time(size_t index, Duration longest) const {
  // Clamped as a plain number before it becomes a duration: with a longest of 8 s, -5 gives 0 and
  // 99999 gives 8000 ms.
  return std::clamp<int64_t>(Number(index), 0, longest / 1ms) * 1ms;
}

std::string Step::Text(size_t index) const {
  // Otherwise a missing item would be written out by Dump instead of being empty.
  if (index >= items_.size()) return {};
  return At(index).GetKind() == Json::Kind::Text ? At(index).AsText() : At(index).Dump();
}

Step Step::Changed(const std::function<Json(const Json&)>& change) const {
  std::vector<Json> items;
  for (const Json& item : items_) items.push_back(ChangeLeaves(item, change));
  return Step(std::move(items));
}

std::string Step::Line() const {
  Json list = Json::List();
  for (const Json& item : items_) list.Add(item);
  return list.Dump() + '\n';
}

std::vector<std::string> LinesOf(std::string_view input) {
  std::vector<std::string> lines;
  while (!input.empty()) {
    // A last line without a line end runs to the end of the input. Empty lines are dropped, so
    // "a\n\nb" gives two.
    const size_t end = std::min(input.find('\n'), input.size());
    if (end > 0) lines.emplace_back(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return lines;
}

std::vector<Step> StepsOf(std::string_view input) {
  std::vector<Step> steps;
  for (const std::string& line : LinesOf(input)) steps.emplace_back(line);
  return steps;
}

std::optional<Json> TryParse(std::string_view text) {
  try {
    return Json::Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace velmora::fuzz
