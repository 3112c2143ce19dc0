/*
 * Drives the club screens from the Menu: the club page, the search, the form for creating and
 * editing, the invitations and the mail composer. A test scripts the replies, signs in, taps
 * controls by name, and then checks what can be tapped, what is shown and the exact JSON that was
 * sent. The state number in a club or member record is the rank: 0 leads, 1 is a co-leader, 2 a
 * plain member, and 3 has only asked to join. Replies must be scripted before the tap that needs
 * them, unless the call is held on purpose.
 */
#include "ClubsFixture.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClubPanel : public ClubsFixture {
 protected:
  // Keeps the order of the question and puts a space after each name found, so expected strings
  // need the same order and a trailing space.
  std::string Tappable(std::initializer_list<std::string> targets) {
    std::string found;
    for (const std::string& target : targets) found += player.CanTap(target) ? target + " " : "";
    return found;
  }
  // The tap gives the field the focus, and clearing it first keeps old text from being joined to
  // the new. An empty text leaves the field empty.
  void Retype(const std::string& field, const std::string& text) {
    player.Tap(field);
    player.Key("clear");
    player.Type(text);
  }
  static std::vector<std::string> NamesIn(const ReceiverPicker& picker) {
    std::vector<std::string> names;
    for (const ReceiverView& row : picker.rows) names.push_back(row.memberName.Text());
    return names;
  }
};

TEST_F(ClubPanel, TheRankDecidesTheTabsAndActionsEvenIfTheMembersComeLate) {
  const std::pair<int, std::string> cases[] = {
      {0, "membersListTab membersRequestTab deleteClub editClub "},
      {1, "membersListTab membersRequestTab editClub leaveClub "},
      {2, "membersListTab leaveClub "},
      {3, "searchBtn "},
  };
  SignIn();
  for (const auto& [state, expected] : cases) {
    // Forgets the club of the previous case, so that each rank starts from a fresh answer.
    Clubs().CleanClubData();
    ScriptMyClub(state);
    // Has to come after ScriptMyClub, which scripts a member list itself. The panel thus opens
    // without its members, and ScriptMembers answers the waiting call once it is up.
    server.On("groups.members").Hold();
    Taps({"clubBtn"});
    ScriptMembers(state);
    Pass(200ms);
    EXPECT_EQ(Tappable({"membersListTab", "membersRequestTab", "deleteClub", "editClub", "leaveClub", "searchBtn"}),
              expected);
    // A pending request, state 3, does not count as membership.
    EXPECT_EQ(Clubs().memberOfGroup, state != 3);
    Taps({"closeClubBtn"});
  }
}

TEST_F(ClubPanel, ADemotedCoLeaderLosesTheRequestsPage) {
  ScriptMyClub(1);
  SignIn();
  Taps({"clubBtn", "membersRequestTab"});
  ASSERT_TRUE(player.CanTap("AcceptRequest"));

  // Only the server's answer changes here; the 702 notice is what makes the client ask for the
  // members again. The requests page is open at that moment and must go away with its tab.
  ScriptMembers(2);
  server.PushNotification(702, "{}");
  Pass(1s);
  EXPECT_EQ(Tappable({"AcceptRequest", "membersRequestTab", "editClub", "leaveClub"}), "leaveClub ");
}

TEST_F(ClubPanel, ALeaderIsToldWhoADemotionLeftOutOfTheClub) {
  ScriptMyClub(0);
  ScriptMembers(0, Person("Ravi", 1));
  // A demotion is a removal followed by a new entry. Here the first half works and the second
  // keeps failing, which leaves Ravi outside.
  server.On("groups.kick").Reply();
  server.On("groups.add").Fail("group is full");
  SignIn();
  Taps({"clubBtn", "membersListTab"});
  // Clearing the records lets the count below cover only the refresh after the demotion. Zoya
  // replaces Ravi in the new answer to show that the rows come from it and not from the old list.
  server.ClearRecords();
  ScriptMembers(0, Person("Zoya", 2));
  Taps({"demoteBtn"});
  // Long enough for the repeated tries to run out before the popup is looked for.
  Pass(5s);

  EXPECT_TRUE(player.Shows("Demotion Failed"));
  EXPECT_TRUE(player.Shows("Ravi was removed from the club to be demoted, but could not be added back."));
  EXPECT_EQ(server.Requests("groups.members").size(), 1);
  std::vector<std::string> rows;
  for (const MemberDetailsView& row : Screens().clubView.membersListView.members) rows.push_back(row.memberName.Text());
  EXPECT_THAT(rows, ElementsAre("me", "Zoya"));
  Taps({"okBtn"});
  EXPECT_FALSE(player.Shows("Demotion Failed"));
}

