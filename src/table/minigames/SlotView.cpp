/*
 * Runs the slot machine from the choice of a jackpot to the result of a spin. Letting go of a
 * pulled lever starts PullLever, which moves the lever down and up, sends the stake, rolls the
 * reels until an answer is there and shows the outcome. The answer reaches that routine through
 * slotResponseModel_. While lastRoutine_ runs, new choices and pulls are ignored.
 */
#include "table/minigames/SlotView.h"

#include <cmath>
#include <utility>

#include "common/ChipArithmetic.h"
#include "common/NumberConvertor.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Engine.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/Translated.h"
#include "table/minigames/SlotController.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

namespace {

constexpr int kReels = 3;
constexpr double kRollSeconds = 3.6;
constexpr double kStopSeconds = 0.5;

constexpr int64_t kLeverUp = 1000;
/// Let go below this, the lever counts as pulled.
constexpr int64_t kLeverPulled = 700;
/// This near to an end, it snaps there.
constexpr int64_t kLeverSnap = 100;

/// How far the lever runs by itself in this frame.
int64_t LeverStep() { return std::llround(10 * kLeverUp * Engine::Instance().DeltaTime()); }

int64_t Wallet() { return CustomGameManager::Instance().CurrentChips(); }

}  // namespace

void SlotView::Awake() {
  for (int i = 0; i < kReels; ++i) cardsInSlot.Add();
  leverSlider.SetRange(0, kLeverUp);
  leverSlider.SetValue(kLeverUp);
  ListenAlways(leverSlider.OnReleased, &SlotView::OnPointerUp);
}

void SlotView::OnSlotGameBtnClick() {
  slotController_.SendJackPotRequest();
  gameOverPanel.Hide();
  // Draws from the list already held, or dashes if there is none; the list just requested redraws
  // it on arrival.
  ShowStake();
  panel.Show();
}

void SlotView::Close() {
  StopSpin();
  panel.Close();
}

void SlotView::Updatejackpots(const JackPotsList& jackpots) {
  // Only the count is compared. If it is unchanged, the amounts alone are refreshed, and the lever
  // stays as the last result left it.
  const bool sameChoice = jackpots_.size() == jackpots.jackpot_models.size();
  jackpots_ = jackpots.jackpot_models;
  // A shorter list could leave the index past its end. With an empty list it is 0, so readers must
  // still check for empty first.
  if (std::cmp_greater_equal(currentjackPotIndex_, jackpots_.size())) currentjackPotIndex_ = 0;
  // A spin keeps its stake and its locked controls, and asks for the list again when it ends.
  if (lastRoutine_.IsRunning()) return;

  if (sameChoice) {
    ShowAmounts();
  } else {
    ShowStake();
  }
}

void SlotView::SelectJackpot(int index) {
  if (index < 0 || std::cmp_greater_equal(index, jackpots_.size()) || lastRoutine_.IsRunning()) return;

  gameOverPanel.Hide();
  currentjackPotIndex_ = index;
  ShowStake();
}

void SlotView::ShowStake() {
  ShowAmounts();
  EnableStakeButtons(true);
  // A stake equal to the wallet is enough here: 500 chips can play 500.
  leverSlider.SetInteractable(!jackpots_.empty() && Wallet() >= jackpots_[currentjackPotIndex_].bet_amount);
}

void SlotView::ShowAmounts() {
  const bool known = !jackpots_.empty();
  betAmountText.SetText(known ? NumberToCoinsFormat(jackpots_[currentjackPotIndex_].bet_amount) : "-");
  jackpotAmount.SetText(known ? NumberToCoinsFormat(jackpots_[currentjackPotIndex_].current_value) : "-");
  walletAmountText.SetText(NumberToCoinsFormat(Wallet()));
}

void SlotView::EnableStakeButtons(bool enable) {
  decreaseBetBtn.SetInteractable(enable && currentjackPotIndex_ > 0);
  increaseBetBtn.SetInteractable(enable && std::cmp_less(currentjackPotIndex_ + 1, jackpots_.size()));
}

