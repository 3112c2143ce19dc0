#pragma once

#include <optional>
#include <string>

#include "platform/engine/Promise.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/NameInput.h"

namespace velmora {

/// Stands in for a provider's sign-in page: it asks for a name, and nothing else.
class SignInDialog : public View {
  Q_OBJECT

 public:
  /// As long as a display name may be, so that the name typed is the name shown.
  static constexpr int kNameLimit = 20;

  WIDGET(Panel, panel)
  WIDGET(NameInput, practiceNameInput, kNameLimit)

  using View::View;

  /// The name; nothing if the player cancels, or if a later question takes the dialog over.
  Task<std::optional<std::string>> AskName();

  Q_INVOKABLE void OnSignInClick();
  Q_INVOKABLE void OnCancelClick();

 private:
  void Answer(std::optional<std::string> name);

  Promise<std::optional<std::string>> answer_;
};

}  // namespace velmora
