/*
 * Calls the club service directly, or through the Menu, and checks the requests it sends, the
 * events it raises and the state it keeps about the player's club. Several operations are chains
 * in which each step waits for the reply to the one before: removing and then adding back for a
 * demotion, leaving and then joining for a switch. The tests hold or fail single steps to show
 * where a chain stops and what is left of the club then.
 */
#include "ClubsFixture.h"
#include "support/Heard.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClubService : public ClubsFixture {};

TEST_F(ClubService, AnIdThatNamesNoCrestShowsTheFirst) {
  SignIn();
  EXPECT_EQ(Clubs().GetClubAvatar("club_avatar_11"), "qrc:/assets/crests/crest_11.svg");
  // Crests run from 0 to 11. A missing, negative, non-numeric or too large number falls back to
  // crest 0, as does text without the expected prefix.
  for (const char* id : {"", "club_avatar_", "club_avatar_12", "club_avatar_-1", "club_avatar_x", "http://a.test/7"}) {
    EXPECT_EQ(Clubs().GetClubAvatar(id), "qrc:/assets/crests/crest_0.svg") << id;
  }
}

TEST_F(ClubService, WithoutAClubNothingIsSentForOne) {
  SignIn();
  // Signing in makes calls of its own; they must be gone for the empty list below to mean
  // anything.
  server.ClearRecords();
  Clubs().ListClubMembers();
  Clubs().DeleteClub();
  Clubs().LeaveClub();
  Clubs().AddUserToClub({"ravi"});
  Clubs().KickUserFromClub({"ravi"}, "", true);
  Clubs().PromoteUserInClub({"ravi"}, "Co-Leader");
  Clubs().DemoteUserInClub({"ravi"}, "Member");
  Clubs().InviteFriendToClub({"ravi"});
  Clubs().ListClubChatHistory();
  EXPECT_THAT(server.calls, IsEmpty());
}

TEST_F(ClubService, DeletingTellsEverybodyElseRequestersIncluded) {
  ScriptMyClub(0);
  server.On("groups.delete").Reply();
  SignIn();
  Taps({"clubBtn", "deleteClub", "yesBtn"});

  EXPECT_THAT(server.Requests("groups.delete"), ElementsAre(R"({"group_id":"g1"})"));
  // The notice goes to ravi and to asker, who had only asked to join, but not to the player who
  // deletes.
  EXPECT_THAT(Notices(), ElementsAre(R"({"user_ids":["ravi","asker"],"content":"{\"msg\":\"Club Leader Asha has )"
                                     R"(deleted the club LOTUS\",\"sName\":\"Asha\"}","subject":"Club Deleted",)"
                                     R"("code":705,"persistent":true})"));
  EXPECT_FALSE(Clubs().myClub);
}

TEST_F(ClubService, ADemotionTriesAgainToAddTheMemberBackAndTellsWhenItCannot) {
  ScriptMyClub(0);
  SignIn();
  // Has to exist before the call, as it can record only what is raised while it listens.
  const Heard demoted(Clubs().OnDemoteUserInClubSuccess);
  const Heard failed(Clubs().OnDemoteUserInClubFailure);
  Clubs().DemoteUserInClub({"ravi"}, "Member");
  Pass(1s);
  EXPECT_THAT(server.Requests("groups.add"), IsEmpty()) << "not before the removal is done";

  // The first try meets a club that a joiner has just filled; the next finds the place free again.
  server.On("groups.add").Hold();
  server.On("groups.kick").Reply();
  Pass(200ms);
  server.On("groups.add").Fail("group is full");
  server.On("groups.add").Reply();
  Pass(2s);
  EXPECT_EQ(server.Requests("groups.add").size(), 2);
  EXPECT_EQ(demoted.raised.size(), 1);
  EXPECT_THAT(Notices(), ElementsAre(testing::HasSubstr(R"("code":702)")));

  server.ClearRecords();
  server.On("groups.add").Fail("group is full");
  Clubs().DemoteUserInClub({"ravi"}, "Member");
  Pass(5s);
  EXPECT_EQ(server.Requests("groups.add").size(), ClubManager::kReAddTries);
  // When every try has failed, the error carries the ids of those left outside, so a screen can
  // name them. Nobody is notified, and the success count stays at 1 from the first round.
  const auto* leftOut = failed.raised.at(0).inError.As<ClubManager::MembersLeftOut>();
  ASSERT_TRUE(leftOut);
  EXPECT_THAT(leftOut->userIds, ElementsAre("ravi"));
  EXPECT_THAT(failed.raised.at(0).inError.GetFullMessage(), testing::EndsWith("--> group is full"));
  EXPECT_THAT(Notices(), IsEmpty());
  EXPECT_EQ(demoted.raised.size(), 1);
}

TEST_F(ClubService, ASwitchWaitsForEachStepAndReportsWhatHappened) {
  ScriptMyClub(2);
  SignIn();
  const Heard joined(Clubs().OnJoinClubSuccess);
  const Heard failed(Clubs().OnJoinClubFailure);
  const auto trySwitch = [&](const std::string& newClubId) {
    Clubs().RemoveLastRequestAndCreateNewOne("", newClubId);
    Pass(200ms);
  };

  // An empty target is refused before the old club is left, so a bad id cannot cost the
  // membership.
  trySwitch("");
  EXPECT_EQ(failed.raised.at(0).inError.Message(), "invalid club name");
  EXPECT_THAT(server.Requests("groups.leave"), IsEmpty());

  server.On("groups.leave").Fail("permission denied");
  trySwitch("g2");
  EXPECT_EQ(failed.raised.at(1).inError.Message(), "permission denied");
  EXPECT_THAT(server.Requests("groups.join"), IsEmpty());
  EXPECT_TRUE(Clubs().memberOfGroup);

  server.On("groups.leave").Reply();
  server.On("groups.join").Fail("group is full");
  trySwitch("g2");
  EXPECT_TRUE(player.Shows("group is full"));
  // Leaving cannot be undone by the failed join: the player ends up in no club and the local state
  // has to say so.
  EXPECT_FALSE(Clubs().myClub) << "the old club has been left";
  EXPECT_THAT(joined.raised, IsEmpty());
}

TEST_F(ClubService, AnswersAboutAClubThatWasLeftMeanwhileAreDropped) {
  ScriptMyClub(2);
  server.On("groups.members").Hold();
  server.On("channel.join").Hold();
  SignIn();
  // The club list is now empty, and the 703 notice makes the client read it while two older calls
  // are still waiting. Their late answers must not bring the members or the channel back.
  server.On("groups.of_user").Reply();
  server.PushNotification(703, "{}");
  Pass(200ms);

  ScriptMembers(2);
  server.On("channel.join").Reply(R"({"channel_id":"ch1"})");
  Pass(1s);
  EXPECT_FALSE(Clubs().myClubMembersList);
  EXPECT_FALSE(Clubs().clubChatChannel);
}

TEST_F(ClubService, AReconnectListsTheClubsAgainAndALogOutForgetsThem) {
  ScriptMyClub(2);
  SignIn();
  server.ClearRecords();
  // A new connection needs the club list and the chat channel again, each asked for exactly once.
  server.Drop();
  Pass(3s);
  EXPECT_THAT(server.Requests("groups.of_user"), ElementsAre(R"({"user_id":"me"})"));
  EXPECT_EQ(server.Requests("channel.join").size(), 1);

  ActiveScene<MenuScene>().menuController.LogOut();
  player.ExpectScene("Login");
  EXPECT_FALSE(Clubs().myClub);
  EXPECT_FALSE(Clubs().clubChatMessagesList);
}

}  // namespace
}  // namespace velmora
