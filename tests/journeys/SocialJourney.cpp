/*
 * Plays out friendships and invitations between two people at one house. Asha acts through the
 * screen and Ravi through calls on the client and the socket, so a step on one side can be checked
 * on the other. The constructor signs Asha in, and the tests about invitations and joining begin
 * with Befriend. Those that lead to Ravi's table end in ArriveAt, which compares the match ids
 * because the scene alone would not tell two tables apart.
 */
#include "app/scenes/MenuScene.h"
#include "core/state/CustomGameManager.h"
#include "support/OtherPlayer.h"
#include "support/TableJourney.h"

namespace velmora {
namespace {

using testing::IsEmpty;

/// Asha plays the application; Ravi is another person at the same house.
class SocialJourney : public TableJourney {
 protected:
  // Members are initialised before this body runs, so Ravi is already at the house when Asha signs
  // in.
  SocialJourney() {
    // House players would send friend requests of their own.
    house.company.reset();
    StartAsGuest("Asha");
  }

  void RaviAsks() { ravi.Await(ravi.client.AddFriends(ravi.session, {MyUserId()})); }
  std::vector<link::Friend> RavisFriends() { return ravi.Await(ravi.client.ListFriends(ravi.session)).friends; }
  // Ravi asks and Asha accepts. The empty list shows that the request has been dealt with, and the
  // back key leaves the menu ready for the next tap.
  void Befriend() {
    RaviAsks();
    player.Tap("friendsBtn");
    player.Tap("requestTab");
    player.Tap("acceptRequestBtn");
    player.Expect("No requests");
    player.Key("back");
  }
  // Opens a new poker table for Ravi and returns its match id once the invitation is on Asha's
  // screen. Doubled braces print as single ones, and the content goes in without quotes because it
  // is a JSON object itself.
  std::string RaviInvites() {
    const InviteFriendToGameNotification invitation{
        .match_id = ravi.OpenTable(TableType::POKER), .game_mode = "POKER", .boot_amount = 100};
    ravi.Rpc("invite_friend_to_game", fmt::format(R"({{"friends_id":"{}","sender_id":"{}","content":{}}})", MyUserId(),
                                                  ravi.Id(), ToJson(invitation)));
    player.Expect("invites you to a table");
    return invitation.match_id;
  }
  void ArriveAt(const std::string& matchId) {
    player.ExpectScene("Game");
    // Asha may have come from another table, where the Game scene is already active. Only the
    // match id tells that Ravi's table has replaced it.
    player.WaitUntil("Ravi's table", [&] { return Table().gameController.gameModel.match_id == matchId; });
    Arrive("Game");
    // Exactly one match may be left, so a table that Asha was at before must have been given up.
    EXPECT_THAT(CustomGameManager::Instance().matchIdsList, testing::ElementsAre(matchId));
  }

  OtherPlayer ravi{time, house, "Ravi"};
};

TEST_F(SocialJourney, EveryBoardHasRowsAndLeadsToItsPlayers) {
  const LeaderboardView& board = ActiveScene<MenuScene>().leaderboardView;
  // The first tap opens the board and the others change its filter, so they work only in this
  // order.
  for (const char* tap :
       {"leaderboardBtn", "friendFilterButton", "clubBattleFilterButton", "playerBattleFilterButton"}) {
    player.Tap(tap);
    player.WaitUntil(tap, [&] { return !board.recordRowList.IsEmpty(); });
    EXPECT_NE(board.recordRowList[0].player_name.Text(), "");
  }
  player.Tap("OnRowClick");
  player.Tap("addFriendBtn");
  player.WaitUntil("the request", [] { return CustomGameManager::Instance().friendsList.friends.size() == 1; });
}

TEST_F(SocialJourney, BefriendsAndThenRemoves) {
  Befriend();
  EXPECT_EQ(RavisFriends().at(0).state, 0);
  EXPECT_EQ(ravi.Notified(801).size(), 1u);

  player.Tap("friendsBtn");
  player.Expect("Online");
  player.Tap("Ravi");
  // For someone who is already a friend, the same button offers to remove them.
  player.Tap("addFriendBtn");
  player.Expect("Do You want to remove Ravi?");
  player.Tap("OnNoClick");
  // Asked of Ravi's list, so it shows that the house kept the friendship and not just that the
  // screen did.
  EXPECT_EQ(RavisFriends().size(), 1u);

  player.Tap("addFriendBtn");
  player.Tap("OnYesClick");
  player.Expect("No friends to show");
  EXPECT_THAT(RavisFriends(), IsEmpty());
}

TEST_F(SocialJourney, InvitesAFriendFromAnEmptySeat) {
  Befriend();
  JoinTable(TableType::POKER);
  SitDown();
  // The two taps differ only in case: INVITE is on the empty seat, Invite in the list that it
  // opens.
  player.Tap("INVITE");
  player.Tap("Invite");
  player.WaitUntil("the invitation", [&] { return !ravi.Notified(601).empty(); });
  player.Expect("Invited");

  const auto invitation = FromJson<InviteFriendToGameNotification>(ravi.Notified(601).at(0));
  EXPECT_EQ(invitation.game_mode, "POKER");
  // Ravi joins with the id from the invitation and must land at Asha's own table, which shows that
  // the invitation can be used.
  EXPECT_EQ(ravi.Await(ravi.socket.JoinMatch(invitation.match_id)).match_id, Table().gameController.gameModel.match_id);
}

TEST_F(SocialJourney, AcceptsAnInvitationInTheMenu) {
  Befriend();
  const std::string table = RaviInvites();
  player.Tap("AcceptInvitation");
  ArriveAt(table);
}

TEST_F(SocialJourney, LeavesATableForAnInvitation) {
  Befriend();
  JoinTable(TableType::NORMAL);
  // Asha takes a seat first, so accepting has to give up a seat as well as a table.
  SitDown();
  const std::string table = RaviInvites();
  player.Tap("AcceptInvitation");
  ArriveAt(table);
}

TEST_F(SocialJourney, FollowsAFriendToATable) {
  Befriend();
  const std::string table = ravi.OpenTable(TableType::NORMAL);
  player.Tap("friendsBtn");
  player.Tap("Join");
  ArriveAt(table);
}

TEST_F(SocialJourney, ReadsAndEmptiesTheInbox) {
  RaviAsks();
  // A second request is needed to show that deleting one message leaves the other alone.
  OtherPlayer mira(time, house, "Mira");
  mira.Await(mira.client.AddFriends(mira.session, {MyUserId()}));

  player.Tap("inboxBtn");
  player.Tap("Friend Request");
  player.Expect("Mira wants to be your friend");
  player.Tap("OnCloseClick");
  player.Tap("OnDeleteClick");
  // Both halves matter: an inbox that had lost everything would also no longer show Mira.
  player.WaitUntil("Ravi's alone", [&] { return player.Shows("Ravi") && !player.Shows("Mira"); });

  player.Tap("OpenConfimationPanel");
  player.Tap("DeleteAllClick");
  player.Expect("Your inbox is empty");
}

}  // namespace
}  // namespace velmora
