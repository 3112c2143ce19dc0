#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace velmora {

/// The service that holds the launch configuration.
class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;

  /// Starts a fetch in place of a running one. It always completes, and never inside this call.
  virtual void ForceUpdate() = 0;

  /// The values of the last good fetch. An absent key, or one of another type, reads as "", 0 or false.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;

  /// (wasUpdatedFromServer, settingsChanged, httpStatus). No answer, or an unreadable one, is (true, false, 0).
  Event<bool, bool, int> OnCompleted;
};

}  // namespace velmora
