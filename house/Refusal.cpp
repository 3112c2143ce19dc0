/*
 * Turns the exception being handled into an answer fit for a client.
 */
#include "house/Refusal.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace velmora::house {

Refusal Refusal::Current() {
  const Error error = Error::Current();
  if (const auto* refusal = error.As<Refusal>()) return *refusal;
  // Malformed input is the client's doing, so it gets status 400 and no log entry.
  if (error.As<JsonError>()) return Refusal("Unreadable request.");
  LogError("[{0}] : A request failed : {1}", "House", error);
  return Refusal("Internal server error.", kInternalError);
}

}  // namespace velmora::house
