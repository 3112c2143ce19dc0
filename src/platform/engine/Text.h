#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Helpers for texts, which are UTF-8 in `std::string` everywhere outside QML.
namespace velmora {

/// The first `units` UTF-16 code units of `text`; one fewer where the cut would split a surrogate pair.
std::string CutText(std::string_view text, int units);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view piece);

/// The number, if the whole text is a decimal one that fits.
std::optional<int64_t> ParseInteger(std::string_view text);

/// The content of a file, or of a bundled asset such as ":/assets/text/gametips.json".
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace velmora
