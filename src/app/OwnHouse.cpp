/*
 * Runs the velmora-house program beside the game's own and takes the launch configuration's URL
 * from its standard output. If the process reports an error or ends while the promise is still
 * open, Fail rejects it.
 */
#include "app/OwnHouse.h"

#include <QCoreApplication>

#include <fmt/core.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kShutdownMs = 2000;

}  // namespace

OwnHouse::OwnHouse(const std::string& profileDir, Promise<std::string> launchConfigUrl)
    : folder_(profileDir), launchConfigUrl_(std::move(launchConfigUrl)) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Runs in the child before the program starts. If the game died before prctl took effect, no
  // signal would come; the child then has another parent than the id noted before the fork, and
  // leaves by itself.
  process_.setChildProcessModifier([game = getpid()] {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) _exit(1);
  });
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
    if (process_.canReadLine()) launchConfigUrl_.Resolve(process_.readLine().trimmed().toStdString());
  });
  // Connected before start(), so that a program that cannot be started is reported too.
  QObject::connect(&process_, &QProcess::errorOccurred, [this] { Fail(); });
  QObject::connect(&process_, &QProcess::finished, [this] { Fail(); });
  process_.start(QCoreApplication::applicationDirPath() + "/velmora-house", {"--data", folder_.Path(), "--port", "0"},
                 QIODevice::ReadOnly);
}

OwnHouse::~OwnHouse() {
  // First of all, or the end awaited below would call Fail on an object that is being destroyed.
  process_.disconnect();
  process_.terminate();
  // The folder's lock is a member declared before the process, so it is released only after the
  // process object has gone.
  if (!process_.waitForFinished(kShutdownMs)) process_.kill();
}

void OwnHouse::Fail() {
  if (launchConfigUrl_.IsSettled()) return;
  const std::string message = fmt::format("{} could not be started.", process_.program().toStdString());
  fmt::print(stderr, "velmora: {}\n", message);
  launchConfigUrl_.Reject(Error::Of(std::runtime_error(message)));
}

}  // namespace velmora
