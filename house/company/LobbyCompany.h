#pragma once

#include <optional>

#include "house/company/Clubmates.h"
#include "house/company/Neighbours.h"

namespace velmora::house {

/// What the house's players do away from the tables, so that a lone newcomer finds life on every screen. They only ever
/// answer what a person does: an empty house is still.
class LobbyCompany {
 public:
  LobbyCompany(House& house, std::optional<uint64_t> seed) : neighbours_(house), clubmates_(house, seed) {}

 private:
  Neighbours neighbours_;
  Clubmates clubmates_;
};

}  // namespace velmora::house
