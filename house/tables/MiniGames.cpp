/*
 * Plays High-Low and the slots against the ledger: each call reads the wallet, lets the rules work
 * out the result, and writes the new balance back before it returns.
 */
#include "house/tables/MiniGames.h"

#include "house/rules/Timing.h"

namespace velmora::house {
namespace {

constexpr const char* kJackpotsSetting = "jackpots";

}  // namespace

MiniGames::MiniGames(Services& services) : services_(services) {
  // With nothing saved, an empty object is parsed instead; text that cannot be parsed leaves the
  // machine as it was built.
  if (const auto saved = TryFromJson<JackPotsList>(services.settings.Get(kJackpotsSetting).value_or("{}"))) {
    machine_.Restore(*saved);
  }
}

HighLowResponse MiniGames::PlayHighLow(const Player& player, const HighLowRequest& request) {
  // The index creates a player's game on their first request.
  const HighLowResponse reply = highLow_[player.id].Play(request, services_.ledger.Wallet(player.id), services_.random);
  services_.ledger.SetWallet(player.id, reply.c_chips);
  return reply;
}

SlotModel MiniGames::Spin(const Player& player, const SlotRequestModel& request) {
  const SlotMachine::Spin spin = machine_.Play(request, services_.ledger.Wallet(player.id), services_.random);
  // Balance and jackpots are stored together, so that neither is kept without the other.
  services_.ledger.Atomically([&] {
    services_.ledger.SetWallet(player.id, spin.result.c_chips);
    services_.settings.Set(kJackpotsSetting, ToJson(machine_.Jackpots()));
  });
  if (spin.wonJackpot) {
    const JackpotWinNotification news{player.name, spin.result.reward, request.bet_amount};
    // Clears out the timers that have already fired, or the list would grow with every jackpot.
    announcements_.remove_if([](const Subscription& timer) { return !timer.IsActive(); });
    announcements_.push_back(services_.clock.After(timing::kSlotSpin, [this, news] { OnJackpot.Raise(news); }));
  }
  return spin.result;
}

}  // namespace velmora::house
