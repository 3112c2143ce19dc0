/*
 * Derives a stable numeric id from a name.
 */
#include "platform/device/desktop/practice/PracticeAccount.h"

#include <QCryptographicHash>

#include "platform/engine/Text.h"

namespace velmora {

PracticeAccount PracticeAccount::Named(const std::string& name) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(ToLower(name)), QCryptographicHash::Sha256);
  // Six bytes make 12 hex digits, so the id stays below 2^48. The name keeps its typed case, so
  // "Ann" and "ann" share an id but not a token.
  return {std::to_string(hash.first(6).toHex().toULongLong(nullptr, 16)), name};
}

std::string PracticeAccount::Token() const { return "practice:" + id + ":" + name; }

}  // namespace velmora