TEST_F(ClubPanel, MembersAreOrderedAndOfferOnlyWhatTheOwnRankAllows) {
  // Promote, Demote and Kick: the letter if enabled, "-" if disabled, nothing if hidden.
  const std::pair<int, std::string> cases[] = {
      {0, "Lead: me: Co:-DK amar:P-K Zoya:P-K "},
      {1, "Lead: Co:--- me: amar:P-K Zoya:P-K "},
      {2, "Lead:--- Co:--- amar:--- me: Zoya:--- "},
  };
  ScriptMyClub(2);
  SignIn();
  Taps({"clubBtn"});
  // The own rank changes only through the "me" entry of each new member list; the club record
  // keeps saying 2.
  for (const auto& [state, expected] : cases) {
    // Sent out of order on purpose. Rows go by rank, then by name regardless of case, so "amar"
    // precedes "Zoya" and a leading "me" follows "Lead". States 3 and 7 are no members and get no
    // row.
    ScriptMembers(state, fmt::format("{},{},{},{},{},{}", Person("Zoya", 2), Person("asker", 3), Person("amar", 2),
                                     Person("Co", 1), Person("Lead", 0), Person("odd", 7)));
    Taps({"membersListTab"});
    std::string shown;
    for (const MemberDetailsView& row : Screens().clubView.membersListView.members) {
      const auto mark = [](const Button& button, const char* letter) {
        return !button.IsVisible() ? "" : button.IsInteractable() ? letter : "-";
      };
      shown += fmt::format("{}:{}{}{} ", row.memberName.Text(), mark(row.promoteBtn, "P"), mark(row.demoteBtn, "D"),
                           mark(row.kickBtn, "K"));
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(ClubPanel, TheListSurvivesOddClubsAndKnowsWhichAreFull) {
  // Unreadable metadata and the unlisted country 20 both give "-" without losing the row. With 4
  // of 5 places taken a club can be joined, with 5 of 5 it is full.
  ScriptSearch(Group("broken", "not json") + "," +
               Group("far", R"({"country":20})", R"("edge_count":4,"max_count":5)") + "," +
               Group("full", R"({"country":19})", R"("edge_count":5,"max_count":5)"));
  SignIn();
  Taps({"clubBtn"});
  player.Type("lo");
  Taps({"searchBtn"});
  // The typed text is sent in capitals with "%" at its end, which makes it a search by prefix.
  EXPECT_EQ(server.Requests("groups.list").back(), R"({"name":"LO%","limit":50})");

  std::vector<std::string> rows;
  for (const ClubDetailView& row : Screens().clubView.clubListView.clubsObjectList) {
    rows.push_back(fmt::format("{} {} {}", row.clubCountry.Text(), row.joinBtn.Text(), row.joinBtn.IsInteractable()));
  }
  EXPECT_THAT(rows, ElementsAre("- Join true", "- Join true", "New zealand Club Full false"));
}

TEST_F(ClubPanel, JoiningChecksTheEntryRuleAndAFailureTakesBackRequestSent) {
  SignIn();
  Taps({"clubBtn"});
  // The account has level 2 and 5 hands won, so each rule is missed by one. The later rule of 2
  // and 5 is met exactly, which shows that the limits are inclusive.
  for (const char* rule : {R"({"min_player_level":3})", R"({"min_hands_won":6})"}) {
    ScriptSearch(Group("g2", rule));
    Taps({"searchBtn", "joinBtn", "okBtn"});
  }
  EXPECT_THAT(server.Requests("groups.join"), IsEmpty());

  ScriptSearch(Group("g2", R"({"min_player_level":2,"min_hands_won":5})"));
  Taps({"searchBtn", "joinBtn"});
  EXPECT_TRUE(player.Shows("Request Sent"));
  // "Request Sent" was shown before any reply; this failure answers the waiting call, and the
  // button must become usable again.
  server.On("groups.join").Fail("group is full");
  Pass(2s);
  EXPECT_FALSE(player.Shows("Request Sent"));
  EXPECT_TRUE(player.CanTap("joinBtn"));
}

TEST_F(ClubPanel, ALeaderCannotJoinOrCreateAnotherClub) {
  ScriptMyClub(0);
  ScriptSearch(Group("g1") + "," + Group("g2"));
  SignIn();
  Taps({"clubBtn", "clubsListTab"});
  // Creating is blocked at the button, whereas Join can still be tapped and answers with a popup.
  EXPECT_FALSE(player.CanTap("createClubBtn"));
  Taps({"joinBtn"});
  EXPECT_TRUE(player.Shows("YOU ARE THE LEADER OF A CLUB"));
}

TEST_F(ClubPanel, CountriesAreNamedInThePlayersLanguage) {
  ScriptSearch(Group("g2", R"({"country":12})"));
  SignIn();
  Taps({"ShowSettingsPanel", "languageBtn", "hindiBtn"});
  // The change of language loads the Menu again, so the next taps must wait for the new scene.
  Arrive("Menu");
  Taps({"clubBtn"});
  EXPECT_TRUE(player.Shows("जापान"));

  Taps({"createClubTab"});
  EXPECT_TRUE(player.Shows("भारत"));
}

TEST_F(ClubPanel, TheFormRefusesBadInputAndSendsDefaultsForEmptyFields) {
  SignIn();
  Taps({"clubBtn", "createClubTab", "doneBtn"});
  EXPECT_TRUE(player.Shows("give your club a name"));
  Taps({"okBtn"});

  Retype("clubName", "Lotus");
  // Each number is one past a limit: 2147483647 for a signed 32-bit level, 9223372036854775807 for
  // a signed 64-bit count of hands. They must be refused, not wrapped or cut.
  for (const auto& [field, number] :
       {std::pair("minPlayerlevel", "2147483648"), {"minHandWon", "9223372036854775808"}}) {
    Retype(field, number);
    Taps({"doneBtn"});
    EXPECT_TRUE(player.Shows("too large")) << field;
    Taps({"okBtn"});
    // Emptied again so that the next refusal can come only from the next field.
    Retype(field, "");
  }

  Taps({"doneBtn"});
  EXPECT_TRUE(player.Shows("Create this club for 25,000 ?"));
  Taps({"yesBtn"});
  // Empty fields still go out with values: level 1, no hands, country 0 and the first crest. The
  // name is sent in capitals.
  EXPECT_THAT(server.Rpcs("create_group"),
              ElementsAre(R"({"id":"","name":"LOTUS","description":"","lang_tag":"en","open":true,"edge_count":0,)"
                          R"("avatar_url":"club_avatar_0","max_count":5,"metadata":{"min_player_level":1,)"
                          R"("min_hands_won":0,"country":0,"bc_won":0}})"));
}

// The name is typed once, before the loop, so each later case also proves that the form survived
// the failure before it. The reply with "c_chips":1 must not touch the balance, the name clash is
// recognised by its message, and a reply that is not JSON counts as a failure.
TEST_F(ClubPanel, AFailedCreationSaysWhyAndLeavesTheFormAndTheBalance) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"error_code":2,"c_chips":1})", "enough chips"},
      {R"({"error_code":9,"message":"Error: Group Name In Use."})", "already has this name"},
      {R"({"error_code":9,"message":"oops"})", "could not save"},
      {"not json", "could not save"},
  };
  SignIn();
  Taps({"clubBtn", "createClubTab"});
  player.Type("Lotus");
  for (const auto& [reply, text] : cases) {
    server.OnRpc("create_group").Reply(reply);
    Taps({"Create for 25,000", "yesBtn"});
    EXPECT_TRUE(player.Shows(text)) << reply;
    Taps({"okBtn"});
  }
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 100000);
}

