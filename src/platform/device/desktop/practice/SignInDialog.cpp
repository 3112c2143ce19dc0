#include "platform/device/desktop/practice/SignInDialog.h"

namespace velmora {

void SignInDialog::Awake() {
  ListenAlways(practiceNameInput.OnEdited, [this] { practiceNameEmpty.Hide(); });
}

Task<std::optional<std::string>> SignInDialog::AskName() {
  OnCancelClick();
  answer_ = {};
  practiceNameInput.SetText("");
  practiceNameEmpty.Hide();
  panel.Show();
  co_return co_await answer_.Result();
}

void SignInDialog::OnSignInClick() {
  const QString name = QString::fromStdString(practiceNameInput.Text()).simplified();
  if (name.isEmpty()) return practiceNameEmpty.Show();
  Answer(name.toStdString());
}

void SignInDialog::OnCancelClick() { Answer(std::nullopt); }

void SignInDialog::Answer(std::optional<std::string> name) {
  panel.Hide();
  answer_.Resolve(std::move(name));
}

}  // namespace velmora
