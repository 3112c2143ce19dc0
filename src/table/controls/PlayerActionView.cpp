/*
 * Runs the local player's turn at both three-card games. StartTurn takes the turn and sets the
 * buttons from the turn's data. Most clicks then pass through Play, which checks the turn, to
 * SendTurnData, which stops the turn, pays and hands the move to the seat controller in the game's
 * own model. A side show takes a detour: its button ends the turn at once, the chips are paid when
 * a partner is chosen, and cancelling takes the turn back.
 */
#include "table/controls/PlayerActionView.h"

#include "common/NumberConvertor.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/TableScene.h"
#include "table/seats/PlayerSeatView.h"
#include "table/seats/SeatController.h"
#include "table/shared/Constant.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

namespace {

/// Rounded toward zero, and without a product that could overflow.
int64_t NineTenthsOf(int64_t amount) { return amount / 10 * 9 + amount % 10 * 9 / 10; }

std::string Caption(const char* text) { return Localized("GAME", std::string("BAR.") + text); }

}  // namespace

void PlayerActionView::OnEnable() {
  Listen(scene_.seatController.OnSideShowChosen, &PlayerActionView::OnSideShowChosen);
}

void PlayerActionView::StartTurn(const TeenpattiPlayerTurnInfo& turnInfo) {
  // A new turn replaces a side-show choice that is still open.
  sideShowCancelBtn.Hide();
  TakeTurn();
  EnableActionButtons(turnInfo);
}

void PlayerActionView::StartTurn(const PokerPattiPlayerTurnInfo& turnInfo) {
  sideShowCancelBtn.Hide();
  TakeTurn();
  EnableActionButtons(turnInfo);
}

void PlayerActionView::EnableActionButtons(const TeenpattiPlayerTurnInfo& turnInfo) {
  // The overload that ran last decides which model SendTurnData builds.
  isPokerPatti_ = false;
  currentBet_ = turnInfo.current_bet;
  raisedBet_ = turnInfo.raised_bet;
  UpdateChaalButton(turnInfo.can_play);
  UpdateShowButton(turnInfo.can_sideshow, turnInfo.can_show);
  increaseBetBtn.SetVisible(turnInfo.can_play);
  decreaseBetBtn.SetVisible(turnInfo.can_play);
  allInBtn.SetVisible(turnInfo.can_allin);
  SetStake(false);
}

void PlayerActionView::EnableActionButtons(const PokerPattiPlayerTurnInfo& turnInfo) {
  isPokerPatti_ = true;
  currentBet_ = turnInfo.chaal_bet;
  // Zero switches stepping off: SetStake then disables the increase button, and OnIncreaseBetClick
  // refuses.
  raisedBet_ = 0;
  UpdateChaalButton(turnInfo.can_chaal);
  UpdateShowButton(turnInfo.can_chaal && turnInfo.can_sideshow, turnInfo.can_show);
  // Stands in for chaal, so the two are not offered together.
  addChipsPlayBtn.SetVisible(!turnInfo.can_chaal && turnInfo.can_add_chips_chaal);

  const bool canRaise = turnInfo.can_chaal && turnInfo.can_raise;
  allInBtn.SetVisible(canRaise || turnInfo.can_allin);
  UpdateRaiseButton(canRaise, turnInfo);
  SetStake(false);
}

void PlayerActionView::UpdateRaiseButton(bool canRaise, const PokerPattiPlayerTurnInfo& turnInfo) {
  raiseBtn.SetVisible(canRaise);
  if (canRaise) {
    // The slider ends at nine tenths of the highest raise: 1005 gives 900 + 4 = 904.
    raisePanelView.UpdateRaiseCheckpoints(turnInfo.raised_min_bet, NineTenthsOf(turnInfo.raised_max_bet),
                                          turnInfo.can_allin);
  } else {
    // The button that opens the panel is now hidden, so a panel left open has to go as well.
    raisePanelView.CloseRaisePanel();
  }
}

void PlayerActionView::UpdateChaalButton(bool canChaal) {
  chaalBtn.SetVisible(canChaal);
  // The caption depends on whether the cards have been seen, which is why seeing them calls for a
  // refresh of the buttons.
  chaalBtn.SetText(Caption(MyGameData().is_cards_seen ? Constant::CHAAL_BUTTON_TEXT : Constant::BLIND_BUTTON_TEXT));
}

