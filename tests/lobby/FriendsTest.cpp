/*
 * Checks the friends panel in the Menu and at a table, along with invitations to join a game. A
 * test scripts the friend list, opens the panel or enters a table, taps, and compares the rows and
 * the requests sent. Scripting a list changes nothing on screen until the client fetches it, on
 * opening the panel or after a notification. The parameterised suite at the end covers when
 * accepting an invitation makes the player leave the current table.
 */
#include <fmt/ranges.h>

#include "app/scenes/MenuScene.h"
#include "support/ScriptedTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr bool kOnline = true;
constexpr bool kOffline = false;

// An empty match id means that the friend is at no table.
std::string At(const std::string& matchId) { return R"({"c_chips":1200,"l_m_id":")" + matchId + R"("})"; }

/// The name is the id and the user name too.
std::string Entry(const std::string& name, int state, bool online, const std::string& metadata = At("")) {
  return fmt::format(
      R"({{"user":{{"id":"{0}","username":"{0}","display_name":"{0}","online":{1},"metadata":{2}}},"state":{3}}})",
      name, online, QuoteJson(metadata), state);
}

// One string per row, such as "1|a|1,200|Join", lets a single comparison check order, numbering
// and contents.
std::vector<std::string> Lines(const Rows<FriendsDetailsView>& rows) {
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    lines.push_back(fmt::format("{}|{}|{}|{}", row.serialNo.Text(), row.friendName.Text(), row.coinsText.Text(),
                                row.inviteButton.Text()));
  }
  return lines;
}

class Friends : public ScriptedTable {
 protected:
  void List(const std::vector<std::string>& entries) {
    server.On("friends.list").Reply(fmt::format(R"({{"friends":[{}]}})", fmt::join(entries, ",")));
  }
  void OpenInMenu(const std::vector<std::string>& entries) {
    List(entries);
    SignIn();
    player.Tap("friendsBtn");
    Pass(500ms);
  }
  void Invitation(const std::string& sender, const std::string& matchId) {
    server.PushNotification(601, fmt::format(R"({{"sender_name":"{}","match_id":"{}"}})", sender, matchId));
    Pass(40ms);
  }
  // Match ids in the order in which the joins were sent, whether or not the server has answered
  // them.
  std::vector<std::string> Joined() const {
    std::vector<std::string> ids;
    for (const auto& request : server.Requests("match.join")) ids.push_back(Json::Parse(request)["match_id"].AsText());
    return ids;
  }

  static MenuScene& Menu() { return ActiveScene<MenuScene>(); }
  static FriendsListView& MenuList() { return Menu().menuFriends.friendsListView; }
};

TEST_F(Friends, TheMenuListsThoseOnlineAndAtATableFirstAndNobodyWhoIsNoFriend) {
  OpenInMenu({Entry("D", 0, kOffline, At("t3")), Entry("C", 0, kOnline, At("t2")), Entry("B", 0, kOnline),
              Entry("a", 0, kOnline, At("t1")), Entry("Broken", 0, kOnline, "{no json"), Entry("Asked", 1, kOnline),
              Entry("Asking", 2, kOnline), Entry("Blocked", 3, kOnline), Entry("PLAYER", 0, kOnline),
              Entry("", 0, kOnline)});
  // Those at a table come first, then the others online, then those offline, by name regardless of
  // case. D is offline and so comes last in spite of its table t3. Unreadable metadata costs
  // Broken the coins but not the row.
  EXPECT_THAT(Lines(MenuList().friendRows), ElementsAre("1|a|1,200|Join", "2|C|1,200|Join", "3|B|1,200|Online",
                                                        "4|Broken||Online", "5|D|1,200|Offline"));
  // The index counts from zero, so this is the second Join button, that of C at table t2.
  player.Tap("Join#1");
  Pass(500ms);
  EXPECT_THAT(Joined(), ElementsAre("t2"));
  EXPECT_FALSE(CustomGameManager::Instance().friendListOpen || MenuList().friendViewPanel.IsVisible());
}

TEST_F(Friends, AnAnsweredRequestGoesAtOnceAndTakesTheBadgeWithIt) {
  OpenInMenu({Entry("Mira", 2, kOffline), Entry("Ravi", 2, kOffline)});
  EXPECT_TRUE(Menu().menuView.friendReqNotificationIcon.IsVisible());
  player.Expect("No friends to show");
  player.Tap("requestTab");
  // Takes the first row, Mira, which leaves Ravi as the one to accept.
  player.Tap("rejectRequestBtn");
  player.Tap("acceptRequestBtn");
  // No reply to friends.add has been scripted yet, so the rows must go without waiting for the
  // server.
  EXPECT_THAT(Lines(MenuList().requestRows), IsEmpty());
  EXPECT_THAT(server.Requests("friends.delete"), ElementsAre(R"({"ids":["Mira"]})"));
  EXPECT_THAT(server.Requests("friends.add"), ElementsAre(R"({"ids":["Ravi"]})"));

  // Scripted before the answer to friends.add, so that a fetch following that answer already finds
  // Ravi as a friend.
  List({Entry("Ravi", 0, kOffline)});
  server.On("friends.add").Reply();
  player.Expect("No requests");
  player.Key("back");
  EXPECT_FALSE(Menu().menuView.friendReqNotificationIcon.IsVisible());
}

