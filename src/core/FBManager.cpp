/*
 * Forwards analytics events and friend invitations to the device's social network, logging the
 * former and reporting the latter's outcome on the loading overlay.
 */
#include "core/FBManager.h"

#include "core/navigation/LoadingManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Record.h"

namespace velmora {
namespace {

// Cancellation is tested first, so a cancelled dialog reads as cancelled even if it also carries
// an error.
std::string OutcomeText(const DialogResult& result) {
  if (result.cancelled) return "Friend Invite Cancelled.";
  return result.error.empty() ? "Friend Invite Success." : "Friend Invite Failed. Error : " + result.error;
}

}  // namespace

void FBManager::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                            const AppEventParameters& parameters) {
  SocialNetwork& social = Device::Instance().social;
  // Leaving before the log line means that a dropped event leaves no trace in the log either.
  if (!social.IsInitialized()) return;
  // Key shows valueToSum, blank when there is none.
  LogWarning("[{0}]  : Logging FB AppEvent. EventName : {1}, Key : {2}, Reason : {3}", "FBManager/LogAppEvent",
             eventName, valueToSum ? fmt::format("{}", *valueToSum) : "", ToJson(parameters));
  social.LogAppEvent(eventName, valueToSum, parameters);
}

Task<> FBManager::Invite() {
  const DialogResult result = co_await Device::Instance().social.AppRequest(
      "Hey! Come and play this awesome teenpatti and poker game!", "Velmora - Teenpatti & Poker", "");
  LoadingManager::Instance().ShowBriefly(OutcomeText(result));
}

}  // namespace velmora
