#pragma once

#include <QObject>

#include <cstdint>
#include <string>

#include "common/table/GiftData.h"
#include "common/table/TableInfoModel.h"
#include "platform/engine/View.h"
#include "startup/clock/NetworkStrengthView.h"
#include "table/hud/ActivityTicker.h"
#include "table/shared/Countdown.h"
#include "table/shared/DealerView.h"
#include "table/shared/MusicButton.h"
#include "ui/motion/Panels.h"

namespace velmora {

class TableController;

/// Everything at the table that belongs to no seat. TableTop.qml draws what lies on the felt, TableHud.qml the
/// buttons in the corners.
class TableView : public View {
  Q_OBJECT
  /// The name of a felt of the theme.
  WIDGET(Label, tableImage)
  WIDGET(Label, gameModeText)
  WIDGET(Label, tableIdText)
  WIDGET(Panel, mainPotPanel)
  WIDGET(Label, mainPotValue)
  /// How high the chips stand, from 0 to 1.
  WIDGET(Number, potHeight)
  WIDGET(FadePanel, toastNotificationPanel)
  WIDGET(Label, toastNotificationText)
  WIDGET(Label, roundInfoPanelText, kHidden)
  WIDGET(Panel, teenpattiHowToPlay)
  WIDGET(Panel, pokerHowToPlay)
  WIDGET(Button, optionSwitchTableBtn)
  WIDGET(Button, standupBtn)
  SUBVIEW(ActivityTicker, ticker)
  SUBVIEW(DealerView, dealer)
  SUBVIEW(MusicButton, music)
  SUBVIEW(NetworkStrengthView, networkStrength)

 public:
  /// The flight anchor in the middle of the pot.
  static constexpr const char* kPotAnchor = "pot";

  TableView(Component& owner, TableController& tableController) : View(owner), tableController_(tableController) {}

  void SetTableView(const TableInfoModel& tableInfo);
  void SetTableType(TableType tableType);
  void SetGameMode(GameMode gameMode);

  void StartTimer(int64_t roundStartTime);
  void StopTimer();
  void UpdateRoundInfoPanel(const std::string& message);
  void HideRoundInfoPanel();

  void UpdateActivityLog(const std::string& message, double waitTime) { ticker.Add({message, waitTime}); }
  Task<> ShowToastNotification(std::string msg, bool doAutoHide, double autoHideTime);
  void ShowTipSpeechBubble(const DealerTipData& tipData) { dealer.ShowTipSpeechBubble(tipData.sender_name); }
  void ShowTipButton(bool setActive) { dealer.tipButton.SetVisible(setActive); }
  void ShowMainPot(bool isShow) { mainPotPanel.SetVisible(isShow); }
  void UpdateMainPotValue(int64_t newPotValue);

  Q_INVOKABLE void OnOptionsBtnClick();
  Q_INVOKABLE void OnTableInfoClick();
  Q_INVOKABLE void OnStandupClick();
  Q_INVOKABLE void OnSwitchTableClick();
  Q_INVOKABLE void OnHowToPlayClick();
  Q_INVOKABLE void OnBuyInClick();
  /// Asks first; `OnExitTableClick` is the answer.
  Q_INVOKABLE void OnExitClick();
  Q_INVOKABLE void OnExitTableClick();

 private:
  void Awake() override;
  void OnTipDealerClick();
  void ActivateToastNotification(const std::string& message);
  /// The text stays, to fade with the strip.
  void DeactivateToastNotification() { toastNotificationPanel.Close(); }
  void SetStandupBtn(bool doActive) { standupBtn.SetInteractable(doActive); }

  TableController& tableController_;
  Countdown countdown_{*this};
};

}  // namespace velmora
