#pragma once

#include <string>

/// Texts that nobody can guess. They come from the system even when the deals are seeded.
namespace velmora::house {

std::string NewId();
std::string NewSecret();

}  // namespace velmora::house
