/*
 * Draws random numbers from one shared generator, seeded by the system on first use until
 * `SeedRandom` reseeds it.
 */
#include "platform/engine/Chance.h"

#include <QRandomGenerator>

namespace velmora {
namespace {

QRandomGenerator& Generator() {
  static QRandomGenerator generator(QRandomGenerator::system()->generate());
  return generator;
}

}  // namespace

int RandomBelow(int count) { return Generator().bounded(count); }

void SeedRandom(uint32_t seed) { Generator().seed(seed); }

}  // namespace velmora
