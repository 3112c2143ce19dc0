/*
 * Checks who may found, edit, join, leave and manage a club, how clubs are listed, and who may
 * send which notice. Many tests are tables of refused requests, each followed by a look at the
 * roster, the chips or the inbox to show that nothing moved. Rows share one house, so a refusal
 * that left a trace would upset the rows after it. The club's starting state comes from the base
 * fixture.
 */
#include "ClubTest.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class MembershipTest : public ClubTest {
 protected:
  std::string Notify(Visitor& sender, int code, const std::vector<const Visitor*>& receivers) {
    // The content claims a club and a sender's name that are both false, so that a test can tell
    // whether the house puts in the true ones.
    return sender.Rpc("send_notifications_to_users",
                      Fill(R"({"user_ids":$,"content":$,"subject":"Hi","code":$,"persistent":true})", IdList(receivers),
                           QuoteJson(R"({"msg":"text","cId":"elsewhere","sName":"The Bank"})"), code));
  }
};

TEST_F(MembershipTest, FoundingCostsChipsAndReplacesARequest) {
  const std::string reply = applicant.Rpc("create_group", Form("", " Lions ", true));
  const std::string id = house.clubs.PlaceOf(applicant.id).clubId;
  // The name is trimmed and put in capitals, and the count and score are the house's own rather
  // than the form's 0 and 7. Founding costs 25,000, which leaves 75,000 of 100,000.
  EXPECT_EQ(reply,
            Fill(R"({"club":{"id":"$","name":"LIONS","description":"d","lang_tag":"en","open":true,"edge_count":1,)"
                 R"("avatar_url":"club_avatar_2","max_count":5,"metadata":{"min_player_level":1,"min_hands_won":0,)"
                 R"("country":4,"bc_won":0}},"created":true,"c_chips":75000,"error_code":0,"message":""})",
                 id));
  EXPECT_EQ(stranger.Post("groups.of_user", Fill(R"({"user_id":"$"})", applicant.id)),
            Fill(R"({"user_groups":[{"group":{"id":"$","name":"LIONS","description":"d","avatar_url":"club_avatar_2",)"
                 R"("lang_tag":"en","open":true,"edge_count":1,"max_count":5,"metadata":$},"state":0}]})",
                 id, QuoteJson(R"({"min_player_level":1,"min_hands_won":0,"country":4,"bc_won":0})")));
  // The applicant was waiting at TIGERS. Founding a club withdraws that request.
  EXPECT_EQ(Roster(), "Leader 0;Deputy 1;Member 2;");
}

