#pragma once

#include "support/FakeServer.h"
#include "support/GameTest.h"

namespace velmora {

/// The application against a scripted server, for literal JSON going in and literal bytes coming out. Start-up and
/// sign-in are scripted already, as the returning guest "me", named Asha, with 100,000 chips.
class ScriptedGame : public GameTest {
 protected:
  static constexpr auto kLaunchConfigUrl = "http://game.test/launch-config";

  ScriptedGame();

  void Launch() { GameTest::Launch(server, kLaunchConfigUrl); }
  /// From the launch to the Menu.
  void SignIn();
  /// From the Menu to the Game scene, which then waits for the test to push the snapshot.
  void JoinTable(TableType type = TableType::NORMAL, const std::string& matchId = "table-1");

  /// A good launch configuration with these further members, as in `"AppVersion":"9.0"`.
  void ScriptLaunchConfig(const std::string& members = R"("AppVersion":"1.0")");
  /// The answer to "account.get".
  void ScriptAccount(const std::string& metadata = R"({"c_chips":100000,"level":1})", const std::string& name = "Asha");

  FakeServer server{time.clock};
};

}  // namespace velmora
