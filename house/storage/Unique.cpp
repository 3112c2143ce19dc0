/*
 * Draws ids and secrets from Qt's generators.
 */
#include "house/storage/Unique.h"

#include <QRandomGenerator>
#include <QUuid>

#include <fmt/core.h>

namespace velmora::house {

std::string NewId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

std::string NewSecret() {
  std::string secret;
  // Zero padding keeps each part at 16 digits, so the secret has 64 hex digits.
  for (int i = 0; i < 4; ++i) secret += fmt::format("{:016x}", QRandomGenerator::system()->generate64());
  return secret;
}

}  // namespace velmora::house
