#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/simulation/SimulatedGame.h"
#include "tools/soak/Differences.h"

namespace velmora {

/// Waits for the moments when the client is at rest, and then compares the screen with what the house knows.
///
/// At rest means: connected, no overlay, nothing on its way, and the animations of the last messages have had their
/// time. The house never waits for the auditor.
class Auditor {
 public:
  /// Once the guest has signed in.
  explicit Auditor(SimulatedGame& game);

  /// Something has happened that takes that long to show in full.
  void Unsettle(Duration duration);
  /// Once for each rest; nothing at other times.
  std::optional<Differences> Audit();

 private:
  void AuditMenu(Differences& differences) const;
  void AuditMatch(Differences& differences);
  /// What the house would answer to a request for the state of that match. The client hears nothing of it.
  std::string SnapshotOf(house::Match& match);

  SimulatedGame& game_;
  Duration restsAt_{};
  bool isDue_ = true;
  std::vector<Subscription> subscriptions_;
};

}  // namespace velmora
