#pragma once

#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "platform/device/desktop/DesktopEdges.h"
#include "platform/engine/Engine.h"
#include "platform/link/Transport.h"

class QQuickWindow;

namespace velmora {

class GameWindow;
class Managers;

/// Everything outside the application: all that a test replaces.
struct Surroundings {
  Clock& clock;
  link::Transport& transport;
  DesktopEdges edges;
  Promise<std::string> launchConfigUrl;
};

/// The whole game: the engine, the managers, the five scenes and the window. It opens on the Splash scene.
class Application {
 public:
  Application(const LaunchOptions& options, Surroundings surroundings);
  ~Application();

  QQuickWindow& Window();

 private:
  Engine engine_;
  std::unique_ptr<Managers> managers_;
  std::unique_ptr<GameWindow> window_;
};

}  // namespace velmora
