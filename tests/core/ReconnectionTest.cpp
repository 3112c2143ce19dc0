/*
 * Plays out lost connections: silent retries, a return from the background, an expired session and
 * a logout. DropForGood and LeaveAndComeBack produce the two triggers, and the three Heard members
 * record what the session reports. The flags doSilentReconnect and doReconnect on the session
 * steer what happens after a drop.
 */
#include <gmock/gmock.h>

#include "support/CoreRig.h"
#include "support/Heard.h"

namespace velmora {
namespace {

using namespace testing;

struct ReconnectionTest : Test, CoreRig {
  void DropForGood() {
    // Refusal is set first because the first attempt follows the drop with no delay.
    server.RefuseConnections();
    server.Drop();
    clock.Advance(0s);
  }

  void LeaveAndComeBack() {
    engine.SetPaused(true);
    engine.SetPaused(false);
    clock.Advance(0s);
  }

  Heard<std::string> successes{session.OnSessionReconnectSuccess};
  Heard<std::string> failures{session.OnSessionReconnectFailure};
  Heard<SessionDisconnectEventArgs> disconnects{session.OnSessionDisconnect};
};

TEST_F(ReconnectionTest, TriesAtZeroTwoAndSixSecondsThenLeavesItToThePlayer) {
  SignIn();
  // An earlier drop, mended at once, takes nothing from the next one's attempts.
  server.Drop();
  clock.Advance(1s);
  ASSERT_THAT(successes.raised, ElementsAre("success"));

  const Duration droppedAt = clock.Elapsed();
  std::vector<double> seconds;
  const auto timing = session.OnSessionReconnectFailure.Subscribe(
      [&](const std::string&) { seconds.push_back(ToSeconds(clock.Elapsed() - droppedAt)); });
  game.doProcessMatchState = true;
  DropForGood();
  clock.Advance(60s);
  // Attempts fail at 0, 2 and 6 s, with the waits growing from 2 to 4 to 6 s. At 12 s the limit is
  // reported in place of a fourth attempt.
  EXPECT_THAT(seconds, Pointwise(DoubleNear(0.1), {0.0, 2.0, 6.0, 12.0}));
  const auto refused = "Error : Connection refused";
  EXPECT_THAT(failures.raised, ElementsAre(refused, refused, refused, "Silent Reconnection Limit Reached."));
  EXPECT_THAT(disconnects.raised, IsEmpty());
  // Failed silent attempts leave the gate open, unlike a drop with them turned off.
  EXPECT_TRUE(game.doProcessMatchState);
  EXPECT_FALSE(session.doSilentReconnect);

  server.RefuseConnections(false);
  session.doReconnect = true;
  // A reconnect that succeeds on request turns silent attempts on again and clears doReconnect.
  session.ReConnectSession(session._Session());
  clock.Advance(0s);
  EXPECT_THAT(successes.raised, SizeIs(2));
  EXPECT_TRUE(session.IsConnectedToServer && session.doSilentReconnect && !session.doReconnect);
}

TEST_F(ReconnectionTest, AnExpiredSessionIsNotTried) {
  // The session runs out after one second, before the drop at two.
  SignIn("u1", clock.NowMs() + 1000);
  clock.Advance(2s);
  server.Drop();
  clock.Advance(20s);
  // Coming back must neither try the expired session nor report it a second time.
  LeaveAndComeBack();
  EXPECT_THAT(failures.raised, ElementsAre("User Session expired."));
  EXPECT_THAT(server.socketUrls, IsEmpty());
}

TEST_F(ReconnectionTest, WithoutSilentAttemptsADropClosesTheGateUntilTheGameComesBack) {
  SignIn();
  // With this off, a drop is reported as a disconnect and shuts the gate at once, with no retries.
  session.doSilentReconnect = false;
  game.doProcessMatchState = true;
  server.Drop();
  clock.Advance(20s);
  EXPECT_THAT(disconnects.raised, SizeIs(1));
  EXPECT_FALSE(game.doProcessMatchState || session.IsConnectedToServer);

  LeaveAndComeBack();
  EXPECT_TRUE(session.IsConnectedToServer);
  clock.Advance(1s);
  EXPECT_THAT(successes.raised, ElementsAre("success"));
  EXPECT_TRUE(session.doSilentReconnect);
}

TEST_F(ReconnectionTest, AResumeThatSharesItsConnectWithAnAttemptIsReportedOnce) {
  SignIn();
  session.doSilentReconnect = false;
  server.Drop();
  clock.Advance(0s);
  session.ReConnectSession(session._Session());
  // Both requests are made before the clock moves, so they meet in one connect and must yield one
  // success.
  LeaveAndComeBack();
  clock.Advance(1s);
  EXPECT_THAT(successes.raised, SizeIs(1));
}

TEST_F(ReconnectionTest, NothingConnectsAnAccountThatHasLoggedOut) {
  SignIn();
  Heard logouts(session.OnSessionLogout);
  DropForGood();
  session.Logout();
  // The server accepts again, so a retry left over from before the logout would connect within
  // these 20 s. Coming back from the background is the other way in and must fail too.
  server.RefuseConnections(false);
  clock.Advance(20s);
  LeaveAndComeBack();
  EXPECT_THAT(logouts.raised, ElementsAre(true));
  EXPECT_FALSE(server.IsConnected());
}

}  // namespace
}  // namespace velmora
