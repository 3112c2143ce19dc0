#pragma once

#include <memory>
#include <string>

#include "platform/device/AudioOutput.h"
#include "platform/engine/Task.h"

namespace velmora {

/// The desktop's safe for secrets. Both operations throw when there is none, or when it refuses.
class Keyring {
 public:
  virtual ~Keyring() = default;

  /// Empty when there is no such entry.
  virtual Task<std::string> Read(std::string entry) = 0;
  /// An empty secret removes the entry. Writes take effect in the order they were started.
  virtual Task<> Write(std::string entry, std::string secret) = 0;
};

/// The desktop around the window: its browser and its notifications.
class DesktopShell {
 public:
  virtual ~DesktopShell() = default;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Notify(const std::string& title, const std::string& text, bool sound) = 0;
};

/// Where the desktop services reach outside the program and its profile, and so all that a test has to replace.
struct DesktopEdges {
  /// The real ones, none of which does anything until it is used.
  static DesktopEdges OfThisMachine();

  std::shared_ptr<AudioOutput> audio;
  std::shared_ptr<Keyring> keyring;
  std::shared_ptr<DesktopShell> shell;
};

}  // namespace velmora