TEST_F(ClubPanel, AnEditSendsTheClubBackAsItWasWithItsId) {
  ScriptMyClub(1, Group("g1", R"({"min_player_level":4,"min_hands_won":9,"country":12,"bc_won":7})",
                        R"("description":"Tea","avatar_url":"club_avatar_3","max_count":25)"));
  SignIn();
  // The crest of an edit that is given up does not count.
  Taps({"clubBtn", "editClub", "AccessClubAvatarPopupPanel", "imageSelectButton#1", "createClubTab"});
  Taps({"editClub", "doneBtn", "yesBtn"});
  // Editing uses the same call as creating; the filled "id" is what sets the two apart.
  EXPECT_THAT(server.Rpcs("create_group"),
              ElementsAre(R"({"id":"g1","name":"LOTUS","description":"Tea","lang_tag":"en","open":false,)"
                          R"("edge_count":0,"avatar_url":"club_avatar_3","max_count":25,"metadata":)"
                          R"({"min_player_level":4,"min_hands_won":9,"country":12,"bc_won":0}})"));
}

TEST_F(ClubPanel, OnlyFriendsOutsideTheClubCanBeInvited) {
  ScriptMyClub(2);
  const std::string online = R"({"user":{"id":"zoya","username":"z","display_name":"zoya","online":true}})";
  // Ravi and asker drop out because the member list names them, asker even though that request is
  // still open. "pending" has friend state 2 instead of 0. Of the rest, zoya is online and comes
  // first, then amar and uma by name.
  server.On("friends.list")
      .Reply(fmt::format(R"({{"friends":[{},{},{},{},{},{}]}})", Person("uma", 0), Person("ravi", 0),
                         Person("asker", 0), Person("pending", 2), online, Person("amar", 0)));
  SignIn();
  Taps({"clubBtn", "inviteFriends"});
  EXPECT_THAT(NamesIn(Screens().clubView.inviteFriendsView.friends), ElementsAre("zoya", "amar", "uma"));
  Taps({"OnSendInviteClick"});
  EXPECT_THAT(Notices(), IsEmpty());

  // The suffix counts from zero, so "#1" unticks amar, and with one row off "select all" may not
  // stay on.
  Taps({"inviteFriends", "selectAll", "toggleButton#1"});
  EXPECT_FALSE(Screens().clubView.inviteFriendsView.friends.selectAll.IsOn());
  Taps({"OnSendInviteClick"});
  EXPECT_THAT(Notices(), ElementsAre(R"({"user_ids":["zoya","uma"],"content":"{\"msg\":\"Asha wants you to join )"
                                     R"(LOTUS\",\"cId\":\"g1\",\"sName\":\"Asha\"}","subject":"Club Invitation",)"
                                     R"("code":700,"persistent":true})"));
}

TEST_F(ClubPanel, GoingBackInTheComposerKeepsTheWordsButNotTheTicks) {
  ScriptMyClub(1);
  SignIn();
  Taps({"inboxBtn", "composeButton"});
  Retype("composeSubject", "Tonight");
  Retype("composeMessage", "Nine");
  Taps({"selectMembersBtn", "toggleButton"});
  // Neither the player nor asker, who is not yet a member, is offered as a receiver.
  EXPECT_THAT(NamesIn(Screens().sendMailView.members), ElementsAre("ravi"));

  Taps({"sendMailBtn", "noBtn", "selectMembersBtn"});
  // Returning to the list has cleared the tick, and without a receiver nothing can be sent.
  // Subject and message are not typed again, yet the final notice carries both.
  EXPECT_FALSE(player.CanTap("sendMailBtn"));
  Taps({"toggleButton", "sendMailBtn", "yesBtn"});
  EXPECT_THAT(Notices(), ElementsAre(R"({"user_ids":["ravi"],"content":"{\"msg\":\"Nine\",\"sName\":\"Asha\"}",)"
                                     R"("subject":"Tonight","code":704,"persistent":true})"));
}

}  // namespace
}  // namespace velmora
