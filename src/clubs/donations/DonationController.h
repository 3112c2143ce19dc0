#pragma once

#include <QObject>

#include <cstdint>
#include <string>

#include "clubs/donations/ClubDonationView.h"
#include "core/session/RpcEventArgs.h"
#include "core/session/ServerCall.h"

namespace velmora {

/// Asks the club for chips and gives chips to those who asked. A request is a message in the club's chat, and its
/// message id is what a donation answers.
class DonationController : public Component {
  Q_OBJECT
  SUBVIEW(ClubDonationView, clubDonationView, *this)

 public:
  explicit DonationController(Component& owner) : Component(owner) {}

  /// 0 if the server has configured none.
  static int64_t RequestAmount();

  /// The request is listed when it comes back on the channel.
  void RequestDonation() { Run(SendRequest()); }
  void ProcessDonation(const std::string& messageId, DonationItemView& donateObject);
  /// The answer is only logged.
  static void GetDonationInfo();

  void PopulateDonationChat(const ClubChatMessageData& message) { clubDonationView.PopulateDonationList(message); }
  void ClearDonationsView() { clubDonationView.ClearDonationItemsList(); }

  /// A donation has been paid.
  Event<> OnChipsSpent;

 private:
  void OnEnable() override;
  Task<> SendRequest();
  void OnDonationRequestSuccess(const DonationRequestSuccessEventArgs& reply);
  void OnDonationRequestFailure(const ClientErrorEventArgs& failure);
  void ShowOutcome(const std::string& outcome);
};

}  // namespace velmora
