/*
 * Drives one game in steps of simulated time, with a random player tapping, a saboteur causing
 * faults and an auditor comparing the screen with the house. Each step lets the saboteur plan,
 * perhaps taps, lets time pass, notes any fault, audits and then checks that the client is getting
 * on. The first differences, complaint or exception end the run and become its findings. The tally
 * is a member, so it can still be read after a run that broke off.
 */
#include "tools/soak/Soak.h"

#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "platform/engine/Log.h"
#include "tools/soak/Auditor.h"
#include "tools/soak/Saboteur.h"

namespace velmora {
namespace {

constexpr Duration kStep = 100ms;
// The player gets a turn every 500 ms, and none while the game is in the background.
constexpr int kStepsPerLook = 5;
/// A tap's request and its answer; after a fault, whatever was held up.
constexpr Duration kRoundTrip = 800ms;

/// The overlay gives up by itself after ten seconds, which a player on a sound line should never see.
constexpr Duration kLongestOverlay = 9s;
constexpr Duration kLongestUnrest = 2min;
constexpr Duration kLongestWithoutHand = 20min;

}  // namespace

Soak::Soak(const Plan& plan, Journal& journal) : plan_(plan), journal_(journal) { journal.clock = &game_.time.clock; }

// The clock is part of `game_`, which goes away with this object, while the journal lives on.
Soak::~Soak() { journal_.clock = nullptr; }

std::vector<std::string> Soak::Run() {
  try {
    game_.SignIn();
    return Play();
  } catch (const std::exception& error) {
    return {error.what()};
  }
}

std::vector<std::string> Soak::Play() {
  RandomPlayer player(game_.driver, plan_.game, RandomPlayer::Temper::Restless, plan_.seed + 1);
  Saboteur saboteur(game_, plan_.seed + 2);
  Auditor auditor(game_);

  for (int step = 0; !IsDone(saboteur); ++step) {
    // The faults are spread evenly over the hands, in pairs.
    if (tally.faults < plan_.faults &&
        int64_t{tally.faults / 2 * 2} * plan_.hands <= int64_t{tally.hands} * plan_.faults) {
      // With 100 hands and 10 faults, the first pair may come at once, as 0 * 100 <= 0 * 10. The
      // third fault needs 2 * 100 <= hands * 10, so it waits for hand 20. The products are taken
      // in 64 bits, so that large counts do not overflow.
      saboteur.Plan();
    }
    if (step % kStepsPerLook == 0 && !saboteur.IsInBackground()) {
      if (const std::string control = player.Act(); !control.empty()) {
        Log("[Soak] : Tapped {0}", control);
        ++tally.taps;
        auditor.Unsettle(kRoundTrip);
        saboteur.NoteTap();
      }
    }
    game_.driver.Wait(kStep);

    // A fault can begin and end within one step, as a cut in the foreground does; then only the
    // changed count gives it away.
    if (std::exchange(tally.faults, saboteur.Faults()) != saboteur.Faults() || saboteur.IsAtWork()) {
      lastFault_ = Now();
      isRecovering_ = true;
      auditor.Unsettle(kRoundTrip);
    }
    if (const auto differences = auditor.Audit()) {
      ++tally.audits;
      lastAudit_ = Now();
      if (!differences->lines.empty()) return differences->lines;
      // Hands are read after a clean audit only, so a hand counts once the screen has been found
      // right.
      if (const int hands = game_.HandsPlayed(); std::exchange(tally.hands, hands) != hands) lastHand_ = Now();
    }
    if (!journal_.complaints.empty()) break;
    WatchProgress();
  }
  return journal_.complaints;
}

bool Soak::IsDone(const Saboteur& saboteur) const {
  // The strict comparison asks for an audit later than the last fault, so a run cannot end on a
  // state that nobody compared. Even a plan of no hands and no faults needs one audit.
  return tally.hands >= plan_.hands && tally.faults >= plan_.faults && saboteur.IsIdle() && lastAudit_ > lastFault_;
}

void Soak::WatchProgress() {
  tally.played = Now();
  if (!LoadingManager::Instance().overlay.IsVisible()) lastUncovered_ = Now();
  if (isRecovering_ && lastFault_ < Now() && lastUncovered_ == Now() &&
      HalvexSessionManager::Instance().IsConnectedToServer) {
    // While a fault lasts, `lastFault_` is moved along to the present, so this is reached only
    // after its end, once the overlay is gone and the client is connected.
    isRecovering_ = false;
    tally.longestRecovery = std::max(tally.longestRecovery, Now() - lastFault_);
  }

  // Time spent under a fault is not held against the client. If the overlay came up at 100 s and
  // the fault ended at 105 s, the limit of 9 s is passed after 114 s, not 109 s.
  const auto since = [this](Duration moment) { return Now() - std::max(moment, lastFault_); };
  if (since(lastUncovered_) > kLongestOverlay) throw DriveError("stuck behind the overlay");
  if (since(lastAudit_) > kLongestUnrest) throw DriveError("the client does not come to rest");
  if (since(lastHand_) > kLongestWithoutHand) throw DriveError("no hand gets played");
}

}  // namespace velmora
