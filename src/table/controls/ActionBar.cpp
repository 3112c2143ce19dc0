/*
 * Switches the player's bottom bar between its play and idle panels as turns begin and end, and
 * keeps the chip amount beside them current. `currentTurn_` decides whether a raise is accepted,
 * and seat and chip data are looked up afresh through `scene_` when needed.
 */
#include "table/controls/ActionBar.h"

#include <algorithm>

#include "common/ChipArithmetic.h"
#include "common/NumberConvertor.h"
#include "platform/engine/Log.h"
#include "table/TableScene.h"
#include "table/hud/TableController.h"
#include "table/seats/PlayerSeatView.h"
#include "table/seats/SeatController.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

namespace {

void SlideOut(AnimateUI& panel) {
  // A panel already hidden or on its way out is left alone, so its closing does not start twice.
  if (panel.IsVisible() && !panel.IsLeaving()) panel.Close();
}

}  // namespace

void ActionBar::Awake() {
  ListenAlways(raisePanelView.OnRaise, [this](int64_t amount) {
    if (IsMyTurn()) Raise(amount);
  });
}

void ActionBar::UpdateBuyInAmount(int64_t amount) {
  if (amount < 0) LogError("[{0}/UpdateBuyInAmount] : Amount found = {1}", logTag_, amount);
  myBuyInAmount.SetText(NumberToCoinsFormat(std::max<int64_t>(amount, 0)));
}

void ActionBar::SlideInPlayState() {
  playStatePanel.Show();
  SlideOut(idleStatePanel);
}

void ActionBar::SlideInIdleState() {
  idleStatePanel.Show();
  SlideOut(playStatePanel);
}

void ActionBar::HideBottomUI() {
  // Has to come first: it may slide the idle panel in, which the next line then closes.
  EndTurn();
  SlideOut(idleStatePanel);
  SlideOut(playStatePanel);
  bottomInfo.Show();
}

void ActionBar::TakeTurn() {
  currentTurn_ = WhoseTurn::MINE;
  SetBuyInAmount();
  SlideInPlayState();
}

void ActionBar::EndTurn() {
  // Asked before `currentTurn_` changes, so the idle panel slides in only when the player's own
  // turn ends.
  if (IsMyTurn()) SlideInIdleState();
  currentTurn_ = WhoseTurn::OTHER;
  raisePanelView.CloseRaisePanel();
}

void ActionBar::StopTurn() {
  EndTurn();
  MySeat().StopTurnTimer();
}

void ActionBar::Pay(int64_t amount) {
  MySeat().MoveChipsToPotAnimation(amount);
  // Changes the label only: 1000 in hand less 200 shows 800, while the stored amount stays as it
  // was.
  UpdateBuyInAmount(SubtractChips(MyGameData().amount_in_hand, amount));
}

void ActionBar::OnBuyInClick() { scene_.tableController.tableView.OnBuyInClick(); }

PlayerGameData ActionBar::MyGameData() const {
  const PlayerData* me = scene_.seatController.GetPlayerData(scene_.seatController.GetMyPlayerId());
  // A player without data here gets default values, so callers need no null check.
  return me ? me->player_game_data : PlayerGameData{};
}

PlayerSeatView& ActionBar::MySeat() const { return scene_.seatController.GetPlayerSeatView(); }

}  // namespace velmora
