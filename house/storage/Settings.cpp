/*
 * Reads and writes named values in the settings table, one row for each name.
 */
#include "house/storage/Settings.h"

#include "house/storage/Unique.h"

namespace velmora::house {

std::optional<std::string> Settings::Get(const std::string& name) const {
  auto row = database_.First("SELECT value FROM settings WHERE name = ?", name);
  if (!row) return std::nullopt;
  return row->Text();
}

void Settings::Set(const std::string& name, const std::string& value) {
  database_.Run("REPLACE INTO settings VALUES (?, ?)", name, value);
}

// Stores a new secret only if the name has none, so later calls return the same text.
std::string Settings::Secret(const std::string& name) {
  if (!Get(name)) Set(name, NewSecret());
  return *Get(name);
}

}  // namespace velmora::house
