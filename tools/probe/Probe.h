#pragma once

#include <QObject>

#include <string>

#include "app/DesktopGame.h"
#include "tools/driver/Driver.h"

namespace velmora::bench {

/// The game as a player runs it, in real time, watched from outside. Each routine plays one scenario from the launch on
/// and prints its readings, a name and a number to a line.
class Probe {
 public:
  /// `spawnedAtMs` is when the benchmark asked for this process.
  Probe(const LaunchOptions& options, double spawnedAtMs);

  /// A newcomer becomes a guest, which leaves the profile of a returning one.
  void SignUp();
  /// For a returning guest.
  void MeasureStart();
  void MeasureIdleMenu();
  /// For a newcomer, at a house with a Poker table that has one seat free.
  void MeasureTableLoad();
  void MeasurePlay();

  void Quit();

 private:
  void WaitForBareScene(const std::string& name);

  double spawnedAtMs_;
  DesktopGame game_;
  Driver player_{Driver::PassRealTime};
  /// The window has been painted.
  Event<> onFrame_;
  QObject receiver_;
};

}  // namespace velmora::bench
