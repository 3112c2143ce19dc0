#include "app/HouseFolder.h"

#include <QDir>

namespace velmora {
namespace {

/// Long enough for a game that has just been closed to say its goodbye.
constexpr int kLockWaitMs = 2000;

}  // namespace

HouseFolder::HouseFolder(const std::string& profileDir) : path_(QString::fromStdString(profileDir + "/house")) {
  lock_.setStaleLockTime(0);
  if (QDir().mkpath(path_) && lock_.tryLock(kLockWaitMs)) return;
  if (lock_.error() == QLockFile::LockFailedError) {
    throw InUse("A game is already running on " + profileDir + ". Close it, or give this one another --profile.");
  }
  qWarning("Cannot write to %s; the account and its chips last only until the game is closed.", qUtf8Printable(path_));
  standIn_.emplace();
}

}  // namespace velmora
