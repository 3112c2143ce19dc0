/*
 * Runs the popup in which the player chooses a stake and joins a battle. The choice is an index
 * into the sorted stakes, kept in BattleManager and not in the view. The slider and the two
 * buttons change that index, and UpdateUI redraws everything from it and the player's chips.
 */
#include "battle/entry/BattleInfoView.h"

#include <algorithm>

#include "battle/entry/BattleManager.h"
#include "battle/entry/BattleMenuController.h"
#include "clubs/service/ClubManager.h"
#include "common/NumberConvertor.h"
#include "common/battle/Stakes.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

using NumberConvertor::NumberToCoinsFormat;

int& SelectedIndex() { return BattleManager::Instance().selectedBetIndex; }

}  // namespace

void BattleInfoView::Start() {
  betAmounts_ = controller_.GetBetAmounts();
  // Sorted, so that a step up the slider is always a higher stake or an equal one.
  std::ranges::sort(betAmounts_);
  betSlider.SetRange(0, std::ssize(betAmounts_) - 1);
  ListenAlways(betSlider.OnValueChanged, &BattleInfoView::OnBetSliderUpdate);
  // After a battle the popup is open before the new balance has been fetched. The Menu stores it first.
  ListenAlways(HalvexSessionManager::Instance().OnMyProfileFetchSuccess,
               [this](const auto&) { Invoke(0, [this] { UpdateUI(); }); });
  UpdateUI();
  // Reads the flag and clears it in one step, so the popup opens by itself once and not on each
  // later visit. It comes last, when the stakes and the slider are ready.
  if (std::exchange(BattleManager::Instance().openBattlePopup, false)) OnTpBattleClick();
}

void BattleInfoView::OnTpBattleClick() {
  if (ClubManager::Instance().memberOfGroup) return SetBetSlider();
  LogWarning("Not a member of any club");
  noClubPopup.Show();
}

void BattleInfoView::SetBetSlider() {
  if (betAmounts_.empty()) return LogError("Bets not found");
  betSlider.SetValue(SelectedIndex());
  UpdateUI();
  battleInfoPopup.Show();
}

void BattleInfoView::OnBetSliderUpdate(int64_t value) {
  SelectedIndex() = static_cast<int>(value);
  UpdateUI();
}

// Moves only the slider; its signal brings the new value to OnBetSliderUpdate, which stores the
// index and redraws.
void BattleInfoView::OnIncDecBet(bool increase) { betSlider.SetValue(SelectedIndex() + (increase ? 1 : -1)); }

void BattleInfoView::UpdateUI() {
  // With four stakes, index 3 turns the increase button off, since 3 < 3 fails, and leaves
  // decrease on. The size is signed, so an empty list gives -1 and both are off at index 0.
  incBtn.SetSelected(SelectedIndex() < std::ssize(betAmounts_) - 1);
  decBtn.SetSelected(SelectedIndex() > 0);
  myChips.SetText(NumberToCoinsFormat(CustomGameManager::Instance().CurrentChips()));
  const int64_t bet = SelectedBet().value_or(0);
  currentBetText.SetText(NumberToCoinsFormat(bet));
  commissionText.SetText(NumberToCoinsFormat(Battle::Commission(bet)));
  uptoWinText.SetText(NumberToCoinsFormat(Battle::MostToWin(bet)));
}

void BattleInfoView::OnJoinBattleClick() {
  const auto bet = SelectedBet();
  if (!bet) return;
  // Checked against the chips at the moment of the click, before the loading panel covers the
  // screen.
  if (!Battle::CanAfford(CustomGameManager::Instance().CurrentChips(), *bet)) return notEnoughChipsPopup.Show();
  LoadingManager::Instance().ShowLoadingPanel("Joining Match...", LoadingManager::FULL);
  controller_.DoJoinBattle(*bet);
}

void BattleInfoView::OnCloseClick(QObject* popup) {
  // Null, or an object that is not a Panel, is ignored.
  if (auto* panel = qobject_cast<Panel*>(popup)) panel->Close();
}

std::optional<int64_t> BattleInfoView::SelectedBet() const {
  // The index outlives this view's list of stakes, so it can lie past the end. An empty list ends
  // here too, as 0 >= 0; the popup then shows a stake of 0 and joining does nothing.
  if (SelectedIndex() >= std::ssize(betAmounts_)) return std::nullopt;
  return betAmounts_[SelectedIndex()];
}

}  // namespace velmora
