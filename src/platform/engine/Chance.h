#pragma once

#include <cstdint>

namespace velmora {

/// Uniform in [0, count). For looks and small choices only: nothing that is drawn here is a secret.
int RandomBelow(int count);
/// Makes the draws from here on repeatable.
void SeedRandom(uint32_t seed);

}  // namespace velmora