void PlayerActionView::UpdateShowButton(bool canSideShow, bool canShow) {
  // One button serves both moves, and side show wins if both are allowed. The flag later tells
  // OnSideShowClick and UpdateChaalText which one it stands for.
  offersSideShow_ = canSideShow;
  sideShowBtn.SetVisible(canSideShow || canShow);
  sideShowBtn.SetText(Caption(canSideShow ? Constant::SIDESHOW_BUTTON_TEXT : Constant::SHOW_BUTTON_TEXT));
}

// Picks one of the two stakes and enables only the step toward the other. With stakes of 100 and
// 200, stepping up makes 200 the stake and leaves only the decrease button active. Each refresh of
// the buttons passes false, so a raised stake falls back to the plain one.
void PlayerActionView::SetStake(bool raised) {
  playerCurrentBet_ = raised ? raisedBet_ : currentBet_;
  increaseBetBtn.SetInteractable(!raised && raisedBet_ != 0);
  decreaseBetBtn.SetInteractable(raised);
  UpdateChaalText();
}

void PlayerActionView::UpdateChaalText() {
  chaalAmount.SetText(NumberToCoinsFormat(playerCurrentBet_));
  // A side-show request carries no amount, so it always costs the plain stake.
  sideShowAmount.SetText(NumberToCoinsFormat(offersSideShow_ ? currentBet_ : playerCurrentBet_));
}

void PlayerActionView::OnIncreaseBetClick() {
  if (IsMyTurn() && raisedBet_ != 0) SetStake(true);
}

void PlayerActionView::OnReduceBetClick() {
  if (IsMyTurn()) SetStake(false);
}

void PlayerActionView::OnSideShowClick() {
  if (!offersSideShow_) return OnShowClick();
  if (!IsMyTurn()) return;

  AudioManager::Instance().OnButtonClick();
  // The turn clock runs on, and the chips stay until a partner is picked.
  EndTurn();
  // Has to follow EndTurn, which hides this button.
  sideShowCancelBtn.Show();
  scene_.seatController.OnSideShowInitiated(true);
}

void PlayerActionView::OnSideShowCancel() {
  // The visible cancel button is the sign that a choice is open, so a click after the choice was
  // made does nothing.
  if (!sideShowCancelBtn.IsVisible()) return;

  AudioManager::Instance().OnButtonClick();
  sideShowCancelBtn.Hide();
  scene_.seatController.OnSideShowInitiated(false);
  // The stakes from before are still stored, so no new turn data is needed.
  TakeTurn();
}

void PlayerActionView::OnSideShowChosen() {
  // Both three-card bars hear this; only the one that asked acts.
  if (!sideShowCancelBtn.IsVisible()) return;

  sideShowCancelBtn.Hide();
  // The plain stake even after stepping up, which is what the side-show label announced.
  Pay(currentBet_);
}

void PlayerActionView::OnAddChipsPlayClick() {
  if (IsMyTurn()) OnBuyInClick();
}

void PlayerActionView::EndTurn() {
  ActionBar::EndTurn();
  // Drops an open side-show choice too, so that OnSideShowChosen no longer pays for it.
  sideShowCancelBtn.Hide();
}

void PlayerActionView::Play(PPTurnActions action, int64_t betAmount) {
  if (!IsMyTurn()) return;

  AudioManager::Instance().OnButtonClick();
  if (action == PPTurnActions::FOLD) MySeat().SetpackState();
  SendTurnData(action, betAmount);
}

// Raise comes here directly, without the turn check in Play, because the base class calls it only
// on the player's turn.
void PlayerActionView::SendTurnData(PPTurnActions action, int64_t betAmount) {
  StopTurn();
  Pay(betAmount);
  if (isPokerPatti_) {
    scene_.seatController.HandlePlayedTurn(PPTurnPlayedModel{.raised_amount = betAmount, .player_action = action});
  } else {
    // Poker Patti sends the action itself, but Teen Patti sends flags: with none of them set, the
    // move is a plain chaal of this amount.
    scene_.seatController.HandlePlayedTurn(TpTurnPlayedModel{.bet_amount = betAmount,
                                                             .is_all_in = action == PPTurnActions::ALLIN,
                                                             .is_fold = action == PPTurnActions::FOLD,
                                                             .is_show = action == PPTurnActions::SHOW});
  }
}

}  // namespace velmora
