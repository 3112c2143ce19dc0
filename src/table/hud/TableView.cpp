/*
 * Draws the felt, caption, round text, pot and toast, and turns clicks on the table's buttons into
 * calls on the table controller. The countdown and UpdateRoundInfoPanel write to the same label,
 * so the later text wins and stopping the timer hides either. Awake sets a first look from what is
 * known of the join, and SetTableView corrects it from the snapshot. The pot and the tip both
 * depend on the controller's current boot amount.
 */
#include "table/hud/TableView.h"

#include <algorithm>
#include <cmath>

#include "common/NumberConvertor.h"
#include "core/FBManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/clock/TimeManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/controls/BuyInView.h"
#include "table/hud/TableCaption.h"
#include "table/hud/TableController.h"

namespace velmora {
namespace {

/// The pile is at its highest from 2^8 boots on.
constexpr double kDoublingsToFullPot = 8;

/// Null for a kind of table that does not exist.
const char* FeltOf(TableType tableType) {
  switch (tableType) {
    case TableType::NORMAL: return "teenPatti";
    case TableType::VARIATION: return "variation";
    case TableType::POKER: return "poker";
    case TableType::POKER_PATTI: return "pokerPatti";
  }
  return nullptr;
}

}  // namespace

void TableView::Awake() {
  // The label of the join is known before the snapshot, so the table has its colour, and a private one no switch,
  // from the first frame.
  const auto& game = CustomGameManager::Instance();
  if (const char* felt = FeltOf(game.GetTableType())) tableImage.SetText(felt);
  optionSwitchTableBtn.SetInteractable(!game.IsTablePrivate());

  // A tick of 3 shows the starting-in text followed by 3. A tick of 0 shows the starting-now text,
  // which stays until OnElapsed hides it.
  ListenAlways(countdown_.OnTick, [this](int seconds) {
    UpdateRoundInfoPanel(seconds == 0 ? Localized("GAME", "TABLE.STARTING_NOW")
                                      : Localized("GAME", "TABLE.STARTING_IN") + " " + std::to_string(seconds));
  });
  ListenAlways(countdown_.OnElapsed, [this] { roundInfoPanelText.Hide(); });
  ListenAlways(dealer.OnTip, &TableView::OnTipDealerClick);
  ListenAlways(music.OnToggled, [] {
    FBManager::Instance().LogAppEvent("muteClicked", std::nullopt,
                                      {{"fb_description", "User clicked on mute/unmute in Game"}});
  });
}

void TableView::SetTableView(const TableInfoModel& tableInfo) {
  dealer.SetRandomDealer();
  tableIdText.SetText(CustomGameManager::Instance().GetTableShortId());
  // The snapshot has the last word here and replaces what Awake took from the join.
  optionSwitchTableBtn.SetInteractable(!tableInfo.is_pvt);
  // An unknown kind of table keeps the felt and the help it had. Poker has a help of its own,
  // while the other three kinds share the teenpatti one.
  if (const char* felt = FeltOf(tableInfo.table_type)) {
    tableImage.SetText(felt);
    pokerHowToPlay.SetVisible(tableInfo.table_type == TableType::POKER);
    teenpattiHowToPlay.SetVisible(tableInfo.table_type != TableType::POKER);
  }
  SetTableType(tableInfo.table_type);
}

void TableView::SetTableType(TableType tableType) {
  // An empty caption is skipped, so an unknown kind does not blank the label.
  if (const std::string caption = CaptionOf(tableType); !caption.empty()) gameModeText.SetText(caption);
}

// Writes to the same label as SetTableType, so whichever is called later is the one seen.
void TableView::SetGameMode(GameMode gameMode) { gameModeText.SetText(CustomGameManager::GetGameModeString(gameMode)); }

void TableView::StartTimer(int64_t roundStartTime) {
  // Read for the log alone; the countdown is given just the start time.
  const double serverTime = TimeManager::Instance().serverTime;
  Log("[{0}] Round start Time : {1}, Server Time : {2}, Time diff : {3}", "TableView/StartTimer", roundStartTime,
      serverTime, static_cast<double>(roundStartTime) - serverTime);
  countdown_.StartTimer(roundStartTime);
}

void TableView::StopTimer() {
  // Stopped before the label is hidden, so that no further tick can bring it back.
  countdown_.StopTimer();
  roundInfoPanelText.Hide();
}

void TableView::UpdateRoundInfoPanel(const std::string& message) {
  roundInfoPanelText.SetText(message);
  roundInfoPanelText.Show();
}

void TableView::HideRoundInfoPanel() {
  roundInfoPanelText.Hide();
  // Unlike StopTimer, this also empties the label, so showing it again without a new text would
  // show nothing old.
  roundInfoPanelText.SetText({});
}

// The text is taken by value because a coroutine can outlive the string its caller passed. With
// doAutoHide false it ends at once and the toast stays up.
Task<> TableView::ShowToastNotification(std::string msg, bool doAutoHide, double autoHideTime) {
  ActivateToastNotification(msg);
  if (!doAutoHide) co_return;
  co_await Seconds(autoHideTime);
  DeactivateToastNotification();
}

void TableView::ActivateToastNotification(const std::string& message) {
  toastNotificationText.SetText(message);
  toastNotificationPanel.Show();
}

void TableView::UpdateMainPotValue(int64_t newPotValue) {
  LogWarning("Updating main pot");
  mainPotValue.SetText(NumberConvertor::NumberToCoinsFormat(newPotValue));

  // At least 1, so that a boot of 0, as before the first snapshot, does not divide by zero.
  const auto boot = static_cast<double>(std::max<int64_t>(tableController_.GetTableInfo().boot_amount, 1));
  const double boots = static_cast<double>(std::max<int64_t>(newPotValue, 0)) / boot;
  // Logarithmic, so small pots already show and large ones still fit. With a boot of 100, a pot of
  // 700 is 7 boots: log2(8) is 3, and 3 / 8 gives a height of 0.375. An empty pot gives 0, and a
  // huge one is capped at 1.
  potHeight.SetValue(std::min(std::log2(1 + boots) / kDoublingsToFullPot, 1.0));
}

void TableView::OnTipDealerClick() {
  const int64_t amount = tableController_.GetTableInfo().boot_amount;
  // A tip is one boot. It is taken from the local chips before the message goes out, so the
  // balance does not wait for an answer; without a user model just the message is sent.
  if (auto& user = CustomGameManager::Instance().userModel) user->DeductUserCurrentChips(amount);
  tableController_.SendDealerTipMessage();
  FBManager::Instance().LogAppEvent("clickGameDealerTip", std::nullopt,
                                    {{"tip_amount", amount}, {"fb_description", "User clicked on tip dealer"}});
}

void TableView::OnOptionsBtnClick() {
  LogWarning("On Stand up click");
  // Worked out anew at each opening, because the player may have sat down or stood up since the
  // last one.
  SetStandupBtn(tableController_.GetMyPlayerState() != PlayerState::STANDING);
  tableController_.ShowPopup(Popup::OPTIONS);
}

void TableView::OnTableInfoClick() { tableController_.OpenTableInfoPanel(); }

void TableView::OnStandupClick() {
  tableController_.SendStandUpRequest();
  // Switched off at once against a second request; the next opening of the options sets it again
  // from the player's state.
  SetStandupBtn(false);
}

void TableView::OnSwitchTableClick() {
  tableController_.HidePopup(Popup::OPTIONS);
  tableController_.SwitchTable();
}

void TableView::OnHowToPlayClick() {
  tableController_.popupView.OptionsPopup.Hide();
  tableController_.ShowPopup(Popup::HOW_TO_PLAY);
}

// -1 because the click names no seat.
void TableView::OnBuyInClick() { tableController_.ShowBuyInPanel(-1, BuyInType::ON_BUY_IN_CLICK); }

void TableView::OnExitClick() {
  tableController_.popupView.OptionsPopup.Hide();
  tableController_.ShowPopup(Popup::EXIT);
}

void TableView::OnExitTableClick() {
  // Closed first, so the popup is gone by the time ExitTable covers the table with the full
  // loading panel.
  tableController_.HidePopup(Popup::EXIT);
  tableController_.ExitTable();
}

}  // namespace velmora
