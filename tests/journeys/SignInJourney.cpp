#include "support/Journey.h"

namespace velmora {
namespace {

using SignInJourney = Journey;

TEST_F(SignInJourney, AGuestComesBackToTheSameAccountWithoutATap) {
  StartAsGuest("Meera");
  player.Expect("Meera");
  const std::string userId = MyUserId();
  Quit();
  EXPECT_TRUE(Logged("Successfully written play time to server"));

  Launch();
  Arrive("Menu");
  player.Expect("Meera");
  EXPECT_EQ(MyUserId(), userId);
}

TEST_F(SignInJourney, ASocialSignInCanBeCancelledAndIsRemembered) {
  Launch();
  player.Tap("FBLoginBtnClick");
  player.Tap("practiceCancelBtn");
  player.Expect("User Cancelled Login.");
  player.Tap("HideFbErrorPopup");

  player.Tap("FBLoginBtnClick");
  player.Type("Kabir Rao");
  player.Tap("practiceSignInBtn");
  Arrive("Menu");
  player.Expect("Kabir Rao");
  Quit();

  Launch();
  Arrive("Menu");
  player.Expect("Kabir Rao");
  EXPECT_FALSE(Logged("practice:"));
}

TEST_F(SignInJourney, AServerThatIsDownCanBeTriedAgain) {
  line.GoDown();
  Launch();
  player.Expect("No connection");
  line.Restore();
  player.Tap("OnServerDisconnectOkayClick");
  Arrive("Login");

  line.GoDown();
  player.Tap("GuestLoginBtnClick");
  player.Expect("No connection");
  player.Key("back");
  line.Restore();
  player.Tap("GuestLoginBtnClick");
  player.Expect("What shall the table call you?");
}

}  // namespace
}  // namespace velmora
