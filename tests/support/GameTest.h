#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "common/table/TableEnums.h"
#include "platform/engine/Component.h"
#include "support/FakeEdges.h"
#include "tools/driver/Driver.h"
#include "tools/simulation/SimulatedTime.h"

namespace velmora {

/// The whole application, offscreen and on the test clock, with `player` to tap it. Any warning of Qt or QML fails the
/// test. `Journey` and `ScriptedGame` each add a server.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  void TearDown() override { Kill(); }

  void Launch(link::Transport& transport, const std::string& launchConfigUrl);
  /// Closes the window, as a user would.
  void Quit();
  /// Ends the application without a goodbye. The profile stays for the next launch.
  void Kill() { application_.reset(); }

  void Pass(Duration duration) { time.Pass(duration); }
  /// Waits for the scene, and for the loading overlay to have gone.
  void Arrive(const std::string& scene);
  /// From the Menu to the whole list of that game's tables.
  void OpenTableList(TableType type);
  bool Logged(const std::string& piece) const;

  /// The active scene, which has to be of that class.
  template <class Scene>
  static Scene& ActiveScene() {
    return dynamic_cast<Scene&>(*Engine::Instance().Scenes().ActiveScene());
  }

  SimulatedTime time;
  FakeEdges edges;
  LaunchOptions options;
  Driver player{[this](Duration duration) { time.Pass(duration); }};
  std::vector<std::string> log;

 private:
  QTemporaryDir profile_;
  std::optional<Application> application_;
};

}  // namespace velmora
