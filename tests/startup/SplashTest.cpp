/*
 * Covers version parsing and the steps of the splash screen: the launch config, its version and
 * maintenance checks, then `fetch_remote_config`, and on to the login scene. Each step is made to
 * fail or stop by scripting the server, and the checks look at the popup shown and at which later
 * calls were never made.
 */
#include "startup/splash/Version.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(VersionTest, VersionsCompareNumberByNumber) {
  // Comparing as text would fail here: "1.2.10" sorts before "1.2.9", although 10 is greater than
  // 9.
  const std::pair<const char*, const char*> olderAndNewer[] = {
      {"1.2.9", "1.2.10"}, {"1.2.9", "2.0"}, {"1.9", "1.10"}, {"2.5", "3"}, {"1", "1.0.1"}};
  for (const auto& [older, newer] : olderAndNewer) {
    EXPECT_LT(ParseVersion(older).value(), ParseVersion(newer).value()) << older << " " << newer;
  }
  // Missing trailing numbers count as zero, so "1" equals "1.0.0" but is older than "1.0.1".
  EXPECT_EQ(ParseVersion("1.0.0"), ParseVersion("1"));
  // Malformed text gives no version at all, not the part that could be read. The last one has 20
  // digits, more than 64 bits can hold.
  for (const char* text : {"", "1.", "v1", "1.-2", "1.2b", "99999999999999999999"}) {
    EXPECT_FALSE(ParseVersion(text)) << text;
  }
}

using SplashTest = ScriptedGame;

TEST_F(SplashTest, AnOldBuildIsSentToTheStoreEvenDuringMaintenance) {
  // Both conditions hold at once, and the version check must win: waiting out the maintenance
  // would not help a build that is too old.
  ScriptLaunchConfig(R"("AppVersion":"99.0","ServerUpdateInProgress":true)");
  Launch();
  player.Tap("OnUpdateAppClick");
  EXPECT_THAT(edges.shell->openedUrls, ElementsAre("https://velmora.example/store"));
  EXPECT_FALSE(player.Shows("Back soon"));
  EXPECT_THAT(server.Rpcs("fetch_remote_config"), IsEmpty());
}

TEST_F(SplashTest, MaintenanceShowsTheAnnouncementAndItsButtonQuits) {
  ScriptLaunchConfig(R"("AppVersion":"1.0","ServerUpdateInProgress":true,"ServerAnnouncement":"Back at six")");
  Launch();
  bool exited = false;
  const auto onExit = Engine::Instance().OnExit.Subscribe([&] { exited = true; });
  player.Expect("Back at six");
  player.Tap("OnServerPopupOkayClick");
  EXPECT_TRUE(exited);
}

TEST_F(SplashTest, EveryFailedStepOffersARetry) {
  // The order matters, because scripted answers stay in force. The fifth entry first restores a
  // good launch config, so that the start gets as far as `fetch_remote_config`, and the sixth
  // relies on that config still being there.
  const std::pair<std::function<void()>, const char*> faults[] = {
      {[&] { server.OnUrl(kLaunchConfigUrl).Fail("Oops", 500); }, "RemoteConfig Fetch Failed!"},
      {[&] { server.OnUrl(kLaunchConfigUrl).Reply("<html>"); }, "RemoteConfig Fetch Failed!"},
      {[&] { server.OnUrl(kLaunchConfigUrl).Hold(); }, "RemoteConfig Fetch Failed!"},
      {[&] { ScriptLaunchConfig(R"("AppVersion":"soon")"); }, "version could not be read"},
      {[&] { ScriptLaunchConfig(), server.OnRpc("fetch_remote_config").Fail("Bad key", 401); }, "Bad key"},
      {[&] { server.OnRpc("fetch_remote_config").Reply(R"({"error_code":0})"); }, "No connection"},
  };
  // Refused before launch, so that the first popup exists by the time the loop makes its first
  // retry.
  server.RefuseConnections();
  Launch();
  player.Expect("No connection");
  server.RefuseConnections(false);
  for (const auto& [arrange, text] : faults) {
    arrange();
    // This tap dismisses the previous failure and starts the next attempt, so a failure without a
    // retry button would stop the loop here.
    player.Tap("OnServerDisconnectOkayClick");
    player.Expect(text);
  }
  server.OnRpc("fetch_remote_config").Reply(R"({"game_config":{"PushwellAppId":"app"}})");
  player.Tap("OnServerDisconnectOkayClick");
  Arrive("Login");
}

}  // namespace
}  // namespace velmora
