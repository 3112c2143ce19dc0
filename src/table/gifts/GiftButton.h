#pragma once

#include <string>

#include "platform/engine/widgets/Button.h"

namespace velmora {

/// One gift on offer. Its text is the price.
class GiftButton : public Button {
  Q_OBJECT
  Q_PROPERTY(QString picture MEMBER picture_ CONSTANT)

 public:
  explicit GiftButton(const std::string& picture) : picture_(QString::fromStdString(picture)) {}

 private:
  QString picture_;
};

}  // namespace velmora
