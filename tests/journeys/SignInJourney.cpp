/*
 * Goes through the ways into the application, and the ways in which it turns a player away, up to
 * the menu or the message that must appear. Accounts and the device's stored values outlast Quit,
 * so a second Launch in the same test shows who is remembered. The tests set up the other side
 * themselves, through the house's accounts, the line or a second player, before the step that has
 * to meet it. Where an account must stay the same, the user ids are compared and not just the
 * names.
 */
#include "app/scenes/LoginScene.h"
#include "core/config/AppPrefs.h"
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/device/Device.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"

namespace velmora {
namespace {

using SignInJourney = Journey;

TEST_F(SignInJourney, AGuestComesBackToTheSameAccountWithoutATap) {
  StartAsGuest("Meera");
  player.Expect("Meera");
  const std::string userId = MyUserId();
  Quit();
  // The play time is written while quitting, so it can be looked for only now.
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
  // The second launch must get in without going through the practice sign-in again.
  EXPECT_FALSE(Logged("practice:"));
}

TEST_F(SignInJourney, ThePracticeSignInTakesNoMoreThanANameHoldsAndSaysWhenItIsEmpty) {
  Launch();
  player.Tap("FBLoginBtnClick");
  player.Tap("practiceSignInBtn");
  player.Expect("User name can't be empty");
  // Typing has to clear the message by itself, without another tap on the button.
  player.Type("Kabir Rao Singh Rathore");
  EXPECT_FALSE(player.Shows("User name can't be empty"));
  // The box holds 20 characters, so the last three of the 23 typed are dropped.
  EXPECT_THAT(player.Texts(), testing::Contains("Kabir Rao Singh Rath"));
  player.Tap("practiceSignInBtn");
  Arrive("Menu");
  EXPECT_EQ(CustomGameManager::Instance().User().display_name, "Kabir Rao Singh Rath");
}

TEST_F(SignInJourney, TheGuestsNameBoxesTakeNoMoreThanANameHoldsAndSayWhenItIsEmptyUntilItIsRead) {
  // The Welcome box of a new guest, then Change Name on the guest's own profile.
  const struct {
    // The box holds 20 characters and three of them are the spaces typed first, so 17 of typed
    // fit. The spaces are trimmed from the name that is kept: "Kabir Rao Singh R" has exactly 17.
    std::string field, submit, typed, kept;
  } boxes[] = {{"userName", "OnSubmit", "Kabir Rao Singh Rathore", "Kabir Rao Singh R"},
               {"userNameInput", "OnUpdateDisplayNameBtnClick", "Meera Nair Krishnamurthy", "Meera Nair Krishn"}};
  Launch();
  player.Tap("GuestLoginBtnClick");
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.field);
    player.Tap(box.field);
    player.Key("clear");
    player.Type("   ");
    player.Tap(box.submit);
    // The message must still be there after three seconds and go only when typing starts again.
    Pass(3s);
    EXPECT_TRUE(player.Shows("User name can't be empty"));
    // A name of spaces must not leave the player waiting: no overlay is up and the button still
    // works.
    EXPECT_FALSE(LoadingManager::Instance().overlay.IsVisible());
    EXPECT_TRUE(player.CanTap(box.submit));

    player.Type(box.typed);
    EXPECT_FALSE(player.Shows("User name can't be empty"));
    EXPECT_THAT(player.Texts(), testing::Contains("   " + box.kept));
    player.Tap(box.submit);
    // Waits for the house's account, because the screen shows the typed name before it has been
    // accepted.
    player.WaitUntil("the name kept", [&] { return house.accounts.Get(MyUserId()).name == box.kept; });
    // Only the first box is part of signing in. From there the test goes on to the profile, where
    // addFriendBtn opens the second box for the next round.
    if (box.field == "userName") {
      Arrive("Menu");
      player.Tap("collectBonusBtn");
      player.Tap("ShowUserInfoPanelBtnClick");
      player.Tap("addFriendBtn");
    }
  }
  player.Expect("Meera Nair Krishn");
}

TEST_F(SignInJourney, TheGamesPlatformSignsInThoughItHasNoButton) {
  Launch();
  Arrive("Login");
  LoginHandler& handler = ActiveScene<LoginScene>().loginHandler;
  // With no button to start from, the test sets the login type and shows the loading panel itself
  // before it calls the handler.
  CustomGameManager::Instance().loginType = LoginType::GOOGLE_PLAY;
  LoadingManager::Instance().ShowLoadingPanel("", LoadingManager::FULL);
  handler.DoGPGSHalvexLogin("forged");
  player.Expect("Loign Failed");
  // A refused token must not be stored.
  EXPECT_FALSE(AppPrefs::HasKey(AppPrefs::prefs_gpgs_token));

  // Runs the sign-in alongside the test, which has to work the dialog that the sign-in is waiting
  // for. The token is there to read only after the tap on practiceSignInBtn.
  const Started signIn(Device::Instance().gamesPlatform.SignIn());
  player.Expect("Cancel");
  player.Type("Kabir Rao");
  player.Tap("practiceSignInBtn");
  const std::string token = signIn.value.value().value();
  handler.DoGPGSHalvexLogin(token);
  Arrive("Menu");
  EXPECT_EQ(house.accounts.AllOf(house::Origin::Games).at(0).id, MyUserId());
  EXPECT_EQ(Device::Instance().protectedStore.GetString(AppPrefs::prefs_gpgs_token), token);
}

TEST_F(SignInJourney, ABannedGuestIsToldWhatToQuoteAndGetsBackInOnceItIsLifted) {
  StartAsGuest();
  const std::string userId = MyUserId();
  const std::string deviceId = Device::Instance().system.DeviceId();
  Quit();
  // Set while the application is down, so the next launch meets the ban with a remembered guest.
  house.accounts.SetBanned(userId, true);

  Launch();
  player.Expect("User is Blocked");
  player.Expect("Device Id:\n" + deviceId);
  player.Tap("HideBannedUserInfo");
  house.accounts.SetBanned(userId, false);
  player.Tap("GuestLoginBtnClick");
  Arrive("Menu");
  EXPECT_EQ(MyUserId(), userId);
}

TEST_F(SignInJourney, ASecondDeviceHasToWaitForTheFirstToLeave) {
  OtherPlayer first(time, house, "Ravi");
  Launch();
  // Makes the launch sign in to Ravi's account, which the first device still holds. The value
  // outlives Quit, so the second launch below uses it too.
  AppPrefs::SetString(AppPrefs::prefs_user_device_id, "device-of-Ravi");
  player.Expect("Already logged in from other device.");
  Pass(15s);
  player.Tap("HideMultipleSessionPopup");
  // The refused device must not have pushed out the one already playing.
  EXPECT_TRUE(first.socket.IsConnected());
  Quit();

  first.socket.Close();
  Launch();
  Arrive("Menu");
  EXPECT_EQ(MyUserId(), first.Id());
}

TEST_F(SignInJourney, AServerThatIsDownCanBeTriedAgain) {
  line.GoDown();
  Launch();
  player.Expect("No connection");
  line.Restore();
  player.Tap("OnServerDisconnectOkayClick");
  Arrive("Login");

  // This time the line fails at the login and not at the launch. Once the message is dismissed,
  // the same button must work again, up to the question for the guest's name.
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
