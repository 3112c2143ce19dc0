#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/simulation/RandomPlayer.h"
#include "tools/simulation/SimulatedGame.h"
#include "tools/soak/Journal.h"

namespace velmora {

class Auditor;
class Saboteur;

/// One run: a fresh house and client, one game, played until the hands and the faults are done or something is wrong.
class Soak {
 public:
  struct Plan {
    Game game = Game::TeenPatti;
    uint32_t seed = 1;
    int hands = 0;
    int faults = 0;
  };

  struct Tally {
    int hands = 0;
    int faults = 0;
    int taps = 0;
    int audits = 0;
    Duration played{};
    /// Of the waits from the end of a fault until the client was connected and uncovered again.
    Duration longestRecovery{};
  };

  Soak(const Plan& plan, Journal& journal);
  ~Soak();

  /// What went wrong; nothing if all went well.
  std::vector<std::string> Run();
  void Shot(const std::string& file) { game_.driver.Shot(file); }

  Tally tally;

 private:
  std::vector<std::string> Play();
  bool IsDone(const Saboteur& saboteur) const;
  /// Throws `DriveError` when the client has been stuck for too long, although the line is sound.
  void WatchProgress();
  Duration Now() const { return game_.time.clock.Elapsed(); }

  const Plan plan_;
  Journal& journal_;
  SimulatedGame game_{plan_.seed};
  Duration lastFault_{};
  Duration lastUncovered_{};
  Duration lastAudit_{};
  Duration lastHand_{};
  bool isRecovering_ = false;
};

}  // namespace velmora
