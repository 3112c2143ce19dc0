#pragma once

#include <optional>
#include <vector>

#include "common/table/MiniGameData.h"
#include "platform/engine/View.h"
#include "table/minigames/ItemView.h"
#include "ui/motion/Panels.h"

namespace velmora {

class SlotController;

/// The slot machine: a choice of jackpots, each with its stake, a lever and three reels.
class SlotView : public View {
  Q_OBJECT
  WIDGET(RightSlidePanel, panel)
  WIDGET(Rows<ItemView>, cardsInSlot)
  /// At its maximum the lever is up.
  WIDGET(Slider, leverSlider)
  WIDGET(Label, jackpotAmount)
  WIDGET(Label, betAmountText)
  WIDGET(Label, walletAmountText)
  WIDGET(Button, increaseBetBtn)
  WIDGET(Button, decreaseBetBtn)
  WIDGET(Panel, gameOverPanel)
  WIDGET(Label, gameOverTitle)
  WIDGET(Label, winAmount)

 public:
  SlotView(Component& owner, SlotController& slotController) : View(owner), slotController_(slotController) {}

  void OnSlotGameBtnClick();
  void Close();
  void Updatejackpots(const JackPotsList& jackpots);
  /// The reels stop on this answer once they have rolled their time.
  void ShowSlotCards(const SlotModel& response) { slotResponseModel_ = response; }

  Q_INVOKABLE void IncreaseBetBtnClick() { SelectJackpot(currentjackPotIndex_ + 1); }
  Q_INVOKABLE void DecreaseBetBtnClick() { SelectJackpot(currentjackPotIndex_ - 1); }

 private:
  void Awake() override;
  void OnDisable() override { StopSpin(); }
  void SelectJackpot(int index);
  void ShowStake();
  void ShowAmounts();
  void EnableStakeButtons(bool enable);
  void OnPointerUp();
  Task<> PullLever(JackPotModel jackpot);
  Task<> MoveLever();
  /// Places the stake, which the jackpot shows at once.
  void SpinSlotBtnClick(const JackPotModel& jackpot);
  Task<> SpinSlot();
  void InitiateGameOver(const SlotModel& result);
  void StopSpin();

  SlotController& slotController_;
  std::vector<JackPotModel> jackpots_;
  int currentjackPotIndex_ = 0;
  std::optional<SlotModel> slotResponseModel_;
  /// From the pull to the result.
  Routine lastRoutine_;
};

}  // namespace velmora
