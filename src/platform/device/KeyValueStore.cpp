/*
 * Reads a stored text back as an int, with the fallback for one that does not parse or, like
 * 3000000000, does not fit.
 */
#include "platform/device/KeyValueStore.h"

#include <utility>

#include "platform/engine/Text.h"

namespace velmora {

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
  const auto number = ParseInteger(GetString(key));
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

}  // namespace velmora
