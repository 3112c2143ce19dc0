/*
 * Turns a granted bonus into a row of day tiles and scrolls to the current day. `HandleDailyBonus`
 * builds the tiles and opens the panel before it starts the `ScrollToDay` coroutine, which needs
 * them in place to outline one.
 */
#include "lobby/economy/DailyBonusView.h"

#include "core/FBManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace velmora {
namespace {

constexpr int kTileCount = 7;
constexpr double kLerpSpeed = 0.02;

// Days up to 2 stay at the start and days from 6 on go to the end; only 3 to 5 need a position
// between.
double ScrollPositionOf(int day) {
  switch (day) {
    case 3: return 0.2;
    case 4: return 0.48;
    case 5: return 0.77;
    default: return day < 3 ? 0 : 1;
  }
}

}  // namespace

void DailyBonusView::HandleDailyBonus(const DailyBonusData& dailyBonusData) {
  constexpr auto kTag = "HandleDailyBonus";
  Log("[{0}] : Daily bonus view, Error code is '{1}'", kTag, dailyBonusData.error_code);
  if (dailyBonusData.error_code != MatchErrorCodes::SUCCESS) {
    Log("[{0}] : Daily bonus already collected", kTag);
    return;
  }
  FBManager::Instance().LogAppEvent(
      "collectBonusDaily", std::nullopt,
      {{"day", int64_t{dailyBonusData.day}}, {"fb_description", "User collected daily bonus on Menu"}});

  bonusItemViewList.Clear();
  for (const DailyBonusItemModel& model : dailyBonusData.bonus_items_list) {
    // Models beyond the seventh are left out.
    if (bonusItemViewList.Count() == kTileCount) break;
    bonusItemViewList.Add(*this).UpdateBonusModel(model);
  }
  dailyBonusPanel.Show();
  Run(ScrollToDay(dailyBonusData.day));
}

void DailyBonusView::OnCloseClick() {
  dailyBonusPanel.Close();
  OnClosed.Raise();
}

Task<> DailyBonusView::ScrollToDay(int day) {
  Log("Setup scroll bar");
  co_await Seconds(1);
  scrollView.SetOn(true);
  const double target = ScrollPositionOf(day);
  // One step per frame, which may overshoot: for day 5 the 39th step reaches 0.78, and the line
  // after the loop sets 0.77. A target of 0 skips the loop.
  for (double position = 0; position < target;) {
    position += kLerpSpeed;
    co_await EndOfFrame();
    scrollbar.SetValue(position);
  }
  scrollbar.SetValue(target);
  // Days count from 1 and tiles from 0. A day without a tile outlines nothing.
  if (day >= 1 && day <= bonusItemViewList.Count()) bonusItemViewList[day - 1].CollectedToday();
}

}  // namespace velmora
