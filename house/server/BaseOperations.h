#pragma once

#include "house/Services.h"

namespace velmora::house {

/// Adds what belongs to no one feature: calling a procedure, joining and speaking to a match, the inbox, the time and
/// the live counts.
void AddBaseOperations(Services& services);

}  // namespace velmora::house
