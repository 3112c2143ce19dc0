/*
 * Supports the record templates with field name splitting, key parsing and JsonError messages.
 */
#include "platform/engine/Record.h"

#include <fmt/core.h>

#include "platform/engine/Text.h"

namespace velmora::detail {

std::string_view TakeFieldName(std::string_view& names) {
  constexpr std::string_view kSeparators = ", ";
  // From "a, b" the first call returns "a" and leaves ", b", whose separators the next call skips.
  // A name must remain.
  names.remove_prefix(names.find_first_not_of(kSeparators));
  const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
  names.remove_prefix(name.size());
  return name;
}

int64_t ParseIntegerKey(const std::string& key) {
  if (const auto number = ParseInteger(key)) return *number;
  throw JsonError("Expected a number as key.");
}

void ThrowOutOfRange(int64_t value) { throw JsonError(fmt::format("{} is out of range.", value)); }

void ThrowInField(std::string_view name, const JsonError& error) {
  // Nested fields each prepend their name, giving "outer: inner: message".
  throw JsonError(fmt::format("{}: {}", name, error.what()));
}

}  // namespace velmora::detail
