#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <string>

#include "app/Application.h"
#include "tools/driver/Driver.h"
#include "tools/simulation/DirectLine.h"
#include "tools/simulation/FaultyLine.h"
#include "tools/simulation/SimulatedTime.h"

namespace velmora {

/// The application and a house of its own on simulated time, for long runs. The same seed gives the same run.
class SimulatedGame {
 public:
  explicit SimulatedGame(uint32_t seed);

  /// From the first launch to the Menu, as a guest with more chips than a run can lose and a club to battle for.
  void SignIn();
  /// As the house has it.
  house::Account Account() const { return house.accounts.Get(userId_); }
  /// Those that the guest was dealt into and that have been paid out. A battle counts as four from its deal on.
  int HandsPlayed() const;

  SimulatedTime time;
  house::House house;
  DirectLine wire{house};
  FaultyLine line{time.clock, wire};
  Driver driver{[this](Duration duration) { time.Pass(duration); }};

 private:
  QTemporaryDir profile_;
  std::optional<Application> application_;
  std::string userId_;
};

}  // namespace velmora
