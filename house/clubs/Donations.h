#pragma once

#include <string>

#include "common/DonationRequest.h"
#include "common/clubs/DonationResponse.h"
#include "house/Services.h"

namespace velmora::house {

/// Chips given to club members who asked for them in the chat. A request is open for a day or until five have given,
/// and each gives once.
class Donations {
 public:
  explicit Donations(Services& services);

  DonationResponse Donate(const Account& caller, const DonationRequest& request);

  /// Whether the request would still take a gift from that player.
  bool IsOpen(const std::string& messageId, const std::string& donorId) const;
  /// Whether anybody else in the donor's club has such a request.
  bool AnyOpen(const std::string& donorId) const;

  /// Carries the donor's id and the receiver's.
  Event<std::string, std::string> OnDonated;

 private:
  DonationInfo Info(const Account& caller);

  Services& services_;
};

}  // namespace velmora::house
