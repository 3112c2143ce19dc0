/*
 * Runs the local player's turn at a Poker table and the automatic actions between turns. StartTurn
 * takes the turn and shows the moves allowed; button clicks and the confirmed raise end in
 * SendTurnData, which pays and tells the Poker controller. The toggles go to that controller
 * separately, as soon as one is clicked.
 */
#include "table/controls/PokerPlayerActionView.h"

#include "common/NumberConvertor.h"
#include "startup/localization/LocalizationManager.h"
#include "table/TableScene.h"
#include "table/rounds/PokerController.h"
#include "table/seats/PlayerSeatView.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

void PokerPlayerActionView::ActivateAutoPlayObjects(bool show) {
  for (Toggle* toggle : {&autoCheckToggle, &autoCheckFoldToggle, &autoCallAnyToggle}) toggle->SetVisible(show);
}

void PokerPlayerActionView::SetupAutoPlayButtons(const std::optional<PlayerAutoActions>& actions) {
  ActivateAutoPlayObjects(true);
  // Without stored actions the toggles show the defaults.
  ShowAutoActions(actions.value_or(PlayerAutoActions{}));
}

void PokerPlayerActionView::UpdatePlayerState(PlayerState state) {
  if (state == PlayerState::PLAYING) {
    // The player is still in the hand, so the toggles are cleared for the next choice but not
    // hidden.
    SetAutoPlayToggles(false);
  } else {
    ActivateAutoPlayObjects(false);
  }
}

void PokerPlayerActionView::ShowAutoActions(const PlayerAutoActions& actions) {
  autoCheckToggle.SetOn(actions.check);
  autoCheckFoldToggle.SetOn(actions.check_fold);
  autoCallAnyToggle.SetOn(actions.call_any);
}

void PokerPlayerActionView::ChooseAutoActions(const PlayerAutoActions& actions) {
  ShowAutoActions(actions);
  scene_.pokerController.SendAutoPlayData(actions);
}

void PokerPlayerActionView::StartTurn(const PokerPlayerTurnInfo& turnInfo) {
  TakeTurn();
  EnableActionButtons(turnInfo);
}

void PokerPlayerActionView::EnableActionButtons(const PokerPlayerTurnInfo& turnInfo) {
  callBet_ = turnInfo.call_bet;
  checkBtn.SetVisible(turnInfo.can_check);
  callBtn.SetVisible(!turnInfo.can_check && turnInfo.can_call);
  callBtn.SetText(Localized("GAME", "BAR.CALL") + " " + NumberToCoinsFormat(callBet_));
  raiseBtn.SetVisible(turnInfo.can_raise);
  // If a raise is possible, all-in is reached through the top end of the raise panel instead.
  allInBtn.SetVisible(!turnInfo.can_raise && turnInfo.can_allin);
  if (turnInfo.can_raise) {
    raisePanelView.UpdateRaiseCheckpoints(turnInfo.raised_min_bet, turnInfo.raised_max_bet, turnInfo.can_allin);
  }
}

void PokerPlayerActionView::Raise(int64_t amount) {
  // The top of the slider counts as all-in and sends all the chips in hand, not the slider's
  // value.
  if (raisePanelView.IsAtMaximum()) return OnAllInClick();
  SendTurnData(amount, PokerTurnActions::RAISE);
}

void PokerPlayerActionView::SendTurnData(int64_t amount, PokerTurnActions action) {
  // A click outside the turn is dropped here, before any chips move.
  if (!IsMyTurn()) return;

  StopTurn();
  Pay(amount);
  scene_.pokerController.SendTurnData(amount, action);
  // After either move the player has nothing left to decide in this hand.
  if (action == PokerTurnActions::ALLIN || action == PokerTurnActions::FOLD) ActivateAutoPlayObjects(false);
  if (action == PokerTurnActions::FOLD) MySeat().SetpackState();
}

}  // namespace velmora
