/*
 * Assembles the practice server and opens a port to it only when an address is given.
 */
#include "house/House.h"

#include "house/net/Listener.h"
#include "house/server/BaseOperations.h"

namespace velmora::house {

House::House(Clock& time, const Options& options) : Services(time, options.dataDir, options.seed) {
  AddBaseOperations(*this);
  company = std::make_unique<LobbyCompany>(*this, options.seed);
  if (!options.listen.empty())
    listener_ = std::make_unique<Listener>(options.listen, options.port, api, *this, sessions);
}

// Defined here, where `Listener` is a complete type, as the `unique_ptr` to it needs.
House::~House() = default;

std::string House::LaunchConfigUrl() const { return listener_->Url(kLaunchConfigPath); }

}  // namespace velmora::house
