#pragma once

#include <QObject>

#include <string>

#include "core/state/OtherTableInfoModel.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

class OtherTableController;
struct LobbyRequests;

/// A VIP's second table in brief, or while there is none, the way to join one.
class OtherTableView : public View {
  Q_OBJECT
  WIDGET(Panel, panel)
  WIDGET(Panel, activeMode)
  /// The caption of the table's exit button, which depends on whether another table is left.
  WIDGET(Label, exitToLobby)
  WIDGET(Label, tableType)
  WIDGET(Label, tableId)
  WIDGET(Label, playerState)
  /// The bright half of the blinking.
  WIDGET(Widget, alert, kHidden)
  WIDGET(PopupPanel, menuCanvas)

 public:
  OtherTableView(Component& owner, OtherTableController& controller, LobbyRequests& lobby)
      : View(owner), controller_(controller), lobby_(lobby) {}

  void SetIdleMode();
  void SetActiveMode(const OtherTableInfoModel& other);
  void SetPlayerState(const std::string& state) { playerState.SetText(state); }
  void StartTurnAnimation();
  void StopTurnAnimation();
  void OpenMenuCanvas();

  Q_INVOKABLE void OnAddTableButtonClick();
  Q_INVOKABLE void OnGameTypeClick(int type);
  Q_INVOKABLE void OnPlayVipClick();
  Q_INVOKABLE void OnBackToGameClick();
  Q_INVOKABLE void OnBecomeVip();

 private:
  void Start() override;
  void SetTableTypeAndId(TableType type, const std::string& shortId);
  void SetExitGameText(const std::string& text) { exitToLobby.SetText(text); }
  Task<> TurnAnimation();
  void CloseMenuCanvas();

  OtherTableController& controller_;
  LobbyRequests& lobby_;
  /// Of the other table; empty while there is none.
  std::string matchId_;
  Routine turnAnimation_;
};

}  // namespace velmora
