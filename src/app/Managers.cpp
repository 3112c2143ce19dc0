/*
 * Hands the launch options to the two managers that take them: the device gets the profile folder,
 * and the core gets the log switch and the environment as three flags, of which one is true.
 */
#include "app/Managers.h"

namespace velmora {

Managers::Managers(const LaunchOptions& options, Surroundings surroundings)
    : device(*this, options.profileDir, surroundings.transport, surroundings.launchConfigUrl, surroundings.edges),
      core(*this, surroundings.transport,
           {.IsProduction = options.environment == Environment::Production,
            .IsDevelopment = options.environment == Environment::Development,
            .IsLocalDevelopment = options.environment == Environment::Local,
            .appVersion = VELMORA_VERSION,
            .logEnabled = options.log}) {}

}  // namespace velmora
