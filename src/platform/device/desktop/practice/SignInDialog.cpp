/*
 * Asks for a name, one question at a time, and answers through a promise.
 */
#include "platform/device/desktop/practice/SignInDialog.h"

namespace velmora {

Task<std::optional<std::string>> SignInDialog::AskName() {
  // Ends an earlier question with no name before its promise is replaced.
  OnCancelClick();
  answer_ = {};
  practiceNameInput.Reset();
  panel.Show();
  co_return co_await answer_.Result();
}

void SignInDialog::OnSignInClick() {
  // Without an acceptable name the dialog stays open.
  if (auto name = practiceNameInput.Name()) Answer(std::move(name));
}

void SignInDialog::OnCancelClick() { Answer(std::nullopt); }

void SignInDialog::Answer(std::optional<std::string> name) {
  panel.Hide();
  answer_.Resolve(std::move(name));
}

}  // namespace velmora
