#pragma once

#include <cstdint>

#include "common/table/TurnData.h"
#include "table/controls/ActionBar.h"

namespace velmora {

/// The action bar of the three-card tables. Teen Patti steps between two stakes; Poker Patti has the raise panel.
class PlayerActionView : public ActionBar {
  Q_OBJECT
  WIDGET(Button, chaalBtn, kHidden)
  WIDGET(Label, chaalAmount)
  WIDGET(Button, increaseBetBtn, kHidden)
  WIDGET(Button, decreaseBetBtn, kHidden)
  /// "SIDESHOW" or "SHOW", and what that costs.
  WIDGET(Button, sideShowBtn, kHidden)
  WIDGET(Label, sideShowAmount)
  /// Shown while the player picks a partner.
  WIDGET(Button, sideShowCancelBtn, kHidden)
  WIDGET(Button, addChipsPlayBtn, kHidden)

 public:
  PlayerActionView(Component& owner, const TableScene& scene) : ActionBar(owner, scene, "PlayerActionView") {}

  void StartTurn(const TeenpattiPlayerTurnInfo& turnInfo);
  void StartTurn(const PokerPattiPlayerTurnInfo& turnInfo);
  /// Also for when seeing the cards or adding chips has changed what the player may do.
  void EnableActionButtons(const TeenpattiPlayerTurnInfo& turnInfo);
  void EnableActionButtons(const PokerPattiPlayerTurnInfo& turnInfo);

  Q_INVOKABLE void OnChaalClick() { Play(PPTurnActions::CHAAL, playerCurrentBet_); }
  Q_INVOKABLE void OnShowClick() { Play(PPTurnActions::SHOW, playerCurrentBet_); }
  Q_INVOKABLE void OnFoldClick() { Play(PPTurnActions::FOLD, 0); }
  Q_INVOKABLE void OnAllInClick() { Play(PPTurnActions::ALLIN, MyGameData().amount_in_hand); }
  Q_INVOKABLE void OnIncreaseBetClick();
  Q_INVOKABLE void OnReduceBetClick();
  Q_INVOKABLE void OnSideShowClick();
  Q_INVOKABLE void OnSideShowCancel();
  Q_INVOKABLE void OnAddChipsPlayClick();

 private:
  void OnEnable() override;
  void EndTurn() override;
  void Raise(int64_t amount) override { SendTurnData(PPTurnActions::RAISE, amount); }

  void UpdateChaalButton(bool canChaal);
  void UpdateShowButton(bool canSideShow, bool canShow);
  void UpdateRaiseButton(bool canRaise, const PokerPattiPlayerTurnInfo& turnInfo);
  void SetStake(bool raised);
  /// Writes what chaal and show would cost.
  void UpdateChaalText();
  void OnSideShowChosen();
  /// Poker Patti's actions name Teen Patti's as well.
  void Play(PPTurnActions action, int64_t betAmount);
  void SendTurnData(PPTurnActions action, int64_t betAmount);

  bool isPokerPatti_ = false;
  bool offersSideShow_ = false;
  int64_t currentBet_ = 0;
  /// 0 when the stake cannot be stepped up.
  int64_t raisedBet_ = 0;
  /// What chaal and show will send: one of the two above.
  int64_t playerCurrentBet_ = 0;
};

}  // namespace velmora
