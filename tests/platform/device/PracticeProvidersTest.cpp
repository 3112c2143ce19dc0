#include <gmock/gmock.h>

#include "support/DeviceRig.h"
#include "support/Started.h"

namespace velmora {
namespace {

using namespace testing;

struct PracticeProvidersTest : Test, DeviceRig {
  void TypeAndSubmit(const QString& name) {
    desktop->signIn.practiceNameInput.Edit(name);
    desktop->signIn.OnSignInClick();
  }

  AccessToken SignIn(const QString& name) {
    // The request has to come first, since it is what the dialog answers.
    const Started login(Services().social.LogInWithReadPermissions({"email"}));
    TypeAndSubmit(name);
    return login.value.value().accessToken.value();
  }

  template <class T>
  auto Await(Task<T> task) {
    const Started started(std::move(task));
    // Advancing by nothing still runs work that is due at once, which is enough for these tasks to
    // finish.
    clock.Advance(0s);
    return started.value.value();
  }
};

TEST_F(PracticeProvidersTest, ANameIsAnAccountThatSurvivesARestartUntilSignOut) {
  const std::string other = SignIn("Ravi").userId;
  const std::string id = SignIn("asha devi rao").userId;
  EXPECT_NE(id, other);
  // Case and extra spaces do not make a new account: the id is that of "asha devi rao". The token
  // carries the name as typed this time, with its spaces tidied.
  EXPECT_EQ(SignIn("  Asha  Devi Rao ").tokenString, "practice:" + id + ":Asha Devi Rao");

  Restart();
  SocialNetwork& social = Services().social;
  // After a restart the signed-in account is available again once Init has finished.
  Await(social.Init());
  EXPECT_EQ(social.CurrentAccessToken().value().userId, id);
  const Json me = Json::Parse(Await(social.Graph("/me?fields=first_name,last_name")));
  EXPECT_EQ(me["first_name"].AsText(), "Asha");
  // The name is split at its first space, and everything after it is the last name.
  EXPECT_EQ(me["last_name"].AsText(), "Devi Rao");
  EXPECT_TRUE(me["picture"]["data"]["url"].AsText().starts_with("avatar_"));

  social.LogOut();
  EXPECT_FALSE(social.IsLoggedIn());
  EXPECT_EQ(Await(social.Graph("/me")), "");
}

TEST_F(PracticeProvidersTest, TheDialogRefusesABlankNameAndGivesWayWhenCancelled) {
  std::vector<bool> shown;
  const auto listening = Services().social.OnGameShown.Subscribe([&](bool isShown) { shown.push_back(isShown); });
  const Started login(Services().social.LogInWithReadPermissions({}));
  TypeAndSubmit("  ");
  // A blank name leaves the dialog open and the request unanswered, so the player can correct it.
  EXPECT_TRUE(login.IsPending());

  desktop->signIn.OnCancelClick();
  EXPECT_TRUE(login.value.value().cancelled);
  EXPECT_FALSE(Services().social.IsLoggedIn());
  // The game is reported hidden once when the dialog opens and shown once when it closes. The
  // refused name adds nothing.
  EXPECT_THAT(shown, ElementsAre(false, true));
}

TEST_F(PracticeProvidersTest, OnlyAnAdvertWatchedToTheEndRewards) {
  RewardedAdverts& adverts = Services().adverts;
  std::string events;
  const Subscription listening[] = {
      adverts.OnFailedToLoad.Subscribe([&](const std::string&) { events += "failed "; }),
      adverts.OnLoaded.Subscribe([&] { events += "loaded "; }),
      adverts.OnOpened.Subscribe([&] { events += "opened "; }),
      adverts.OnStarted.Subscribe([&] { events += "started "; }),
      adverts.OnRewarded.Subscribe([&](const AdvertReward&) { events += "rewarded "; }),
      adverts.OnClosed.Subscribe([&] { events += "closed "; }),
  };
  const auto watch = [&](const char* unitId, Duration time) {
    adverts.Load(unitId);
    clock.Advance(0s);
    adverts.Show();
    // Showing an advert uses it up, so each round has to load its own.
    EXPECT_FALSE(adverts.IsLoaded());
    clock.Advance(time);
    desktop->advert.OnCloseClick();
    // The second click finds the advert already closed and must not raise another event.
    desktop->advert.OnCloseClick();
    return std::exchange(events, "");
  };
  adverts.Initialize("unit");
  // Game time stands still while an advert plays, so its length must not depend on the time scale.
  engine.SetTimeScale(0);

  EXPECT_EQ(watch("unit", 6s), "loaded opened started rewarded closed ");
  // A tenth of a second short of the six earns no reward, but the advert still reports that it
  // closed.
  EXPECT_EQ(watch("unit", 5900ms), "loaded opened started closed ");
  EXPECT_EQ(watch("ERROR: Unexpected Platform!", 6s), "failed ");
}

}  // namespace
}  // namespace velmora
