/*
 * Drives friend requests, table invitations and the notification inbox through the house's
 * procedures, with two guests who are strangers at the start of each test. Replies and
 * notifications are compared as plain text, and FriendsOf turns a friend list into text too, so
 * that one comparison covers both sides of a friendship. Notified() hands over what came since it
 * was last called, so its calls have to follow the order of events.
 */
#include "../HouseTest.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Ids(const Visitor& other) { return Fill(R"({"ids":["$"]})", other.id); }

/// As "name state;" for each entry.
std::string FriendsOf(Visitor& visitor) {
  std::string text;
  const Json list = Json::Parse(visitor.Post("friends.list"));
  for (const Json& entry : list["friends"].Items()) {
    text += Fill("$ $;", entry["user"]["display_name"].AsText(), entry["state"].AsInteger());
  }
  return text;
}

class FriendsTest : public HouseTest {
 protected:
  // The content claims a false name and a single coin, which the invitation Bob receives must not
  // repeat. The senderId is separate from the caller, so that a test can send a mismatch.
  std::string Invite(Visitor& from, const std::string& toId, const std::string& senderId) {
    return from.Rpc("invite_friend_to_game",
                    Fill(R"({"friends_id": "$","sender_id": "$","content": {"userId":"x","match_id":"m1",)"
                         R"("sender_name":"The Bank","sender_coins":1,"game_mode":"AK47","boot_amount":100},)"
                         R"("subject": "Invitation to game!"})",
                         toId, senderId));
  }

  FakeMatch match{house.matches};
  Visitor& ann = Guest("Ann");
  Visitor& bob = Guest("Bob");
};

TEST_F(FriendsTest, ARequestIsSentAcceptedAndEnded) {
  // The second request gets the same reply but causes no second notification, as the list below
  // shows.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ann.Post("friends.add", Ids(bob)), "{}");
  EXPECT_EQ(FriendsOf(ann) + FriendsOf(bob), "Bob 1;Ann 2;");
  EXPECT_THAT(bob.Notified(),
              ElementsAre(R"(800 Friend Request {"msg":"Ann wants to be your friend","sName":"Ann"})", "-2  {}"));

  bob.Post("friends.add", Ids(ann));
  EXPECT_EQ(FriendsOf(ann) + FriendsOf(bob), "Bob 0;Ann 0;");
  EXPECT_THAT(
      ann.Notified(),
      ElementsAre(R"(801 Friend Request Accepted {"msg":"Bob accepted your friend request","sName":"Bob"})", "-3  {}"));

  ann.Post("friends.delete", Ids(bob));
  EXPECT_EQ(FriendsOf(ann) + FriendsOf(bob), "");
  EXPECT_THAT(bob.Notified(), ElementsAre("-2  {}"));
}

TEST_F(FriendsTest, OneBadIdRefusesTheWholeRequest) {
  // Bob's id is valid and comes first, yet he must hear nothing and Ann's list must stay empty.
  EXPECT_EQ(ann.Post("friends.add", Fill(R"({"ids":["$","nobody"]})", bob.id)), "404 User not found.");
  EXPECT_EQ(ann.Post("friends.add", Ids(ann)), "400 You cannot add yourself as a friend.");
  EXPECT_EQ(FriendsOf(ann), "");
  EXPECT_THAT(bob.Notified(), IsEmpty());
}

TEST_F(FriendsTest, AnInvitationGoesFromATableToAFriendUnderTheSendersOwnName) {
  ann.Post("friends.add", Ids(bob));
  // A request that is still pending does not make a friend.
  EXPECT_EQ(Invite(ann, bob.id, ann.id), "403 You can only invite your friends.");
  bob.Post("friends.add", Ids(ann));
  EXPECT_EQ(Invite(ann, bob.id, ann.id), "403 You are not at that table.");
  ann.Ask(R"("op":"match.join","match_id":"m1")");
  EXPECT_EQ(Invite(ann, bob.id, bob.id), "403 You can only invite your friends.");
  // Drops Bob's earlier notifications, so that the next check sees the invitation alone.
  bob.Notified();

  EXPECT_EQ(Invite(ann, bob.id, ann.id), "{}");
  EXPECT_THAT(
      bob.Notified(),
      ElementsAre(Fill(R"(601 Invitation to game! {"userId":"$","message":"","match_id":"m1","sender_name":"Ann",)"
                       R"("sender_coins":100000,"avatar_url":"avatar_3","game_mode":"AK47","boot_amount":100})",
                       ann.id)));
  bob.socket.reset();
  EXPECT_EQ(Invite(ann, bob.id, ann.id), "400 Your friend is offline.");
}

TEST_F(FriendsTest, AHousePlayerAcceptsAndCanBeInvited) {
  const Account priya = house.houseAccounts.All()[1];
  ann.Post("friends.add", Fill(R"({"ids":["$","$"]})", priya.id, bob.id));
  // Gives the house player time to accept; Bob is a person and stays at state 1.
  Wait(3s);
  EXPECT_EQ(FriendsOf(ann), "Bob 1;Priya 0;");
  ann.Ask(R"("op":"match.join","match_id":"m1")");
  EXPECT_EQ(Invite(ann, priya.id, ann.id), "{}");
  EXPECT_THAT(match.heard, ElementsAre("invited Priya"));
}

TEST_F(FriendsTest, TheInboxKeepsTheNewestForItsOwnerAlone) {
  const auto inbox = [](Visitor& visitor, int limit) {
    return Json::Parse(visitor.Post("notifications.list", Fill(R"({"limit":$})", limit)))["notifications"].Items();
  };
  bob.socket.reset();
  for (int i = 1; i <= 102; ++i) house.notifications.Send(bob.id, {704, std::to_string(i), "{}", true});
  // Without the last flag set to true a notification is not stored, or this one would be the
  // newest entry below.
  house.notifications.Send(bob.id, {1000, "not for the inbox"});
  house.notifications.Send(ann.id, {704, "hers", "{}", true});
  ASSERT_EQ(inbox(bob, 200).size(), 100u);
  const std::string id = inbox(bob, 1)[0]["id"].AsText();
  // The limit picks the newest entries but lists them oldest first: with limit 2 they are 101 and
  // 102.
  EXPECT_EQ(inbox(bob, 2)[1].Dump(),
            Fill(R"({"id":"$","code":704,"subject":"102","content":"{}","create_time":"2030-01-01T12:00:00Z"})", id));

  const std::string deleteOne = Fill(R"({"not_ids":["$"],"del_all":false})", id);
  // The id belongs to Bob's entry, so Ann's call must leave his count at 100.
  ann.Rpc("delete_notifications_for_user", deleteOne);
  EXPECT_EQ(inbox(bob, 100).size(), 100u);
  bob.Rpc("delete_notifications_for_user", deleteOne);
  EXPECT_EQ(inbox(bob, 100).size(), 99u);
  bob.Rpc("delete_notifications_for_user", R"({"not_ids":[],"del_all":true})");
  EXPECT_THAT(inbox(bob, 100), IsEmpty());
  EXPECT_EQ(inbox(ann, 100).size(), 1u);
}

}  // namespace
}  // namespace velmora::house
