#include "core/config/AppPrefs.h"

#include "platform/device/Device.h"

namespace velmora::AppPrefs {

KeyValueStore& StoreOf(const std::string& key) {
  const bool isCredential = key == prefs_session || key == prefs_fb_token || key == prefs_gpgs_token;
  return isCredential ? Device::Instance().protectedStore : Device::Instance().storage;
}

}  // namespace velmora::AppPrefs
