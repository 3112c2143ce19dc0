#include "app/DesktopGame.h"

namespace velmora {
namespace {

std::unique_ptr<OwnHouse> FindServer(const LaunchOptions& options, const Promise<std::string>& launchConfigUrl) {
  if (options.launchConfigUrl.empty())
    return std::make_unique<OwnHouse>(options.profileDir + "/house", launchConfigUrl);
  launchConfigUrl.Resolve(options.launchConfigUrl);
  return nullptr;
}

}  // namespace

DesktopGame::DesktopGame(const LaunchOptions& options)
    : house_(FindServer(options, launchConfigUrl_)),
      application(options, {clock_, transport_, DesktopEdges::OfThisMachine(), launchConfigUrl_}) {}

}  // namespace velmora
