/*
 * Lets the house's own players act by themselves and checks what a single visitor notices of them.
 * Each test sets up a situation, lets time pass with Wait() and then looks at notices, frames,
 * chips or places. The waits matter: the players act some time after what prompts them, so a check
 * made earlier would find nothing. Unlike the club fixture, this one keeps the company running.
 */
#include "../clubs/ClubTest.h"

namespace velmora::house {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class CompanyTest : public HouseTest {
 protected:
  void Join(const std::string& clubId) {
    EXPECT_EQ(ann.Post("groups.join", Fill(R"({"group_id":"$"})", clubId)), "{}");
  }

  /// The id of a request for chips that she has heard from somebody else.
  std::string HeardRequest() {
    for (const std::string& frame : ann.frames) {
      const Json message = Json::Parse(frame)["message"];
      // Frames without a message are passed over, and so are her own requests.
      if (message.IsNull() || message["sender_id"].AsText() == ann.id) continue;
      // Compares the start of the text, so it relies on "type" being the first key of the content.
      if (message["content"].AsText().starts_with(R"({"type":2,)")) return message["message_id"].AsText();
    }
    return "none";
  }

  Visitor& ann = Guest("Ann");
};

TEST_F(CompanyTest, ALoneNewcomerIsBefriendedAndInvitedIntoAClub) {
  Wait(60s);
  EXPECT_THAT(ann.Notified(), Contains(StartsWith("800 ")));
  // The house player is already in her list of friends; adding that player back completes the
  // friendship, and an invitation follows.
  ann.Post("friends.add", Fill(R"({"ids":["$"]})", house.friends.ListOf(ann.id).at(0).first));
  Wait(10s);
  const auto inbox = house.notifications.Newest(ann.id, 1);
  ASSERT_EQ(inbox.at(0).code, 700);

  Join(Json::Parse(inbox[0].content)["cId"].AsText());
  EXPECT_TRUE(house.clubs.ClubOf(ann.id));
}

TEST_F(CompanyTest, TheClosedClubLetsHerInChatsAsksAndGives) {
  const std::string club = house.clubs.Search("MIDNIGHT%", 1).at(0).id;
  Join(club);
  // The club is closed, so joining has only left a request. The wait below is for a house player
  // to let her in.
  EXPECT_FALSE(house.clubs.ClubOf(ann.id));
  Wait(10s);
  EXPECT_THAT(ann.frames, Contains(HasSubstr("Welcome to the club, Ann!")));
  EXPECT_THAT(ann.Rpc("make_donation", Fill(R"({"m_id":"$"})", HeardRequest())), StartsWith(R"({"error_code":0,)"));
  EXPECT_THAT(ann.Notified(), Contains(StartsWith("710 ")));

  Write(ann, club, 2, "2000");
  Wait(10s);
  // She gave 2000 above and then asked for 2000 herself. A donor pays a request once, so the 4000
  // came from two of them.
  EXPECT_EQ(ann.Chips(), 100'000 - 2000 + 4000);

  ann.frames.clear();
  for (int i = 0; i < 3; ++i) Write(ann, club, 0, "hello?");
  Wait(5s);
  // Her own three lines come back to her, with a single answer to all of them.
  EXPECT_EQ(ann.frames.size(), 3u + 1);
}

TEST_F(CompanyTest, HousePlayersApplyToHerClubAndWaitForHerWord) {
  const std::string club = Found(ann, "TIGERS");
  Wait(30s);
  const std::vector<Place> places = house.clubs.PlacesIn(club);
  // Ann and three house players who have applied. They hold places but are not counted as members,
  // hence the count of 1.
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(house.clubs.Get(club).edge_count, 1);

  ann.Post("groups.add", Fill(R"({"group_id":"$","user_ids":["$"]})", club, places[1].userId));
  Wait(10s);
  EXPECT_NE(HeardRequest(), "none");
}

TEST_F(CompanyTest, AnInvitedHousePlayerChangesClubOnlyIfLetIn) {
  const std::string club = Found(ann, "TIGERS", true);
  const std::string guest = house.houseAccounts.All()[4].id;
  // The invitation below is code 700, which needs friendship.
  ann.Post("friends.add", Fill(R"({"ids":["$"]})", guest));
  Wait(3s);
  const auto inviteFromLevel = [&](int level) {
    ann.Rpc("create_group", Form(club, "TIGERS", true, 10, level));
    ann.Rpc("send_notifications_to_users", Fill(R"({"user_ids":["$"],"content":"{}","code":700})", guest));
    Wait(4s);
    // The empty club stands in when the guest has none, so the comparison fails on a name instead
    // of the call throwing.
    return house.clubs.ClubOf(guest).value_or(Club{}).name;
  };
  // No house player reaches level 999, so the guest stays in the old club instead of leaving it
  // for nothing.
  EXPECT_EQ(inviteFromLevel(999), "ROYAL TRAIL");
  EXPECT_EQ(inviteFromLevel(1), "TIGERS");
}

}  // namespace
}  // namespace velmora::house
