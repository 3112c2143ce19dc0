/*
 * Turns a failed call into log lines, an overlay message and, for table joins, a reason that code
 * can branch on. HandleErrors logs first and then lets LoadingManager show the message and hide.
 */
#include "core/session/ClientErrors.h"

#include "core/navigation/LoadingManager.h"
#include "platform/engine/Text.h"

namespace velmora {

void LogClientException(const Error& error, std::string_view tag, ErrorWording wording) {
  using enum ErrorWording;
  const bool capitals = wording == Capitals || wording == CapitalsWithCauses;
  const bool brief = wording == Brief || wording == BriefWithCauses;
  LogError("[{0}] : {1}{2} Exception: Message : '{3}' . {4}StackTrace : '{5}'.", tag, wording == Login ? " " : "",
           capitals ? "CLient" : "Client", error.Message(), brief ? "" : "Full ", error);
  // The other three wordings end after the first line. Login gets this one although its name does
  // not mention causes.
  if (wording == BriefWithCauses || wording == CapitalsWithCauses || wording == Login) {
    LogError("[{0}] : Client Exception: Full StackTrace : {1}.", tag, error.GetFullMessage());
  }
}

void HandleErrors(const Error& error, std::string_view tag, ErrorWording wording) {
  LogClientException(error, tag, wording);
  LoadingManager::Instance().FinishWith(error.Message());
}

JoinRefusal JoinRefusalOf(const Error& error) {
  // The whole text is compared, without regard to case: "Match Not Found" gives MatchNotFound, but
  // "match not found." gives Other, since only the socket text is listed with a full stop too.
  const std::string text = ToLower(error.Message());
  if (text == "socket is not connected" || text == "socket is not connected.") return JoinRefusal::SocketNotConnected;
  if (text == "match not found") return JoinRefusal::MatchNotFound;
  if (text == "you are not allowed to join this table") return JoinRefusal::NotAllowed;
  if (text == "you can't join a vip table") return JoinRefusal::VipOnly;
  return JoinRefusal::Other;
}

}  // namespace velmora
