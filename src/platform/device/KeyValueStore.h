#pragma once

#include <optional>
#include <string>

namespace velmora {

/// Small values that stay on the device between runs. A change is saved at once; no operation throws.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual std::optional<std::string> Find(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  bool HasKey(const std::string& key) const { return Find(key).has_value(); }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const {
    return Find(key).value_or(fallback);
  }
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
};

}  // namespace velmora
