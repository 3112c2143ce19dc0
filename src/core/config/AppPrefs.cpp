/*
 * Picks the device store for a key by looking the key up among the credentials.
 */
#include "core/config/AppPrefs.h"

#include <algorithm>

#include "platform/device/Device.h"

namespace velmora::AppPrefs {

KeyValueStore& StoreOf(const std::string& key) {
  // Compares text, not pointers, because key is a std::string.
  const bool isCredential = std::ranges::find(credentials, key) != credentials.end();
  return isCredential ? Device::Instance().protectedStore : Device::Instance().storage;
}

}  // namespace velmora::AppPrefs