void SlotView::OnPointerUp() {
  if (lastRoutine_.IsRunning()) return;

  gameOverPanel.Hide();
  // Let go at 650 the lever counts as pulled; at 700 it springs back, as it does with no jackpot
  // to play for.
  if (leverSlider.Value() >= kLeverPulled || jackpots_.empty()) return leverSlider.SetValue(kLeverUp);
  lastRoutine_ = Run(PullLever(jackpots_[currentjackPotIndex_]));
}

// Takes the jackpot by value, since Updatejackpots may replace the list while this routine is
// suspended.
Task<> SlotView::PullLever(JackPotModel jackpot) {
  leverSlider.SetInteractable(false);
  EnableStakeButtons(false);
  co_await MoveLever();

  SpinSlotBtnClick(jackpot);
  co_await SpinSlot();
  // SpinSlot finishes only once an answer is held, so there is a value to read.
  InitiateGameOver(*slotResponseModel_);
}

Task<> SlotView::MoveLever() {
  AudioManager::Instance().OnLeverPulled();
  // At 60 frames a second a step is 167, so a lever at 650 needs four. Steps seldom land on the
  // end exactly, hence the explicit value after each loop.
  while (leverSlider.Value() >= kLeverSnap) {
    leverSlider.SetValue(leverSlider.Value() - LeverStep());
    co_await NextFrame();
  }
  leverSlider.SetValue(0);
  while (leverSlider.Value() <= kLeverUp - kLeverSnap) {
    leverSlider.SetValue(leverSlider.Value() + LeverStep());
    co_await NextFrame();
  }
  leverSlider.SetValue(kLeverUp);
}

void SlotView::SpinSlotBtnClick(const JackPotModel& jackpot) {
  // Cleared before the request, or the wait in SpinSlot would end at once on the previous spin's
  // answer.
  slotResponseModel_.reset();
  slotController_.CheckSlot(jackpot.bet_amount, jackpot.jackpot_id);
  jackpotAmount.SetText(NumberToCoinsFormat(AddChips(jackpot.current_value, jackpot.bet_amount)));
}

Task<> SlotView::SpinSlot() {
  AudioManager::Instance().OnSlotSpin();
  for (ItemView& reel : cardsInSlot) reel.StartRolling();
  co_await Seconds(kRollSeconds);
  while (!slotResponseModel_) co_await FixedStep();

  // A refusal may name no symbols; those reels stop empty.
  std::vector<int32_t> symbols = slotResponseModel_->cards;
  // Makes the count exactly three, so the loop below stays in range: {4} becomes {4, 0, 0}.
  symbols.resize(kReels);
  for (int i = 0; i < kReels; ++i) cardsInSlot[i].StopRolling(symbols[i]);
  // A reel takes its symbol at its next wrap, about a tenth of a second away at most; the rest of
  // the time lets it settle.
  co_await Seconds(kStopSeconds);
  AudioManager::Instance().OnStopSlotSpin();
  AudioManager::Instance().OnSpinStop();
}

void SlotView::InitiateGameOver(const SlotModel& result) {
  if (result.error_code == SlotErrorCode::WIN || result.error_code == SlotErrorCode::NOT_ENOUGH_COINS) {
    gameOverTitle.SetText(Translated(result.message));
    gameOverTitle.SetTone(result.error_code == SlotErrorCode::WIN ? "good" : "bad");
    winAmount.SetText(NumberToCoinsFormat(result.reward));
    gameOverPanel.Show();
  }
  walletAmountText.SetText(NumberToCoinsFormat(Wallet()));
  EnableStakeButtons(true);
  // The panel was hidden at the pull, so if it is visible the branch above has run. A loss frees
  // the lever without a panel; other codes leave it locked.
  leverSlider.SetInteractable(gameOverPanel.IsVisible() || result.error_code == SlotErrorCode::LOOSE);
  slotController_.SendJackPotRequest();
}

// Does nothing when no spin is running, so Close and OnDisable may both call it.
void SlotView::StopSpin() {
  if (!lastRoutine_.IsRunning()) return;

  AudioManager::Instance().OnStopSlotSpin();
  lastRoutine_.Stop();
  leverSlider.SetValue(kLeverUp);
  // The reels move on their own fixed-step subscription, so stopping the routine alone would leave
  // them rolling.
  for (ItemView& reel : cardsInSlot) reel.InstantStopRolling();
}

}  // namespace velmora
