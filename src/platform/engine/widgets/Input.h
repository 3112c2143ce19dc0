/*
 * Typing enters through Edit, which cuts it to the limit, stores it as the label's text and then
 * tells listeners.
 */
#pragma once

#include "platform/engine/Text.h"
#include "platform/engine/widgets/Control.h"

namespace velmora {

/// A text field.
class Input : public Control {
  Q_OBJECT
  Q_PROPERTY(QString placeholder READ QmlPlaceholder NOTIFY changed)
  Q_PROPERTY(int characterLimit READ CharacterLimit CONSTANT)

 public:
  /// The limit counts UTF-16 code units; 0 means none.
  explicit Input(int characterLimit = 0) : characterLimit_(characterLimit) {}

  int CharacterLimit() const { return characterLimit_; }
  void SetPlaceholder(const std::string& placeholder) { Set(placeholder_, placeholder); }

  /// The player's typing.
  Q_INVOKABLE void Edit(const QString& text) {
    const std::string typed = text.toStdString();
    SetText(characterLimit_ > 0 ? CutText(typed, characterLimit_) : typed);
    // Raised after storing, so with a limit of 3 a listener to "abcd" reads "abc" from Text().
    // SetText alone does not raise it.
    OnEdited.Raise();
  }

  Event<> OnEdited;

 private:
  QString QmlPlaceholder() const { return QString::fromStdString(placeholder_); }

  int characterLimit_;
  std::string placeholder_;
};

}  // namespace velmora
