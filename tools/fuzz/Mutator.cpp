/*
 * Mutates fuzz scripts by steps and JSON values rather than by bytes alone, so that the results
 * tend to remain readable steps. `Mutate` first learns from some lines of the script, then applies
 * changes that descend from a line to an argument and on into nested values. `lines_` and
 * `valuesByKey_` outlive a call, so samples from earlier scripts turn up in later ones. The random
 * source is made anew from each seed, but the result also depends on what was learnt before.
 */
#include "tools/fuzz/Mutator.h"

#include <cstring>
#include <limits>

namespace velmora::fuzz {
namespace {

using Kind = Json::Kind;

constexpr int kMostLines = 2'000;
constexpr int kMostValuesOfAKey = 24;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
// Among them are the 32-bit and 64-bit limits and 2^53, above which a double no longer holds every
// integer.
constexpr int64_t kEdges[] = {-2,    -1,        13,        14,        15,       52,   53,  99,
                              1'000, INT32_MAX, INT32_MIN, 1LL << 53, kMax / 2, kMax, kMin};
constexpr const char* kTexts[] = {"",
                                  " ",
                                  "me",
                                  "-1",
                                  "0",
                                  "4",
                                  "9",
                                  "2147483647",
                                  "{0}",
                                  "%",
                                  "<b>",
                                  "🃏",
                                  "क्षि",
                                  "{}",
                                  "<sprite=\"EmojiOne\" index=-1>",
                                  "<sprite=\"EmojiOne\" index=3>"};

/// The key under which a step's arguments are remembered: its verb, and the opcode or name that follows.
std::string KeyOf(const std::vector<Json>& step, size_t index) {
  // In ["send",1,20,"{}"] the body at index 3 gets the key "send"320, with the quotes that `Dump`
  // writes. Index 1 adds nothing, as only the verb precedes it. The cut at 30 keeps long arguments
  // from making long keys.
  return step[0].Dump() + std::to_string(index) + (index > 1 ? step[index - 1].Dump().substr(0, 30) : "");
}

}  // namespace

std::string Mutator::Mutate(std::string_view script, size_t maxSize, uint64_t seed) {
  random_ = std::make_unique<house::Random>(seed);
  std::vector<std::string> lines = LinesOf(script);
  // The picks below need at least one line.
  if (lines.empty()) lines.emplace_back(R"(["wait",0])");
  // 8 lines give 8 / 4 + 1 = 3 draws, which may repeat a line. At least one is learnt, so `lines_`
  // is not empty when the changes draw from it.
  for (size_t i = 0; i <= lines.size() / 4; ++i) Learn(random_->Pick(lines));
  // A run costs far more than a change, so a long script gets many.
  for (auto changes = random_->Between(0, std::ssize(lines) / 2); changes >= 0; --changes) MutateLines(lines);

  std::string mutated;
  for (const std::string& line : lines) {
    // The strict comparison leaves room for the newline: with 4 bytes written and a limit of 10, a
    // line of 5 fits exactly. A line that does not fit is left out whole, and shorter ones after
    // it may still go in.
    if (mutated.size() + line.size() < maxSize) mutated += line + '\n';
  }
  return mutated;
}

// Once `most` samples are held, a new one overwrites a random old one, which bounds the memory and
// still lets new samples in.
template <class T>
void Mutator::Keep(std::vector<T>& samples, const T& sample, int most) {
  (std::ssize(samples) < most ? samples.emplace_back() : samples[random_->Below(most)]) = sample;
}

void Mutator::Learn(const std::string& line) {
  // Kept even if it is no step, so broken lines can come back too.
  Keep(lines_, line, kMostLines);
  const std::optional<Json> step = TryParse(line);
  if (!step || step->GetKind() != Kind::List) return;
  for (size_t i = 1; i < step->Items().size(); ++i) Learn(KeyOf(step->Items(), i), step->Items()[i]);
}

// Members are filed under their bare names, wherever they occur, so a value seen in one operation
// can be tried in another. {"ids":["$u1"]} files the object under `key`, the list under "ids" and
// "$u1" under "ids[]".
void Mutator::Learn(const std::string& key, const Json& value) {
  Keep(valuesByKey_[key], value, kMostValuesOfAKey);
  if (value.GetKind() == Kind::List) {
    for (const Json& item : value.Items()) Learn(key + "[]", item);
  } else if (value.GetKind() == Kind::Object) {
    for (size_t i = 0; i < value.Keys().size(); ++i) Learn(value.Keys()[i], value.Values()[i]);
  }
}

Json Mutator::Seen(const std::string& key) {
  const auto found = valuesByKey_.find(key);
  // An unknown key gives null. Looking up with `find` adds no empty entry, from which nothing
  // could be picked.
  return found == valuesByKey_.end() ? Json() : random_->Pick(found->second);
}

void Mutator::MutateLines(std::vector<std::string>& lines) {
  const auto somewhere = [&] { return lines.begin() + random_->Below(static_cast<int>(lines.size())); };
  // Of 100 draws, 70 change a line (2 of them as raw bytes), 9 erase one, 5 swap two and 16 insert
  // a copy, 4 from this script and 12 from the store. The last line is not erased, so `somewhere`
  // has a line to point at.
  const int choice = random_->Below(100);
  if (choice < 70) {
    std::string& line = *somewhere();
    line = choice < 2 ? mutateBytes_(line) : MutateLine(line);
  } else if (choice < 79 && lines.size() > 1) {
    lines.erase(somewhere());
  } else if (choice < 84) {
    std::iter_swap(somewhere(), somewhere());
  } else {
    // Copied before the insertion, which may move the strings in `lines`.
    const std::string line = random_->Pick(choice < 88 ? lines : lines_);
    lines.insert(somewhere() + 1, line);
  }
}

std::string Mutator::MutateLine(const std::string& line) {
  const std::optional<Json> json = TryParse(line);
  if (!json || json->GetKind() != Kind::List || json->Items().size() < 2) return random_->Pick(lines_);
  std::vector<Json> step = json->Items();
  // The last argument is the body, where most of the ways lie.
  const size_t index = random_->Chance(80) ? step.size() - 1 : random_->Between(1, std::ssize(step) - 1);
  step[index] = MutateValue(KeyOf(step, index), step[index]);
  // Only the first line is kept, so that one element of `lines` stays one line.
  return LinesOf(Step(step).Line()).front();
}

Json Mutator::MutateValue(const std::string& key, const Json& value) {
  // The same draw serves the text case below: 0 to 11 have returned by then, so 12 to 39 reuse a
  // seen text and the other 60 mutate it.
  const int choice = random_->Below(100);
  if (choice < 10) return Seen(key);
  if (choice < 12) return random_->Pick(std::vector<Json>{{}, true, 1, 0.5, 1e300, "x", Json::List(), Json::Object()});
  switch (value.GetKind()) {
    case Kind::Bool: return !value.AsBool();
    case Kind::Integer: return MutateNumber(value.AsInteger());
    case Kind::Text: return choice < 40 ? Seen(key) : MutateText(value.AsText());
    case Kind::List: return MutateList(key + "[]", value.Items());
    case Kind::Object: return MutateObject(key, value);
    default: return Seen(key);
  }
}

Json Mutator::MutateList(const std::string& key, std::vector<Json> items) {
  const int choice = random_->Below(100);
  const auto at = items.empty() ? items.end() : items.begin() + random_->Below(static_cast<int>(items.size()));
  if (items.empty() || choice < 10) {
    items.insert(at, Seen(key));
  } else if (choice < 18) {
    // Integers may be repeated more often than other items, which can be large themselves.
    items.insert(at, random_->Between(1, at->GetKind() == Kind::Integer ? 20 : 3), Json(*at));
  } else if (choice < 35) {
    // Erases one item or the whole tail: from [1,2,3,4] at the second, [1,3,4] or [1] is left.
    items.erase(at, random_->Chance(50) ? at + 1 : items.end());
  } else {
    *at = MutateValue(key, *at);
  }
  Json list = Json::List();
  for (Json& item : items) list.Add(std::move(item));
  return list;
}

Json Mutator::MutateObject(const std::string& key, const Json& object) {
  const int choice = random_->Below(100);
  const int count = static_cast<int>(object.Keys().size());
  // With -1 all members stay and those of a seen object are added. Otherwise one member is dropped
  // for 8 to 17, renamed for 18 to 24 and given a mutated value from 25 up.
  const int chosen = count == 0 || choice < 8 ? -1 : random_->Below(count);
  Json mutated = Json::Object();
  for (int i = 0; i < count; ++i) {
    const std::string& name = object.Keys()[i];
    const Json& value = object.Values()[i];
    if (i != chosen) {
      mutated.Add(name, value);
    } else if (choice >= 25) {
      mutated.Add(name, MutateValue(name, value));
    } else if (choice >= 18) {
      mutated.Add(MutateText(name), value);
    }
  }
  // Members that this object lacks and another of its kind had.
  if (const Json other = chosen < 0 ? Seen(key) : Json(); other.GetKind() == Kind::Object) {
    for (const std::string& name : other.Keys()) {
      if (object[name].IsNull()) mutated.Add(name, other[name]);
    }
  }
  return mutated;
}

int64_t Mutator::MutateNumber(int64_t number) {
  const int choice = random_->Below(100);
  if (choice < 30) return random_->Between(-1, 9);
  if (choice < 70) return random_->Pick(kEdges);
  // Unsigned, because signed overflow is undefined; here `kMax` + 1 wraps to `kMin`.
  auto bits = static_cast<uint64_t>(number);
  if (choice < 90) return static_cast<int64_t>(random_->Chance(30) ? bits * 2 : bits + random_->Between(-2, 2));
  const std::string bytes = mutateBytes_({reinterpret_cast<const char*>(&bits), sizeof bits});
  // The mutated bytes may be fewer or more than 8, so the copy takes the smaller size, and bytes
  // not covered keep their old value.
  std::memcpy(&bits, bytes.data(), std::min(bytes.size(), sizeof bits));
  return static_cast<int64_t>(bits);
}

std::string Mutator::MutateText(const std::string& text) {
  // Payloads, labels and contents travel as JSON inside a text.
  if (const auto inner = text.starts_with('{') ? TryParse(text) : std::nullopt; inner && random_->Chance(85)) {
    // The text as a whole has no key here, but the members inside are still looked up by their own
    // names.
    return MutateValue("", *inner).Dump();
  }
  const int choice = random_->Below(100);
  if (choice < 45) return random_->Pick(kTexts);
  if (choice < 52) return text + std::string(random_->Between(20, 600), 'W');
  return mutateBytes_(text);
}

}  // namespace velmora::fuzz
