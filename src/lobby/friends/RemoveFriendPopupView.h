/*
 * Declares the popup that holds a friend's id between the question and the answer.
 */
#pragma once

#include <string>

#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

class UserInfoView;

/// Asks before a friendship is ended from the profile popup.
class RemoveFriendPopupView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, panel)
  WIDGET(Label, descriptionText)

 public:
  RemoveFriendPopupView(Component& owner, UserInfoView& userInfoView) : View(owner), userInfoView_(userInfoView) {}

  Q_INVOKABLE void OnYesClick();
  Q_INVOKABLE void OnNoClick();

 private:
  void OnEnable() override;
  void SetDescription(const std::string& displayName, const std::string& userId);

  // Held by reference, so the profile view must outlive this popup.
  UserInfoView& userInfoView_;
  // Empty until the first question is asked, and left as it is after No.
  std::string userId_;
};

}  // namespace velmora
