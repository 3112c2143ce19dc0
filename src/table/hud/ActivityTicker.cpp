/*
 * Queues lines and shows them in order from one coroutine, which Add starts when the queue was
 * empty.
 */
#include "table/hud/ActivityTicker.h"

#include <utility>

namespace velmora {
namespace {

constexpr double kFadeInSeconds = 0.2;

}  // namespace

void ActivityTicker::Add(Line line) {
  notifications_.push_back(std::move(line));
  // A line stays queued until its wait is over, so a size of 1 means that no loop is running.
  if (notifications_.size() == 1) Run(ShowLines());
}

Task<> ActivityTicker::ShowLines() {
  if (!playerActionNotificationPanel.IsVisible()) {
    playerActionNotification.SetText(notifications_.front().notification);
    playerActionNotificationPanel.Show();
    co_await Seconds(kFadeInSeconds);
  }
  for (; !notifications_.empty(); notifications_.pop_front()) {
    playerActionNotification.SetText(notifications_.front().notification);
    co_await Seconds(notifications_.front().waitTime);
  }
}

}  // namespace velmora
