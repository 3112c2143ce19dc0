#pragma once

#include <QString>

#include <map>

#include "platform/device/KeyValueStore.h"

namespace velmora {

/// A store in one owner-only file that is replaced atomically. A damaged file is set aside and the store starts empty;
/// where the file cannot be written, the values last until the program ends.
class FileStore final : public KeyValueStore {
 public:
  explicit FileStore(const std::string& path);

  std::optional<std::string> Find(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;

 private:
  void Save();

  QString path_;
  std::map<std::string, std::string> values_;
  bool warned_ = false;
};

/// The random id under `key`, which is made on first use.
std::string StableId(KeyValueStore& store, const std::string& key);

}  // namespace velmora
