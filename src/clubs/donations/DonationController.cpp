/*
 * Runs both sides of a donation. Asking sends a chat message whose text is the amount; giving
 * sends an RPC with the id of that message and waits for a success or failure event. From the
 * click to the answer the donate buttons are locked, and both handlers unlock them. The error code
 * inside a successful reply then decides the popup, the balance and whether the request leaves the
 * list.
 */
#include "clubs/donations/DonationController.h"

#include "clubs/service/ClubManager.h"
#include "common/clubs/DonationResponse.h"
#include "common/clubs/GroupErrors.h"
#include "core/config/RemoteConfig.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

RPCHandler& Rpc() { return HalvexSessionManager::Instance().rpcHandler; }

void OnDonationInfoFetchSuccess(const DonationRequestSuccessEventArgs& reply) {
  Log("[{0}] : Donation Info Fetch rpc success - response payload : {1}.",
      "DonationController/OnDonationInfoFetchSuccess", reply.rpc.payload);
}

void OnDonationInfoFetchFailure(const ClientErrorEventArgs& failure) {
  LogError("[{0}] : Can't fetch donation info. Error message = {1}, StackTrace = {2}",
           "DonationController/OnDonationInfoFetchFailure", failure.inError.Message(), failure.inError);
}

}  // namespace

void DonationController::OnEnable() {
  Listen(Rpc().OnDonationRequestSuccess, &DonationController::OnDonationRequestSuccess);
  Listen(Rpc().OnDonationRequestFailure, &DonationController::OnDonationRequestFailure);
  Listen(Rpc().OnDonationInfoFetchSuccess, OnDonationInfoFetchSuccess);
  Listen(Rpc().OnDonationInfoFetchFailure, OnDonationInfoFetchFailure);
}

int64_t DonationController::RequestAmount() {
  const auto& amounts = RemoteConfig::Game().RequestAmounts;
  // Only the first configured amount is used; an empty list gives 0, which also hides the request
  // button.
  return amounts.empty() ? 0 : amounts.front();
}

void DonationController::GetDonationInfo() { Rpc().FetchDonationInfo(); }

Task<> DonationController::SendRequest() {
  constexpr auto tag = "DonationController/RequestDonation";
  const UserData& me = CustomGameManager::Instance().User();
  // The amount travels as plain text in the message body, so 5000 is sent as "5000" and parsed
  // back when the row is built.
  const ClubChatMessage request{ChatType::DONATION, std::to_string(RequestAmount()), me.display_name, me.userid};
  const Error error = co_await ClubManager::Instance().SendMessageToClubChat(ToJson(request));
  if (!error) co_return Log("[{0}] : Successfully sent Donation request in club.", tag);

  // The limit is recognised by its wording within the error message, whatever its case; other
  // errors get the general text.
  if (ContainsIgnoringCase(error.Message(), GroupErrors::RequestLimitReached)) {
    clubDonationView.ShowErrorPopup("Error", "Your daily limit of request has been reached");
  } else {
    clubDonationView.ShowErrorPopup("Server Error", "Could not send donation request.");
  }
  LogError("[{0}] : Error in Sending dontation request. Error = {1}", tag, error.Message());
}

void DonationController::ProcessDonation(const std::string& messageId, DonationItemView& donateObject) {
  const auto& myClub = ClubManager::Instance().myClub;
  // Locked before the call goes out, so a second click cannot start another donation while this
  // one is pending.
  clubDonationView.SetDonating(true);
  // The row goes along with the call and comes back in the reply, which is how the handler knows
  // what to remove. Without a club the name is sent empty.
  Rpc().MakeDonation({.m_id = messageId, .c_name = myClub ? myClub->group.name : ""}, &donateObject);
}

void DonationController::OnDonationRequestSuccess(const DonationRequestSuccessEventArgs& reply) {
  Log("[{0}] : Donation rpc response payload : {1}.", "DonationController/OnDonationRequestSuccess", reply.rpc.payload);
  // Unlocked before the reply is read, since some of the cases below return early.
  clubDonationView.SetDonating(false);
  const auto response = FromJson<DonationResponse>(reply.rpc.payload);
  // An RPC that succeeds can still carry a refusal. Cases that return keep the request listed,
  // while those that break, and the default, go on to remove it.
  switch (response.error_code) {
    // After these two the request stays listed, for another try.
    case MatchErrorCodes::INSUFFICIENT_COINS: return ShowOutcome("LOW_BALANCE");
    case MatchErrorCodes::DONATION_LIMIT_REACHED: return ShowOutcome("LIMIT_REACHED");
    case MatchErrorCodes::SUCCESS:
      ShowOutcome("SUCCESS");
      // The new balance is stored before the event is raised, because listeners redraw the profile
      // in response.
      CustomGameManager::Instance().SetCurrentChips(response.current_chips);
      OnChipsSpent.Raise();
      break;
    case MatchErrorCodes::REQUEST_EXPIRED: ShowOutcome("REQUEST_EXPIRED"); break;
    default: clubDonationView.ShowErrorPopup("Error", response.message);
  }
  if (reply.donateObject) clubDonationView.donationItemsObjectList.Remove(*reply.donateObject);
}

void DonationController::OnDonationRequestFailure(const ClientErrorEventArgs& failure) {
  // Unlocks the buttons again; the row is not removed, so the same request can be tried once more.
  clubDonationView.SetDonating(false);
  LogError("[{0}] : Can't process donation request. Error message = {1}, StackTrace = {2}",
           "DonationController/OnDonationRequestFailure", failure.inError.Message(), failure.inError);
}

void DonationController::ShowOutcome(const std::string& outcome) {
  // The outcome is part of the translation key: "LOW_BALANCE" looks up
  // CLUB.DONATION.LOW_BALANCE_TITLE and CLUB.DONATION.LOW_BALANCE_MSG, so a new outcome needs both
  // entries.
  const std::string key = "CLUB.DONATION." + outcome;
  clubDonationView.ShowErrorPopup(Localized("CHAT", key + "_TITLE"), Localized("CHAT", key + "_MSG"));
}

}  // namespace velmora
