/*
 * Both offers start from a refusal and replace it only once the ledger's transaction has gone
 * through its steps, so an early return inside leaves the refusal as the reply.
 */
#include "house/economy/Offers.h"

#include "common/RPCConfig.h"
#include "house/Prices.h"

namespace velmora::house {

Offers::Offers(Services& services) : services_(services) {
  services.procedures.Add(RPCConfig::UpdateUserVipStatus, this, &Offers::BuyVip);
  services.procedures.Add(RPCConfig::RewardChipsOnAdView, this, &Offers::RewardAdvert);
}

VipResponseModel Offers::BuyVip(const Account& caller, const VipRequestModel& request) {
  using enum MatchErrorCodes;
  if (!request.become_vip) return {INVALID_DATA, "VIP status cannot be given back.", caller.isVip, caller.chips};
  // A success, so that a client whose first reply was lost learns of its status.
  if (caller.isVip) return {SUCCESS, "You are already a VIP.", true, caller.chips};

  VipResponseModel reply{INSUFFICIENT_COINS, "You need more chips to become a VIP.", false, caller.chips};
  // Payment and status change together, so nobody pays without becoming a VIP.
  services_.ledger.Atomically([&] {
    if (!services_.ledger.Spend(caller.id, kVipCost)) return;
    services_.accounts.SetVip(caller.id, true);
    // The balance is read anew, because caller.chips dates from before the payment.
    reply = {SUCCESS, "You are now a VIP. Enjoy the VIP tables!", true, services_.ledger.Wallet(caller.id)};
  });
  return reply;
}

AdRewardModel Offers::RewardAdvert(const Account& caller) {
  AdRewardModel reply{caller.chips, 0, "No more free chips today.", MatchErrorCodes::REQUEST_LIMIT_REACHED};
  services_.ledger.Atomically([&] {
    // Counted in the same transaction as the credit, so a credit that fails does not cost the
    // player one of the day's adverts.
    if (!services_.allowances.Use(caller.id, kAdverts)) return;
    services_.ledger.Credit(caller.id, kAdvertReward);
    reply = {services_.ledger.Wallet(caller.id), kAdvertReward};
  });
  return reply;
}

}  // namespace velmora::house
