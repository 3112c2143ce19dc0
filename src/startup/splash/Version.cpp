/*
 * Splits a version text at its full stops into a list of numbers.
 */
#include "startup/splash/Version.h"

#include <algorithm>

#include "platform/engine/Text.h"

namespace velmora {

std::optional<Version> ParseVersion(std::string_view text) {
  Version version;
  for (size_t start = 0; start <= text.size();) {
    const size_t stop = std::min(text.find('.', start), text.size());
    const auto number = ParseInteger(Trim(text.substr(start, stop - start)));
    if (!number || *number < 0) return std::nullopt;
    version.push_back(*number);
    // Steps past the full stop. For "1.2.0" the parts start at 0, 2 and 4, then 6 exceeds the
    // length 5 and {1, 2, 0} becomes {1, 2}.
    start = stop + 1;
  }
  while (!version.empty() && version.back() == 0) version.pop_back();
  return version;
}

}  // namespace velmora
