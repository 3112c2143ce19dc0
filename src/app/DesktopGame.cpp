/*
 * Picks the server before the application is built: either the address from the launch options or
 * a house of its own.
 */
#include "app/DesktopGame.h"

#include <fmt/core.h>

#include <cstdlib>

namespace velmora {
namespace {

std::unique_ptr<OwnHouse> FindServer(const LaunchOptions& options, const Promise<std::string>& launchConfigUrl) {
  if (!options.launchConfigUrl.empty()) {
    launchConfigUrl.Resolve(options.launchConfigUrl);
    return nullptr;
  }
  try {
    return std::make_unique<OwnHouse>(options.profileDir, launchConfigUrl);
  } catch (const HouseFolder::InUse& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    // Leaves without running destructors, since the game is only half built here.
    std::quick_exit(EXIT_FAILURE);
  }
}

}  // namespace

// Members are built in declaration order, so house_ must stay between launchConfigUrl_ and
// application.
DesktopGame::DesktopGame(const LaunchOptions& options)
    : house_(FindServer(options, launchConfigUrl_)),
      application(options, {clock_, transport_, DesktopEdges::OfThisMachine(), launchConfigUrl_}) {}

}  // namespace velmora
