#pragma once

#include "house/House.h"
#include "support/GameTest.h"
#include "tools/simulation/FaultyLine.h"

namespace velmora {

/// The application against a real house on loopback, over a line that the test can break. An error that nobody
/// handled, on either side, fails the test.
class Journey : public GameTest {
 protected:
  Journey();

  void TearDown() override;

  void Launch() { GameTest::Launch(line, house.LaunchConfigUrl()); }
  /// From a first launch to the Menu, with the first day's bonus collected.
  void StartAsGuest(const std::string& name = "Asha");
  /// From the Menu to the first table on the list, which is a new beginners' table unless one is running.
  void JoinTable(TableType type = TableType::NORMAL);
  static std::string MyUserId();

  house::House house{time.clock, {.seed = 1}};
  FaultyLine line{time.clock};
};

}  // namespace velmora