TEST_F(Friends, AFailedFetchShowsItsReasonAndNoLaterListOpensThePanel) {
  server.On("friends.list").Fail("Too busy");
  SignIn();
  player.Tap("friendsBtn");
  player.Expect("Too busy");

  List({Entry("Ravi", 0, kOnline)});
  // Makes the client fetch the list again, as the one friend below shows, but the panel that
  // failed to open must stay closed.
  server.PushNotification(-2, "");
  Pass(2s);
  EXPECT_EQ(CustomGameManager::Instance().friendsList.friends.size(), 1u);
  EXPECT_FALSE(MenuList().friendViewPanel.IsVisible());
}

TEST_F(Friends, ATableInvitesThoseWhoAreElsewhereAndOnlyAFailedInvitationCanBeSentAgain) {
  // Here is at m1, the table being entered, and so gets no row.
  List({Entry("Here", 0, kOnline, At("m1")), Entry("Mira", 0, kOnline), Entry("Ravi", 0, kOnline)});
  Enter({.type = TableType::VARIATION, .mode = GameMode::JOKER, .players = {{"me", 2}}});
  player.Tap("INVITE");
  // The reply is scripted before each tap: Mira's succeeds after 3 s, Ravi's fails at once. Mira's
  // button no longer says Invite while her reply is under way, so the second tap finds Ravi's.
  server.OnRpc("invite_friend_to_game").After(3s).Reply();
  player.Tap("Invite");
  server.OnRpc("invite_friend_to_game").After(0s).Fail("Your friend is offline.");
  player.Tap("Invite");
  // Outlasts the 3 s of the first reply, so both buttons have reached their final text.
  Pass(4s);

  EXPECT_THAT(Lines(Scene().friendsController.friendsListView.friendRows),
              ElementsAre("1|Mira|1,200|Invited", "2|Ravi|1,200|Invite"));
  // The payload is compared as text, so spaces and the order of the fields count too.
  EXPECT_EQ(server.Rpcs("invite_friend_to_game").at(0),
            R"({"friends_id": "Mira","sender_id": "me","content": {"userId":"me","message":"","match_id":"m1",)"
            R"("sender_name":"Asha","sender_coins":100000,"avatar_url":"avatar_1","game_mode":"JOKER",)"
            R"("boot_amount":100},"subject": "Invitation to game!"})");
}

TEST_F(Friends, OnlyTheLatestInvitationCanBeAcceptedAndRejectingTellsNobody) {
  SignIn();
  Invitation("Kiran", "t0");
  player.Tap("RejectInvitation");
  Pass(1s);
  EXPECT_FALSE(player.Shows("Kiran"));

  Invitation("Mira", "t1");
  Invitation("Ravi", "t2");
  // The first has left the screen by now, and the second still waits for its turn.
  Pass(400ms);
  // Takes the place of t2, which was still waiting to be shown.
  Invitation("Zoya", "t3");
  Pass(1s);
  player.Tap("AcceptInvitation");
  // That t3 stands alone also proves that rejecting t0 sent no join.
  EXPECT_THAT(Joined(), ElementsAre("t3"));
}

TEST_F(Friends, AnInvitationAcceptedOverThePanelDoesNotBringItToTheTable) {
  OpenInMenu({Entry("Ravi", 0, kOnline)});
  server.AcceptJoins();
  Invitation("Ravi", "t1");
  player.Tap("AcceptInvitation");
  player.ExpectScene("Game");

  // Has the list fetched again at the table, where a panel still counted as open would show
  // itself.
  server.PushNotification(-2, "");
  Pass(1s);
  EXPECT_FALSE(Scene().friendsController.friendsListView.friendViewPanel.IsVisible());
}

// A case: the matches already joined, whether the current table is left, and which joins go out
// right after the tap.
struct Acceptance {
  const char* name;
  bool isVip;
  std::set<std::string> joined;
  bool leaves;
  std::vector<std::string> joinsAtOnce;
};

class AcceptingAtATable : public Friends, public testing::WithParamInterface<Acceptance> {};

TEST_P(AcceptingAtATable, KeepsTheTableOnlyForAVipWithRoomForASecond) {
  Enter({.players = {{"me", 2}}});
  auto& game = CustomGameManager::Instance();
  game.userModel->UpdateVIPStatus(GetParam().isVip);
  game.matchIdsList = GetParam().joined;

  Invitation("Ravi", "t2");
  player.Tap("AcceptInvitation");
  // Leaving is recognised by a single message with code 50.
  EXPECT_EQ(server.Sent(50).size(), GetParam().leaves ? 1u : 0u);
  EXPECT_EQ(Joined(), GetParam().joinsAtOnce);
}

// Whoever has to leave first sends no join yet. With t2 already among the joined matches, the
// player neither leaves nor joins again.
INSTANTIATE_TEST_SUITE_P(, AcceptingAtATable,
                         testing::Values(Acceptance{"Regular", false, {"m1"}, true, {}},
                                         Acceptance{"VipAtOneTable", true, {"m1"}, false, {"t2"}},
                                         Acceptance{"VipAtTwoTables", true, {"m1", "m2"}, true, {}},
                                         Acceptance{"AlreadyThere", true, {"m1", "t2"}, false, {}}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velmora
