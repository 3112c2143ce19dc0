/*
 * Declares the login screen's widgets and the two sides that drive them: plain methods with which
 * C++ code opens popups, and invokable ones with which QML reports taps and closes them. Sign-in
 * itself is passed on to the controller held by reference.
 */
#pragma once

#include <QObject>

#include "common/UserData.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/NameInput.h"
#include "startup/VersionText.h"
#include "ui/motion/Panels.h"

namespace velmora {

// Declaring the name is enough for a reference; LoginView.cpp includes the full type to call it.
class LoginController;

/// The two sign-in buttons, the new guest's name entry, and a popup for each way a sign-in can be refused.
class LoginView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, multipleSessionPopup)
  WIDGET(PopupPanel, disconnectPopup)
  WIDGET(PopupPanel, enterNamePanel)
  WIDGET(NameInput, userName, kMaxDisplayNameLength)
  WIDGET(PopupPanel, bannedInfoPanel)
  WIDGET(Label, bannedText)
  WIDGET(PopupPanel, fbLoginErrorPanel)
  WIDGET(Label, fbLoginErrorText)
  SUBVIEW(VersionText, versionText)

 public:
  LoginView(Component& owner, LoginController& loginController) : View(owner), loginController_(loginController) {}

  void ShowMultipleSessionPopup() { multipleSessionPopup.Show(); }
  void ShowDisconnectPopup() { disconnectPopup.Show(); }
  void ShowFbErrorPopup(const std::string& errorMsg);
  void ShowBannedUserInfo(const std::string& field, const std::string& userId);
  // One call both opens and closes the name entry, and `OnSubmit` leaves it open.
  void SetUserProfileUpdatePanel(bool shown) { enterNamePanel.SetVisible(shown); }
  static std::string GetRandomAvatarUrlForGuest();

  Q_INVOKABLE void GuestLoginBtnClick();
  Q_INVOKABLE void FBLoginBtnClick();
  Q_INVOKABLE void OnSubmit();
  Q_INVOKABLE void HideDisconnectPopup() { disconnectPopup.Close(); }
  Q_INVOKABLE void HideFbErrorPopup() { fbLoginErrorPanel.Close(); }
  Q_INVOKABLE void HideMultipleSessionPopup() { multipleSessionPopup.Close(); }
  Q_INVOKABLE void HideBannedUserInfo() { bannedInfoPanel.Close(); }

 private:
  // Not owned: it has to outlive the view, whose button handlers call it.
  LoginController& loginController_;
};

}  // namespace velmora
