#pragma once

#include <QObject>

#include "platform/engine/View.h"
#include "startup/VersionText.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The first screen: a status line, and a popup for each way the start-up can stop.
class SplashView : public View {
  Q_OBJECT
  WIDGET(Label, loadingText)
  WIDGET(PopupPanel, appUpdatePopup)
  WIDGET(PopupPanel, serverUpdatePopup)
  WIDGET(Label, serverUpdateMessage)
  WIDGET(PopupPanel, serverDisconnectPopup)
  SUBVIEW(VersionText, versionText)

 public:
  using View::View;

  void SetLoadingText(const std::string& text) { loadingText.SetText(text); }
  /// With an empty message the popup shows its own standard text.
  void SetServerUpdateMessage(const std::string& msg) { serverUpdateMessage.SetText(msg); }

  void ShowAppUpdatePopup() { appUpdatePopup.Show(); }
  void HideAppUpdatePopup() { appUpdatePopup.Close(); }
  void ShowServerUpdatePopup() { serverUpdatePopup.Show(); }
  void HideServerUpdatePopup() { serverUpdatePopup.Close(); }
  void ShowServerDisconnectPopup() { serverDisconnectPopup.Show(); }
  void HideServerDisconnectPopup() { serverDisconnectPopup.Close(); }

  Q_INVOKABLE void OnUpdateAppClick();
  Q_INVOKABLE void OnServerPopupOkayClick();
  Q_INVOKABLE void OnServerDisconnectOkayClick();

 private:
  void Awake() override;
};

}  // namespace velmora
