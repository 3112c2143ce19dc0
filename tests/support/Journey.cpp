/*
 * Taps the application through guest sign-in and on to a table, while simulated time learns from
 * the line whether traffic is under way.
 */
#include "support/Journey.h"

#include "core/state/CustomGameManager.h"

namespace velmora {

Journey::Journey() {
  time.isNetworkBusy = [this] { return line.IsBusy(); };
}

void Journey::TearDown() {
  // The application ends before the log is searched, so errors logged during its shutdown count
  // too.
  GameTest::TearDown();
  for (const std::string& entry : log) EXPECT_THAT(entry, testing::Not(testing::HasSubstr("Unhandled error")));
}

void Journey::StartAsGuest(const std::string& name) {
  Launch();
  player.Tap("GuestLoginBtnClick");
  player.Type(name);
  player.Tap("OnSubmit");
  Arrive("Menu");
  player.Tap("collectBonusBtn");
  player.WaitUntil("the Menu with nothing over it", [this] { return player.CanTap("teenPattiBtn"); });
}

void Journey::JoinTable(TableType type) {
  OpenTableList(type);
  // Decided once, by what can be tapped at this moment.
  player.Tap(player.CanTap("joinBtn") ? "joinBtn" : "createBtn");
  Arrive("Game");
}

std::string Journey::MyUserId() { return CustomGameManager::Instance().UserId(); }

}  // namespace velmora
