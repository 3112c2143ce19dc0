/*
 * Plays Teen Patti hands in simulated time within the benchmark's own process and reports how much
 * its memory grew after the warm-up. Each hand adds one sample of resident memory and one of the
 * heap, and the difference between the two ends of each series gives the figure. Only resident
 * memory is held to a target; the heap's growth goes into the note.
 */
#include <fmt/core.h>
#include <malloc.h>

#include <stdexcept>

#include "tools/bench/Measures.h"
#include "tools/probe/Usage.h"
#include "tools/simulation/RandomPlayer.h"
#include "tools/simulation/SimulatedGame.h"

namespace velmora::bench {
namespace {

constexpr int kWarmUpHands = 100;
/// Memory goes up and down with the scene and its popups, so each end is the median of this many hands.
constexpr int kSmoothing = 21;
constexpr Duration kLook = 500ms;
constexpr Duration kLongestHand = 30min;

// malloc serves large blocks by mmap and counts them in hblkhd, apart from uordblks, so both are
// needed for the heap in use.
double HeapMiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// With 2000 samples this is the median of hands 1980 to 2000 less that of hands 80 to 100. There
// must be at least kWarmUpHands samples, or the iterators leave the vector.
double GrowthOf(const std::vector<double>& byHand) {
  const auto at = [&](size_t hand) { return Median({byHand.begin() + hand - kSmoothing, byHand.begin() + hand}); };
  return at(byHand.size()) - at(kWarmUpHands);
}

}  // namespace

std::vector<Row> MeasureGrowth(const Effort& effort) {
  SimulatedGame game(1);
  game.SignIn();
  RandomPlayer player(game.driver, Game::TeenPatti, RandomPlayer::Temper::Restless, 1);
  int sceneLoads = 0;
  const auto counting = Engine::Instance().Scenes().OnSceneLoaded.Subscribe([&](const std::string&) { ++sceneLoads; });

  std::vector<double> resident, heap;
  for (int hand = 1; hand <= effort.hands; ++hand) {
    // The deadline is set anew for each hand and counts simulated time. If the hand has already
    // been played, the loop is skipped and the sample is taken at once.
    for (const Duration deadline = game.time.clock.Elapsed() + kLongestHand; game.HandsPlayed() < hand;) {
      if (game.time.clock.Elapsed() > deadline) throw std::runtime_error(fmt::format("Hand {} never ended.", hand));
      player.Act();
      game.time.Pass(kLook);
    }
    resident.push_back(MemoryMiB("VmRSS:"));
    heap.push_back(HeapMiB());
  }
  return {
      AtMost(fmt::format("growth from hand {} to hand {}", kWarmUpHands, effort.hands), 2, GrowthOf(resident), " MiB",
             fmt::format("Resident memory over Teen Patti hands played by random taps in simulated time, with {} scene "
                         "loads. The house and its database are in the same process and count too. The heap in "
                         "use grew by {:.2f} MiB.",
                         sceneLoads, GrowthOf(heap)))};
}

}  // namespace velmora::bench
