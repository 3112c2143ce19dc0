#pragma once

#include <map>

#include "platform/device/ProtectedStore.h"
#include "platform/device/desktop/DesktopEdges.h"
#include "platform/engine/Promise.h"

namespace velmora {

/// The protected store as one keyring entry for each profile, with a copy in memory that works on its own where there
/// is no keyring. A profile that never stored a secret never touches the keyring, so a guest is not asked to unlock it.
class KeyringStore final : public ProtectedStore {
 public:
  KeyringStore(Keyring& keyring, KeyValueStore& profile, Clock& clock)
      : keyring_(keyring), profile_(profile), clock_(clock) {}

  Task<> Ready() override;
  std::optional<std::string> Find(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override { Change(key, value); }
  void DeleteKey(const std::string& key) override { Change(key, std::nullopt); }

 private:
  void Change(const std::string& key, const std::optional<std::string>& value);
  void StartLoading();
  Task<> Load();
  Task<> Save();

  Keyring& keyring_;
  KeyValueStore& profile_;
  Clock& clock_;
  /// A deleted key keeps an empty place, so that a late answer of the keyring cannot bring it back.
  std::map<std::string, std::optional<std::string>> values_;
  Promise<> loaded_;
  Promise<> ready_;
  bool loadStarted_ = false;
  Subscription patience_;
  TaskScope tasks_;
};

}  // namespace velmora
