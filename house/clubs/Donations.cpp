/*
 * Lets club members give chips to those who asked for them in the chat. Donate finds the request
 * among the messages of the caller's club, checks that it is open to this donor and that the donor
 * has gifts left today, then moves the chips and records the gift in one transaction. The rows in
 * donations decide afterwards whether a request is full and who has already given. The receiver's
 * letter and OnDonated follow a successful gift only.
 */
#include "house/clubs/Donations.h"

#include <fmt/core.h>

#include "common/NumberConvertor.h"
#include "common/RPCConfig.h"
#include "common/ServerNotificationCode.h"
#include "house/Prices.h"

namespace velmora::house {
namespace {

// One duration divided by another gives a plain number, here 86,400,000.
constexpr int64_t kRequestLifetimeMs = 24h / 1ms;
constexpr int kDonorsPerRequest = 5;

/// Takes the earliest time, the most donors and the donor. A request ends when its sender leaves the club.
const std::string kCountOpen = R"(
    SELECT count(*) FROM messages JOIN admitted_members ON user_id = sender_id AND admitted_members.club_id = messages.club_id
    WHERE asked_chips > 0 AND created_at > ?
      AND (SELECT count(*) FROM donations WHERE message_id = id) < ?
      AND NOT EXISTS (SELECT 1 FROM donations WHERE message_id = id AND donor_id = ?)
      AND )";

}  // namespace

Donations::Donations(Services& services) : services_(services) {
  services.procedures.Add(RPCConfig::MakeDonation, this, &Donations::Donate);
  services.procedures.Add(RPCConfig::FetchDonationInfo, this, &Donations::Info);
}

DonationResponse Donations::Donate(const Account& caller, const DonationRequest& request) {
  using enum MatchErrorCodes;
  const auto answer = [&](MatchErrorCodes code, const char* message) {
    // The wallet is read when the answer is made, so after a gift it shows the reduced balance.
    return DonationResponse{code, message, services_.ledger.Wallet(caller.id)};
  };
  const Club club = services_.clubs.ClubOf(caller.id).value_or(Club{});
  // Limited to the caller's own club, so a request in another club's channel is answered like one
  // that is gone. Sender and amount come from the stored message, never from the donor's client.
  auto asked = services_.database.First(
      "SELECT sender_id, asked_chips FROM messages WHERE id = ? AND club_id = ? AND asked_chips > 0", request.m_id,
      club.id);
  if (!asked) return answer(REQUEST_NOT_FOUND, "This request no longer exists.");
  const std::string receiverId = asked->Text();
  const int64_t amount = asked->Number();
  if (receiverId == caller.id) return answer(INVALID_DATA, "You cannot donate to yourself.");
  // Age, a full set of donors, an earlier gift by this caller and a sender who has left the club
  // all end in this one answer.
  if (!IsOpen(request.m_id, caller.id)) return answer(REQUEST_EXPIRED, "This request has expired.");
  if (services_.allowances.Left(caller.id, kDonations) <= 0)
    return answer(DONATION_LIMIT_REACHED, "No more donations today.");

  bool isPaid = false;
  services_.database.Atomically([&] {
    isPaid = services_.ledger.Donate(caller.id, receiverId, amount);
    // Without payment, neither the day's allowance nor a donor's place on the request is used up.
    if (!isPaid) return;
    services_.allowances.Use(caller.id, kDonations);
    services_.database.Run("INSERT INTO donations VALUES (?, ?)", request.m_id, caller.id);
  });
  if (!isPaid) return answer(INSUFFICIENT_COINS, "Not enough chips.");

  services_.notifications.Send(receiverId,
                               Notice::Letter(ServerNotificationCode::DONATION_ACCEPTED, "Chips Received", caller,
                                              fmt::format("{} of {} donated {} chips to you", caller.name, club.name,
                                                          NumberConvertor::NumberToCoinsFormat(amount))));
  OnDonated.Raise(caller.id, receiverId);
  return answer(SUCCESS, "");
}

bool Donations::IsOpen(const std::string& messageId, const std::string& donorId) const {
  // Values are bound in the order of the placeholders in kCountOpen, then that of the added
  // condition. At a clock of 100,000,000 ms, a request must have been created after 13,600,000;
  // one exactly a day old is closed.
  return services_.database.Number(kCountOpen + "id = ?", services_.clock.NowMs() - kRequestLifetimeMs,
                                   kDonorsPerRequest, donorId, messageId) > 0;
}

bool Donations::AnyOpen(const std::string& donorId) const {
  // The donor's own requests are left out, since Donate would turn them down.
  return services_.database.Number(kCountOpen + "messages.club_id = ? AND sender_id != ?",
                                   services_.clock.NowMs() - kRequestLifetimeMs, kDonorsPerRequest, donorId,
                                   services_.clubs.PlaceOf(donorId).clubId, donorId) > 0;
}

DonationInfo Donations::Info(const Account& caller) {
  return {services_.allowances.Left(caller.id, kDonationRequests), services_.allowances.Left(caller.id, kDonations)};
}

}  // namespace velmora::house
