/*
 * Serves secrets from a copy in memory and exchanges them with the keyring in the background. The
 * first `Ready` or change starts the one load; a save waits for that to end and then writes the
 * whole map. `loaded_` means the load has ended, while `ready_` may also be settled by the
 * timeout.
 */
#include "platform/device/desktop/KeyringStore.h"

#include "platform/device/desktop/FileStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Record.h"

namespace velmora {
namespace {

using Secrets = std::map<std::string, std::string>;

constexpr auto kEntryKey = "keyring.entry";
/// A locked keyring waits for its password for as long as the player likes; the game does not.
constexpr Duration kPatience = 3s;

}  // namespace

Task<> KeyringStore::Ready() {
  StartLoading();
  co_await ready_.Result();
}

std::optional<std::string> KeyringStore::Find(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry != values_.end() ? entry->second : std::nullopt;
}

void KeyringStore::Change(const std::string& key, const std::optional<std::string>& value) {
  StartLoading();
  // Until the load has ended, an equal value proves nothing: deleting a key that is not yet loaded
  // must still leave its empty place.
  if (loaded_.IsSettled() && Find(key) == value) return;
  values_[key] = value;
  tasks_.Run(Save());
}

void KeyringStore::StartLoading() {
  if (std::exchange(loadStarted_, true)) return;
  patience_ = clock_.After(kPatience, [this] { ready_.Resolve(); });
  tasks_.Run(Load());
}

Task<> KeyringStore::Load() {
  if (const auto entry = profile_.Find(kEntryKey)) {
    try {
      const std::string text = co_await keyring_.Read(*entry);
      // `try_emplace` lets changes made during the read win over the stored values, deletions
      // included.
      for (const auto& [key, value] : TryFromJson<Secrets>(text).value_or(Secrets())) values_.try_emplace(key, value);
    } catch (...) {
      LogWarning("[KeyringStore/Load] : The keyring cannot be read : {0}", Error::Current().Message());
    }
  }
  // Reached after a failed read too, or saves would wait forever.
  loaded_.Resolve();
  ready_.Resolve();
}

Task<> KeyringStore::Save() {
  co_await loaded_.Result();
  Secrets secrets;
  for (const auto& [key, value] : values_) {
    if (value) secrets[key] = *value;
  }
  try {
    // The first save makes the entry's name, which tells later runs that there is something to
    // load.
    co_await keyring_.Write(StableId(profile_, kEntryKey), secrets.empty() ? "" : ToJson(secrets));
  } catch (...) {
    LogWarning("[KeyringStore/Save] : No keyring, so the sign-in lasts only for this run : {0}",
               Error::Current().Message());
  }
}

}  // namespace velmora
