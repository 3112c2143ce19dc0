#pragma once

#include <functional>
#include <map>

#include "house/rules/Random.h"
#include "tools/fuzz/Script.h"

namespace velmora::fuzz {

/// Changes a script so that it stays one: steps are dropped, repeated and borrowed, and values are changed where they
/// stand, often to what another script had under the same key. Changed bytes alone would rarely get past the parser.
class Mutator {
 public:
  /// The fuzzer's own change of bytes, which knows its dictionary and the comparisons that the code has made.
  using MutateBytes = std::function<std::string(std::string bytes)>;

  explicit Mutator(MutateBytes mutateBytes) : mutateBytes_(std::move(mutateBytes)) {}

  std::string Mutate(std::string_view script, size_t maxSize, uint64_t seed);

 private:
  void Learn(const std::string& line);
  void Learn(const std::string& key, const Json& value);
  template <class T>
  void Keep(std::vector<T>& samples, const T& sample, int most);

  void MutateLines(std::vector<std::string>& lines);
  std::string MutateLine(const std::string& line);
  Json MutateValue(const std::string& key, const Json& value);
  Json MutateList(const std::string& key, std::vector<Json> items);
  Json MutateObject(const std::string& key, const Json& object);
  int64_t MutateNumber(int64_t number);
  std::string MutateText(const std::string& text);
  Json Seen(const std::string& key);

  MutateBytes mutateBytes_;
  std::unique_ptr<house::Random> random_;
  std::vector<std::string> lines_;
  std::map<std::string, std::vector<Json>> valuesByKey_;
};

}  // namespace velmora::fuzz
