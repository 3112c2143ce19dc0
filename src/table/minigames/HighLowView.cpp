/*
 * Shows the stake, the wallet and the verdict, and decides which buttons can be pressed.
 * UpdateHighLowUI is the full refresh: it clears the old verdict, enables what the wallet allows,
 * and turns to NoPlay when the stake is out of reach. Refusals and verdicts share one panel
 * through ShowResult.
 */
#include "table/minigames/HighLowView.h"

#include <utility>

#include "common/NumberConvertor.h"
#include "core/config/RemoteConfig.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

namespace {

constexpr double kRefusalSeconds = 2.0;

}  // namespace

void HighLowView::UpdateHighLowUI(int currentBetIndex) {
  Close();
  const auto& ladder = RemoteConfig::Game().HighLowBets;
  const int64_t wallet = CustomGameManager::Instance().CurrentChips();
  // The wallet must exceed the stake: with 500 chips a rung of 500 is refused. A rung past the top
  // also counts as out of reach, which disables the increase button there.
  const auto affords = [&](int rung) { return std::cmp_less(rung, ladder.size()) && ladder[rung] < wallet; };
  currentBankAmountText.SetText(NumberToCoinsFormat(wallet));

  if (currentBetIndex < 0 || std::cmp_greater_equal(currentBetIndex, ladder.size())) {
    if (!ladder.empty()) currentBetText.SetText(NumberToCoinsFormat(ladder.front()));
    return NoPlay(true);
  }
  currentBetText.SetText(NumberToCoinsFormat(ladder[currentBetIndex]));
  clearBet.SetInteractable(true);
  increaseBet.SetInteractable(affords(currentBetIndex + 1));
  reduceBet.SetInteractable(currentBetIndex > 0);
  SetHighLowButtonsState(true);
  // Comes last because it takes back what was just enabled. Above rung 0 the stake buttons stay
  // live, so the player can step down.
  if (!affords(currentBetIndex)) NoPlay(currentBetIndex == 0);
}

void HighLowView::NoPlay(bool perm) {
  ShowResult("HIGH_LOW.INSUFFICIENT", "bad", CustomGameManager::Instance().CurrentChips());
  SetHighLowButtonsState(false);
  if (perm) {
    SetIncDecBtnState(false);
  } else {
    // Only the message goes; the guess buttons stay disabled.
    closing_ = Invoke(kRefusalSeconds, [this] { gameOverPanel.Hide(); });
  }
}

void HighLowView::GameOver(bool winFlag, int64_t amount) {
  currentBankAmountText.SetText(NumberToCoinsFormat(CustomGameManager::Instance().CurrentChips()));
  ShowResult(winFlag ? "HIGH_LOW.WON" : "HIGH_LOW.LOST", winFlag ? "good" : "bad", amount);
}

void HighLowView::ShowResult(const std::string& key, const std::string& tone, int64_t amount) {
  // A hide still pending from an earlier refusal would take this message down early.
  closing_.Stop();
  gameOverText.SetText(Localized("GAME", key));
  gameOverText.SetTone(tone);
  gameOverMoney.SetText(NumberToCoinsFormat(amount));
  gameOverPanel.Show();
}

void HighLowView::SetIncDecBtnState(bool interactable) {
  for (Button* button : {&clearBet, &increaseBet, &reduceBet}) button->SetInteractable(interactable);
}

void HighLowView::SetHighLowButtonsState(bool interactable) {
  highBtn.SetInteractable(interactable);
  lowBtn.SetInteractable(interactable);
}

void HighLowView::Close() {
  closing_.Stop();
  gameOverPanel.Hide();
}

}  // namespace velmora
