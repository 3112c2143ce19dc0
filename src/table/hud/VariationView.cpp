/*
 * Offers the dealer the listed variations, counts the choice down, and shows the variation in play
 * with its jokers. SetSelectionPopup opens the picker and starts the countdown routine; the picker
 * goes away when the time runs out, or when a click hands the choice to the seat controller and
 * stops the routine. The plaque on the felt is set separately and does not touch the countdown.
 */
#include "table/hud/VariationView.h"

#include <algorithm>

#include "startup/clock/TimeManager.h"
#include "table/seats/SeatController.h"

namespace velmora {
namespace {

/// A card that is not there shows its back.
int32_t CardAt(const std::vector<int32_t>& cards, size_t index) { return index < cards.size() ? cards[index] : 0; }

}  // namespace

void VariationView::SetSelectionPopup(const TGameModeSelectionData& selection) {
  Log("[{0}] Set Selection from total of {1} modes", "TableView/SetSelectionPopup", selection.mode_list.size());
  const auto offered = [&](GameMode mode) { return std::ranges::count(selection.mode_list, mode) > 0; };
  muflisBtn.SetVisible(offered(GameMode::MUFLIS));
  ak47Btn.SetVisible(offered(GameMode::AK47));
  jokerBtn.SetVisible(offered(GameMode::JOKER));
  rJokerBtn.SetVisible(offered(GameMode::REVOLVING_JOKER));
  chooseGameModePanel.Show();
  StartTimer(selection.selection_time);
}

void VariationView::StartTimer(int64_t selectionTime) {
  const double serverTime = TimeManager::Instance().serverTime;
  Log("[{0}] Mode Selection Over time : {1}, Server Time : {2}, Time diff : {3}", "TableView/StartTimer", selectionTime,
      serverTime, static_cast<double>(selectionTime) - serverTime);
  // A countdown already running is kept, so a repeated popup does not start a second routine
  // writing to the same label.
  if (!timer_.IsRunning()) timer_ = Run(UpdateSelectionTimer(selectionTime));
}

Task<> VariationView::UpdateSelectionTimer(int64_t selectionTime) {
  // The time left is read from the clock at each step, so no error builds up. The cast drops the
  // fraction: 4.7 seconds show as 4, and 0.6 as 0 with the picker still open.
  for (double left = 0; (left = TimeManager::Instance().SecondsUntil(selectionTime)) > 0;) {
    selectionTimerText.SetText(std::to_string(static_cast<int64_t>(left)));
    co_await FixedStep();
  }
  selectionTimerText.SetText("0");
  chooseGameModePanel.Close();
}

void VariationView::StopTimer() {
  timer_.Stop();
  chooseGameModePanel.Hide();
}

// The close button comes this way too, so its -1 is sent like a mode before the picker goes.
void VariationView::OnVariationClick(int gameMode) {
  scene_.seatController.SetVariation(gameMode);
  StopTimer();
}

void VariationView::SetVariationViewOnTable(GameMode gameMode, const std::optional<JokerCardData>& jokerCardsData) {
  const auto jokers = jokerCardsData.value_or(JokerCardData()).joker_cards_list;
  if (gameMode == GameMode::JOKER) jokerCard.SetValue(CardAt(jokers, 0));
  if (gameMode == GameMode::REVOLVING_JOKER) UpdateRevolvingJokers(jokers);
  currentActiveGameMode.SetValue(static_cast<int>(gameMode));
  // Relies on the order of the enum: a mode outside this span hides the plaque, though its value
  // has been set.
  currentActiveGameMode.SetVisible(gameMode >= GameMode::MUFLIS && gameMode <= GameMode::REVOLVING_JOKER);
}

// A short list is allowed: with {5, 18} the third card gets 0.
void VariationView::UpdateRevolvingJokers(const std::vector<int32_t>& jokerCardsList) {
  revolvingJokerCard1.SetValue(CardAt(jokerCardsList, 0));
  revolvingJokerCard2.SetValue(CardAt(jokerCardsList, 1));
  revolvingJokerCard3.SetValue(CardAt(jokerCardsList, 2));
}

}  // namespace velmora
