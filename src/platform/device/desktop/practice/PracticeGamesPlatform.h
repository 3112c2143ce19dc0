#pragma once

#include "platform/device/GamesPlatform.h"
#include "platform/device/desktop/practice/PracticeAccount.h"
#include "platform/device/desktop/practice/SignInDialog.h"

namespace velmora {

/// A games platform on which everybody is who they say they are.
class PracticeGamesPlatform final : public GamesPlatform {
 public:
  explicit PracticeGamesPlatform(SignInDialog& dialog) : dialog_(dialog) {}

  Task<std::optional<std::string>> SignIn() override {
    const auto name = co_await dialog_.AskName();
    if (!name) co_return std::nullopt;
    co_return PracticeAccount::Named(*name).Token();
  }

 private:
  SignInDialog& dialog_;
};

}  // namespace velmora