TEST_F(MembershipTest, ARefusedFormChangesNothing) {
  // One chip short of the price of a club.
  house.ledger.SetWallet(applicant.id, 24'999);
  const struct {
    Visitor& caller;
    std::string form;
    int code;
    const char* message;
  } cases[] = {
      {applicant, Form("", "LIONS"), 2, "Not enough chips."},
      {stranger, Form("", "tigers"), 9, "group name in use"},
      {stranger, Form("", " "), 9, "Invalid club details."},
      {stranger, Form("", "LIONS", true, 7), 9, "Invalid club details."},
      {member, Form("", "LIONS"), 9, "You are already in a club."},
      {member, Form(club, "LIONS"), 9, "permission denied"},
      {leader, Form(club, "ROYAL TRAIL"), 9, "group name in use"},
      {leader, Form("gone", "LIONS"), 9, "group not found"},
  };
  // The rows hold references to the visitors, so the chips read here are those of the moment, not
  // of when the table was built.
  for (const auto& [caller, form, code, message] : cases) {
    const int64_t chips = caller.Chips();
    EXPECT_THAT(caller.Rpc("create_group", form),
                EndsWith(Fill(R"("c_chips":$,"error_code":$,"message":"$"})", chips, code, message)));
    EXPECT_EQ(caller.Chips(), chips) << message;
  }
  EXPECT_EQ(Roster(), kFirstRoster);
  EXPECT_EQ(house.clubs.Get(club).name, "TIGERS");
}

TEST_F(MembershipTest, AnEditIsFreeKeepsTheScoreAndSettlesRequests) {
  // Both win the same sum, but the applicant is not yet a member. The club's score of 9,000,000 is
  // therefore the member's alone.
  for (const Visitor* winner : {&member, &applicant}) {
    house.ledger.SettleBattleRound("b1", {{winner->id, 9'000'000, 9'000'000}});
  }
  EXPECT_THAT(deputy.Rpc("create_group", Form(club, "PUMAS", true)),
              HasSubstr(R"("bc_won":9000000}},"created":false,"c_chips":100000,)"));
  // Opening the club lets in whoever was waiting: the applicant goes from state 3 to 2.
  EXPECT_EQ(Roster(), "Leader 0;Deputy 1;Member 2;Applicant 2;");

  const auto top = [&](const char* board) {
    const Json list = Json::Parse(member.Post("leaderboard.list", Fill(R"({"leaderboard_id":"$","limit":1})", board)));
    return list["records"].Items().at(0)["metadata"].AsText();
  };
  // The boards show the new name and the fourth member at once.
  EXPECT_EQ(top("battle_clubs"), R"({"name":"PUMAS","avatar_url":"club_avatar_2","count":4})");
  EXPECT_EQ(top("battle_players"), R"({"name":"Member","avatar_url":"avatar_3","club_name":"PUMAS"})");
}

TEST_F(MembershipTest, OnlyAFinalPercentSignIsAWildcard) {
  // The house has four clubs of its own besides TIGERS. Without a final percent sign the whole
  // name must match, so "TI" finds nothing. A percent sign at the front and an underscore count as
  // plain characters. Case does not matter.
  const std::pair<const char*, size_t> cases[] = {{"%", 5},  {"ti%", 1},    {"TIGERS", 1},
                                                  {"TI", 0}, {"%GERS%", 0}, {"T_GERS%", 0}};
  for (const auto& [name, count] : cases) {
    const Json found = Json::Parse(stranger.Post("groups.list", Fill(R"({"name":"$","limit":50})", name)));
    EXPECT_EQ(found["groups"].Items().size(), count) << name;
  }
}

TEST_F(MembershipTest, ClubsAreListedBiggestFirstThenByNameAsMembersComeAndGo) {
  const auto list = [&](const std::string& name, int limit = 50) {
    std::string text;
    const Json found = Json::Parse(stranger.Post("groups.list", Fill(R"({"name":"$","limit":$})", name, limit)));
    for (const Json& group : found["groups"].Items()) {
      text += Fill("$ $;", group["name"].AsText(), group["edge_count"].AsInteger());
    }
    return text;
  };
  // Someone waiting is not counted, so TIGERS has 3 members and not 4.
  EXPECT_EQ(list("%"), "ROYAL TRAIL 9;MIDNIGHT ACES 7;DESERT KINGS 5;LION CITY SHARKS 4;TIGERS 3;");

  Do(leader, "add", {&applicant});
  Found(stranger, "ACES HIGH", true);
  // LION CITY SHARKS and TIGERS now both have 4 and stand in order of name. An empty name lists
  // everything, as "%" does.
  EXPECT_EQ(list(""), "ROYAL TRAIL 9;MIDNIGHT ACES 7;DESERT KINGS 5;LION CITY SHARKS 4;TIGERS 4;ACES HIGH 1;");
  EXPECT_EQ(list("%", 2), "ROYAL TRAIL 9;MIDNIGHT ACES 7;");
  EXPECT_EQ(list("li%"), "LION CITY SHARKS 4;");

  Do(leader, "kick", {&member});
  EXPECT_EQ(member.Post("groups.join", Fill(R"({"group_id":"$"})", house.clubs.PlaceOf(stranger.id).clubId)), "{}");
  // Deletes the club of the first house player, ROYAL TRAIL, which then drops out of the list.
  house.clubs.Delete(house.clubs.PlaceOf(house.houseAccounts.All().front().id).clubId);
  EXPECT_EQ(list("%"), "MIDNIGHT ACES 7;DESERT KINGS 5;LION CITY SHARKS 4;TIGERS 3;ACES HIGH 2;");
  EXPECT_EQ(Do(deputy, "leave"), "{}");
  // The deputy's leaving brings TIGERS down to 2, level with ACES HIGH, which comes first by name.
  EXPECT_EQ(list("%"), "MIDNIGHT ACES 7;DESERT KINGS 5;LION CITY SHARKS 4;ACES HIGH 2;TIGERS 2;");
}

TEST_F(MembershipTest, EveryChangeChecksRank) {
  const struct {
    Visitor& caller;
    const char* what;
    std::vector<const Visitor*> users;
    const char* answer;
  } cases[] = {
      {member, "add", {&applicant}, kDenied},
      {applicant, "add", {&applicant}, kDenied},
      {leader, "add", {&applicant, &stranger}, kDenied},
      {member, "kick", {&applicant}, kDenied},
      {deputy, "kick", {&member, &leader}, kDenied},
      {leader, "kick", {&leader}, kDenied},
      {member, "promote", {&member}, kDenied},
      {leader, "promote", {&applicant}, kDenied},
      {leader, "promote", {&member, &deputy}, "400 already promoted"},
      {deputy, "delete", {}, kDenied},
      {leader, "leave", {}, "400 user is last group superadmin"},
  };
  for (const auto& [caller, what, users, answer] : cases) {
    EXPECT_EQ(Do(caller, what, users), answer) << what;
    // Compared after each row, so that a partial change is caught at the row that made it.
    EXPECT_EQ(Roster(), kFirstRoster) << what;
  }
}

TEST_F(MembershipTest, JoiningChecksTheRuleTheRoomAndTheOldClub) {
  // From here on Do() acts on LIONS, while the old id is kept for a look at TIGERS.
  const std::string tigers = std::exchange(club, Found(stranger, "LIONS", true));
  EXPECT_EQ(Do(member, "join"), "400 You are already in a club.");
  // The member is not in LIONS, so leaving it must not touch the place in TIGERS.
  Do(member, "leave");
  EXPECT_EQ(house.clubs.StateIn(tigers, member.id), ClubState::MEMBER);

  // Raises the least level to 2, which the applicant has not reached.
  stranger.Rpc("create_group", Form(club, "LIONS", true, 10, 2));
  EXPECT_EQ(Do(applicant, "join"), "403 You do not meet this club's requirements.");
  stranger.Rpc("create_group", Form(club, "LIONS", true, 5));
  // The founder and these four fill the five places.
  for (const char* name : {"A", "B", "C", "D"}) EXPECT_EQ(Do(Guest(name), "join"), "{}");
  EXPECT_EQ(Do(applicant, "join"), "400 group is full");

  stranger.Rpc("create_group", Form(club, "LIONS", true, 10));
  EXPECT_EQ(Do(applicant, "join"), "{}");
  // LIONS has six members by now, so its size cannot go back to five.
  EXPECT_THAT(stranger.Rpc("create_group", Form(club, "LIONS", true, 5)), HasSubstr("edge_count <= max_count"));
}

TEST_F(MembershipTest, OnlyALeaderBringsBackAMemberJustRemoved) {
  Do(leader, "kick", {&deputy, &applicant});
  // The applicant was only waiting. The kick ended that request, and there is no membership to
  // restore.
  EXPECT_EQ(Do(leader, "add", {&applicant}), kDenied);
  EXPECT_EQ(Do(leader, "add", {&deputy}), "{}");
  // The deputy comes back as a plain member, in state 2 instead of 1, and at the end of the
  // roster.
  EXPECT_EQ(Roster(), "Leader 0;Member 2;Deputy 2;");
  EXPECT_EQ(Notify(leader, 702, {&deputy}), "{}");

  // Having left of her own accord, she stays out.
  Do(deputy, "leave");
  EXPECT_EQ(Do(leader, "add", {&deputy}), kDenied);

  Do(leader, "kick", {&member});
  // After 61 seconds it is too late to bring back someone who was kicked.
  clock.Advance(61s);
  EXPECT_EQ(Do(leader, "add", {&member}), kDenied);
}

TEST_F(MembershipTest, ANoticeNeedsASenderEntitledToIt) {
  const struct {
    Visitor& sender;
    int code;
    Visitor& receiver;
  } cases[] = {
      {leader, 700, stranger}, {leader, 701, member},    {deputy, 702, member}, {leader, 703, member},
      {member, 704, leader},   {leader, 704, applicant}, {leader, 705, member}, {leader, 710, applicant},
      {leader, 711, stranger}, {leader, 900, member},    {leader, 601, member}, {stranger, 704, stranger},
  };
  for (const auto& [sender, code, receiver] : cases) {
    EXPECT_EQ(Notify(sender, code, {&receiver}), kDenied) << code;
    EXPECT_THAT(receiver.Notified(), IsEmpty()) << code;
  }
}

TEST_F(MembershipTest, NoticesArriveUnderTheTrueSenderAndClub) {
  // The call succeeds, but the stranger is passed over without an error, and the member, named
  // twice, gets one copy.
  EXPECT_EQ(Notify(deputy, 704, {&member, &stranger, &member}), "{}");
  EXPECT_THAT(member.Notified(), ElementsAre(R"(704 Hi {"msg":"text","sName":"Deputy"})"));
  EXPECT_THAT(stranger.Notified(), IsEmpty());

  // Each adds the other, which makes them friends and lets an ordinary member send code 700.
  member.Post("friends.add", Fill(R"({"ids":["$"]})", stranger.id));
  stranger.Post("friends.add", Fill(R"({"ids":["$"]})", member.id));
  Notify(member, 700, {&stranger});
  EXPECT_EQ(stranger.Notified().back(), Fill(R"(700 Hi {"msg":"text","cId":"$","sName":"Member"})", club));

  Do(deputy, "kick", {&member});
  // Accepted only because the kick came first: the table above has the same code refused for
  // someone still in the club.
  EXPECT_EQ(Notify(deputy, 703, {&member}), "{}");
  EXPECT_EQ(Do(leader, "delete"), "{}");
  // The club is already gone here, yet its former leader can still tell those who were in it or
  // waiting.
  EXPECT_EQ(Notify(leader, 705, {&deputy, &applicant}), "{}");
  EXPECT_THAT(applicant.Notified(), ElementsAre(R"(705 Hi {"msg":"text","sName":"Leader"})"));
  EXPECT_EQ(deputy.Post("groups.of_user", Fill(R"({"user_id":"$"})", deputy.id)), R"({"user_groups":[]})");
}

}  // namespace
}  // namespace velmora::house
