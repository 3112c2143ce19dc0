/*
 * Adds to the shared action bar the moves of Poker and the toggles that act for the player between
 * turns. Each button handler only picks an amount and an action, and SendTurnData does the rest.
 * The toggle handlers likewise share ChooseAutoActions.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "common/table/TurnData.h"
#include "table/controls/ActionBar.h"

namespace velmora {

/// The action bar of a Poker table, which between turns offers the automatic actions.
class PokerPlayerActionView : public ActionBar {
  Q_OBJECT
  WIDGET(Button, checkBtn, kHidden)
  WIDGET(Button, callBtn, kHidden)
  WIDGET(Toggle, autoCheckToggle, kHidden)
  WIDGET(Toggle, autoCheckFoldToggle, kHidden)
  WIDGET(Toggle, autoCallAnyToggle, kHidden)

 public:
  PokerPlayerActionView(Component& owner, const TableScene& scene) : ActionBar(owner, scene, "PokerPlayerActionView") {}

  void ActivateAddMoreCoinsBuyInButton() { UpdateBuyInButton(true); }
  void DeactivateAddMoreCoinsBuyInButton() { UpdateBuyInButton(false); }

  void ActivateAutoPlayObjects(bool show);
  // Changes only what is shown; nothing is sent.
  void SetAutoPlayToggles(bool isOn) { ShowAutoActions({isOn, isOn, isOn}); }
  void SetupAutoPlayButtons(const std::optional<PlayerAutoActions>& actions);
  /// With the local player's state after their own turn.
  void UpdatePlayerState(PlayerState state);

  void StartTurn(const PokerPlayerTurnInfo& turnInfo);
  // Leaves the turn itself alone, so it can also refresh the buttons during one.
  void EnableActionButtons(const PokerPlayerTurnInfo& turnInfo);

  Q_INVOKABLE void OnCheckClick() { SendTurnData(0, PokerTurnActions::CHECK); }
  Q_INVOKABLE void OnCallClick() { SendTurnData(callBet_, PokerTurnActions::CALL); }
  Q_INVOKABLE void OnAllInClick() { SendTurnData(MyGameData().amount_in_hand, PokerTurnActions::ALLIN); }
  Q_INVOKABLE void OnFoldClick() { SendTurnData(0, PokerTurnActions::FOLD); }
  // Names only its own action, so the other toggles fall back to their defaults. Clicking the
  // toggle off again sends the choice as off.
  Q_INVOKABLE void OnAutoCheckClick() { ChooseAutoActions({.check = autoCheckToggle.IsOn()}); }
  Q_INVOKABLE void OnAutoCheckFoldClick() { ChooseAutoActions({.check_fold = autoCheckFoldToggle.IsOn()}); }
  Q_INVOKABLE void OnAutoCallAnyClick() { ChooseAutoActions({.call_any = autoCallAnyToggle.IsOn()}); }

 private:
  void Raise(int64_t amount) override;
  // Ignored when it is not the player's turn.
  void SendTurnData(int64_t amount, PokerTurnActions action);
  void ShowAutoActions(const PlayerAutoActions& actions);
  void ChooseAutoActions(const PlayerAutoActions& actions);

  // Kept from the last turn data, so that the call sends the same amount as its caption shows.
  int64_t callBet_ = 0;
};

}  // namespace velmora
