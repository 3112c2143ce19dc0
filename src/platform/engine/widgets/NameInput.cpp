/*
 * Each edit or Reset clears the empty-name notice, and Name() sets it afresh from the current
 * text.
 */
#include "platform/engine/widgets/NameInput.h"

namespace velmora {

NameInput::NameInput(int characterLimit)
    : Input(characterLimit), edits_(OnEdited.Subscribe([this] { Set(saysEmpty_, false); })) {}

void NameInput::Reset(const std::string& text) {
  SetText(text);
  Set(saysEmpty_, false);
}

std::optional<std::string> NameInput::Name() {
  // Inner runs of whitespace shrink to one space, and spaces alone count as empty.
  const QString name = QString::fromStdString(Text()).simplified();
  Set(saysEmpty_, name.isEmpty());
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

}  // namespace velmora
