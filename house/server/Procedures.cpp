/*
 * Runs the handler stored under a procedure's id on the raw payload; an unknown id is refused, and
 * a handler's exception passes through.
 */
#include "house/server/Procedures.h"

#include "house/Refusal.h"

namespace velmora::house {

std::string Procedures::Call(const std::string& id, const Account& caller, const std::string& payload) const {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) throw Refusal("Procedure not found.", Refusal::kNotFound);
  return found->second(caller, payload);
}

}  // namespace velmora::house
