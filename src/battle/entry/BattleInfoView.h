#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

class BattleMenuController;

/// The Menu's battle popup: a club member picks a bet, sees its commission and its prize, and joins.
class BattleInfoView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, battleInfoPopup)
  WIDGET(PopupPanel, noClubPopup)
  WIDGET(PopupPanel, notEnoughChipsPopup)
  WIDGET(Slider, betSlider)
  WIDGET(Label, myChips)
  WIDGET(Label, currentBetText)
  WIDGET(Label, commissionText)
  WIDGET(Label, uptoWinText)
  /// Both stay clickable; they are lit while there is a bet in their direction.
  WIDGET(Button, incBtn)
  WIDGET(Button, decBtn)

 public:
  BattleInfoView(Component& owner, BattleMenuController& controller) : View(owner), controller_(controller) {}

  Q_INVOKABLE void OnTpBattleClick();
  Q_INVOKABLE void OnIncDecBet(bool increase);
  Q_INVOKABLE void OnJoinBattleClick();
  Q_INVOKABLE void OnReplayButtonClick() { OnJoinBattleClick(); }
  Q_INVOKABLE void OnChangeBetButtonClick() { OnTpBattleClick(); }
  /// Takes one of the three popups.
  Q_INVOKABLE void OnCloseClick(QObject* popup);

 private:
  void Start() override;
  void OnBetSliderUpdate(int64_t value);
  void SetBetSlider();
  void UpdateUI();
  std::optional<int64_t> SelectedBet() const;

  BattleMenuController& controller_;
  /// Ascending.
  std::vector<int64_t> betAmounts_;
};

}  // namespace velmora
