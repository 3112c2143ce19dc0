#pragma once

#include "common/table/MiniGameData.h"
#include "house/rules/Random.h"

namespace velmora::house {

/// The slot machine that all tables share, with a jackpot for each of its three stakes.
///
/// Every stake goes into its jackpot and every prize comes out of it; the house only keeps it from falling below its
/// starting value.
class SlotMachine {
 public:
  struct Spin {
    SlotModel result;  ///< Its `c_chips` is the wallet afterwards.
    bool wonJackpot = false;
  };

  SlotMachine();

  const JackPotsList& Jackpots() const { return jackpots_; }
  /// Takes over the values of a list saved earlier.
  void Restore(const JackPotsList& saved);

  /// Spins for a player with that wallet. A stake that is not the jackpot's, or not covered, is refused.
  Spin Play(const SlotRequestModel& request, int64_t wallet, Random& random);

 private:
  JackPotModel* Find(int32_t jackpotId, int64_t stake);

  JackPotsList jackpots_;
};

}  // namespace velmora::house
