#pragma once

#include <QObject>

#include <map>
#include <string>

#include "platform/engine/View.h"
#include "table/shared/TableInfoView.h"
#include "ui/motion/Panels.h"

namespace velmora {

enum class Popup {
  BUY_IN = 0,
  USER_INFO = 1,
  OPTIONS = 2,
  EXIT = 3,
  HOW_TO_PLAY = 4,
  INSUFFICIENT_COINS = 5,
  TABLE_FULL = 6,
  FB_LOGIN = 7,
  SERVER_DISCONNECT = 8,
  TABLE_INFO = 9,
};

/// Shows and hides the popups of a table scene by their number, with the sound that goes with it.
class PopupView : public View {
  Q_OBJECT
  WIDGET(LeftSlidePanel, OptionsPopup)
  WIDGET(PopupPanel, ExitPopup)
  WIDGET(PopupPanel, HowToPlayPopup)
  WIDGET(PopupPanel, InsufficientCoinsPopup)
  WIDGET(PopupPanel, SeatOccupiedPopup)
  WIDGET(PopupPanel, FBLoginPopup)
  WIDGET(PopupPanel, ServerDisconnectPopup)
  WIDGET(PopupPanel, tableInfoPanel)
  /// Why the disconnect popup is shown.
  WIDGET(Label, reasonText)
  SUBVIEW(TableInfoView, tableInfoView)

 public:
  explicit PopupView(Component& owner);

  /// For the popups whose panel belongs to a view of its own: the buy-in and the profile.
  void Attach(Popup popup, Panel& panel) { panels_[popup] = &panel; }

  void ShowPopup(Popup popup);
  void HidePopup(Popup popup);
  void ShowDisconnectPopup(const std::string& reason);

  /// A close button; takes the popup's panel.
  Q_INVOKABLE void OnCloseClick(QObject* panel);
  Q_INVOKABLE void HidePopupFromOpenPanels(int by);

 private:
  std::map<Popup, Panel*> panels_;
};

}  // namespace velmora
