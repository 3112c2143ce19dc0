#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The High-Low panel: two cards, the stake, and the verdict.
class HighLowView : public View {
  Q_OBJECT
  WIDGET(RightSlidePanel, panel)
  /// Card ids; 0 is the back.
  WIDGET(Number, leftCard)
  WIDGET(Number, rightCard)
  WIDGET(Label, currentBetText)
  WIDGET(Label, currentBankAmountText)
  WIDGET(Button, increaseBet)
  WIDGET(Button, reduceBet)
  WIDGET(Button, clearBet)
  WIDGET(Button, highBtn)
  WIDGET(Button, lowBtn)
  WIDGET(Panel, gameOverPanel)
  WIDGET(Label, gameOverText)
  WIDGET(Label, gameOverMoney)

 public:
  explicit HighLowView(Component& owner) : View(owner) {}

  /// Shows this rung of the ladder, and offers only what the wallet exceeds.
  void UpdateHighLowUI(int currentBetIndex);
  /// `perm` when no lower stake would help.
  void NoPlay(bool perm);
  void GameOver(bool winFlag, int64_t amount);
  void SetIncDecBtnState(bool interactable);
  void SetHighLowButtonsState(bool interactable);
  /// Hides the verdict.
  void Close();

 private:
  void ShowResult(const std::string& key, const std::string& tone, int64_t amount);

  Routine closing_;
};

}  // namespace velmora
