#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

/// The numbers of a version text, major first and without trailing zeros, so that versions compare as lists.
using Version = std::vector<int64_t>;

/// Nothing unless the text is numbers between full stops.
std::optional<Version> ParseVersion(std::string_view text);

}  // namespace velmora
