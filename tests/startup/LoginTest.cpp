/*
 * Plays the login screen through `ScriptedGame`: the server's answers are scripted, the player
 * taps and types, and the checks look at the texts shown, the scene reached and the calls the
 * server recorded. The cases run from a new guest choosing a name, through a repeated submit and
 * the various refusals, to what a sign-in writes to the log.
 */
#include "core/PushwellManager.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LoginTest = ScriptedGame;

TEST_F(LoginTest, ANewGuestIsAskedForANameAndGetsTheStartingChips) {
  ScriptAccount("{}", "");
  Launch();
  player.Tap("GuestLoginBtnClick");
  // Submitting the untouched field must be refused on the client, before any `update_user_data` is
  // sent.
  player.Tap("OnSubmit");
  player.Expect("User name can't be empty");
  EXPECT_THAT(server.Rpcs("update_user_data"), IsEmpty());

  player.Tap("userName");
  // Only the first 20 characters arrive in the expected `display_name`; the emoji and the `e`
  // typed after it are both absent.
  player.Type("Rukmini Devi Arundal😀e");
  player.Tap("OnSubmit");
  player.ExpectScene("Menu");
  const std::string pushId = PushwellManager::Instance().GetPushwellUserId();
  // An empty id would turn the `o_s_id` check below into a search for an empty field, which could
  // match without any id having been sent.
  ASSERT_FALSE(pushId.empty());
  EXPECT_THAT(
      server.Rpcs("update_user_data"),
      ElementsAre(AllOf(HasSubstr(R"("display_name":"Rukmini Devi Arundal","username":"player","avatar_url":"avatar_)"),
                        HasSubstr(R"("c_chips":100000,)"), HasSubstr(R"("level":1,)"),
                        HasSubstr(R"("o_s_id":")" + pushId + R"("})"), HasSubstr(R"("is_created":true)"))));
}

TEST_F(LoginTest, ASecondEnterDoesNotOpenTheAccountTwice) {
  ScriptAccount("{}", "");
  // Holding the answer keeps the first submit in progress while the second enter arrives; an
  // immediate reply could move the game on before then.
  server.OnRpc("update_user_data").Hold();
  Launch();
  player.Tap("GuestLoginBtnClick");
  player.Tap("userName");
  player.Type("Asha");
  player.Key("enter");
  player.Key("enter");
  EXPECT_EQ(server.Rpcs("update_user_data").size(), 1);
}

TEST_F(LoginTest, EachRefusalHasItsTextAndLeavesTheButtonsUsable) {
  struct Case {
    std::function<void(FakeAnswer&)> answer;
    const char* text;
    // Null where the refusal needs no popup closed before the next attempt.
    const char* closeButton = nullptr;
  };
  const Case cases[] = {
      {[](auto& auth) { auth.Fail("could not authenticate FACEBOOK profile.", 401); }, "Logging failed"},
      {[](auto& auth) { auth.Fail("Server key invalid", 401); }, "Loign Failed"},
      {[](auto& auth) { auth.Fail("Too busy", 503); }, "Too busy"},
      {[](auto& auth) { auth.Hold(); }, "timed out"},
      {[](auto& auth) { auth.Break(); }, "No connection", "HideDisconnectPopup"},
      {[](auto& auth) { auth.Reply("rubbish"); }, "No connection", "HideDisconnectPopup"},
      {[](auto& auth) { auth.Fail("Error finding or creating user account.", 401); }, "your Device Id",
       "HideBannedUserInfo"},
  };
  Launch();
  // All refusals run on one login screen, so each tap also proves that the previous failure left
  // the button working. An instruction also answers held calls: the `Break` after `Hold` delivers
  // a late failure to the attempt that had already timed out.
  for (const Case& refusal : cases) {
    refusal.answer(server.On("auth.device"));
    player.Tap("GuestLoginBtnClick");
    player.Expect(refusal.text);
    if (refusal.closeButton) player.Tap(refusal.closeButton);
  }

  // Sign-in itself now succeeds; the refusal comes from a later call, and the client has to drop
  // the connection it has already made.
  server.AcceptSignIn("me");
  server.OnRpc("update_online_users_stream").Reply(R"({"session_already_connected":true})");
  player.Tap("GuestLoginBtnClick");
  player.Expect("Already logged in from other device.");
  EXPECT_FALSE(server.IsConnected());
  player.Tap("HideMultipleSessionPopup");

  // The `session_already_connected` reply is still in force, so seeing a different text shows that
  // the refused `hello` is met first.
  server.On("hello").Fail("No");
  player.Tap("GuestLoginBtnClick");
  player.Expect("Connection Failed.");
  Arrive("Login");
}

TEST_F(LoginTest, NoTokenOrKeyReachesTheLog) {
  SignIn();
  // Taken from the recorded request, so the search uses the id that was really sent; `at(0)`
  // throws if there was no request, instead of letting the test pass on nothing.
  const std::string deviceId = Json::Parse(server.Requests("auth.device").at(0))["device_id"].AsText();
  for (const std::string& secret :
       {FakeServer::MakeToken("me"), deviceId, std::string("server-key"), std::string("http-key")}) {
    EXPECT_FALSE(Logged(secret)) << secret;
  }
}

}  // namespace
}  // namespace velmora
