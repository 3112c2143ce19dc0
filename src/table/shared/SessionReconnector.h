#pragma once

#include <QObject>

#include <string>

#include "platform/engine/Component.h"

namespace velmora {

class PopupView;

/// What every table does about a lost connection: once the session is back it rejoins its match, and when the silent
/// attempts have given up it shows the disconnect popup, whose two buttons it answers.
class SessionReconnector : public Component {
  Q_OBJECT

 public:
  SessionReconnector(Component& owner, PopupView& popupView) : Component(owner), popupView_(popupView) {}

  Q_INVOKABLE void DoReconnect();
  /// The Menu then offers a reconnect of its own.
  Q_INVOKABLE void GoToMenuDirect();

  /// The clubs of the user with this id are to be listed again.
  Event<std::string> OnReloadClubs;

 protected:
  /// Joins the match again and loads a scene.
  virtual Task<> ReconnectToGame() = 0;

 private:
  void OnEnable() override;
  void OnSessionReconnectSuccess(const std::string& status);
  void OnSessionReconnectFailure(const std::string& reason);

  PopupView& popupView_;
  Routine rejoin_;
};

}  // namespace velmora
