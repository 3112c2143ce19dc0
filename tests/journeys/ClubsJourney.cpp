/*
 * Acts out club life between the player at the screen and two others who reach the house through
 * their own clients. What the player does is checked by the notices that the others receive and by
 * the house's records; what the others do is checked by what appears on the screen. Membership
 * changes and the notices about them are separate calls for the other players, so tests that need
 * both make them in that order.
 */
#include "clubs/service/ClubManager.h"
#include "common/ClubChatMessage.h"
#include "common/NumberConvertor.h"
#include "common/lobby/GeneralNotificationPayload.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "house/Prices.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"

namespace velmora {
namespace {

using enum ClubState;
using testing::ElementsAre;
using testing::HasSubstr;

/// Asha is at the screen. Ravi and Meera play the other side, and the house's own players keep out of it.
class ClubsJourney : public Journey {
 protected:
  void SetUp() override {
    house.company.reset();
    StartAsGuest();
  }

  // Creates a club with `leader` as its owner and returns the id that the other helpers need.
  static std::string Found(OtherPlayer& leader, const std::string& name, bool open) {
    const ClubInfoModel club{.name = name, .open = open, .avatar_url = "club_avatar_2", .max_count = 10};
    return FromJson<CreateClubResponse>(leader.Rpc("create_group", ToJson(club))).club.id;
  }
  // In an open club this makes `who` a member at once; in a closed one it leaves a request for the
  // leader to answer.
  static void Join(OtherPlayer& who, const std::string& clubId) {
    who.Await(who.client.JoinGroup(who.session, clubId));
  }
  static void Say(OtherPlayer& who, const std::string& clubId, const std::string& text,
                  ChatType type = ChatType::TEXT) {
    who.Await(who.socket.WriteChannelMessage(clubId, ToJson(ClubChatMessage{type, text, "-", who.Id()})));
  }
  // Sends the notice and nothing more. A test that wants a real promotion or kick has to make that
  // change in the club first.
  void Notify(OtherPlayer& sender, int code, const std::string& subject) {
    const std::string content = ToJson(GeneralNotificationPayload{subject, "-"});
    sender.Rpc("send_notifications_to_users", ToJson(NotificationToClient{{MyUserId()}, content, subject, code, true}));
  }
  void Befriend(OtherPlayer& other) {
    other.Await(other.client.AddFriends(other.session, {MyUserId()}));
    // The friendship is made on the house's side above, and the running client's session is told
    // separately.
    HalvexSessionManager::Instance().AddFriend(other.Id());
    Pass(1s);
  }

  // Grants VIP on both sides without a purchase, so the wallet pays for the club alone. `type` is
  // the caption to tap, Open or Closed. The delete button shows that the club exists and that the
  // player leads it.
  void CreateMyClub(const std::string& name, const std::string& type) {
    house.accounts.SetVip(MyUserId(), true);
    CustomGameManager::Instance().userModel->UpdateVIPStatus(true);
    Taps({"clubBtn", "createClubTab"});
    player.Type(name);
    Taps({type, "doneBtn", "yesBtn"});
    AwaitControl("deleteClub");
  }
  void Search(const std::string& name) {
    Taps({"clubsListTab", "searchInput"});
    // Text from an earlier search may still be in the field, and typing would add to it.
    player.Key("clear");
    player.Type(name);
    player.Tap("searchBtn");
    Pass(1s);
  }
  void JoinOpenClub(const std::string& name) {
    player.Tap("clubBtn");
    Search(name);
    player.Tap("joinBtn");
    AwaitControl("leaveClub");
  }

  void Taps(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) player.Tap(target);
  }
  void AwaitControl(const std::string& target) {
    player.WaitUntil(target, [&] { return player.CanTap(target); });
  }
  void ExpectNotice(const OtherPlayer& receiver, int code, const std::string& text) {
    player.WaitUntil(text, [&] { return !receiver.Notified(code).empty(); });
    // The list must hold exactly one notice, so a second one with the same code fails the test
    // too.
    EXPECT_THAT(receiver.Notified(code), ElementsAre(HasSubstr(text)));
  }
  // Compares the amount on the screen and the one in the ledger with the same figure, so neither
  // can be wrong unnoticed.
  void ExpectBalance(int64_t chips) {
    player.Expect(NumberConvertor::NumberToCoinsFormat(chips));
    EXPECT_EQ(house.ledger.Wallet(MyUserId()), chips);
  }
  ClubState StateOf(const std::string& userId) { return house.clubs.PlaceOf(userId).state; }
  // The id is also set while a request is still waiting, so it does not prove membership;
  // `StateOf` does.
  std::string MyClubId() { return house.clubs.PlaceOf(MyUserId()).clubId; }

  // Members are constructed before `SetUp` runs, so both other players exist before the guest
  // starts.
  OtherPlayer ravi{time, house, "Ravi"};
  OtherPlayer meera{time, house, "Meera"};
};

TEST_F(ClubsJourney, ANewcomerBuysVipThenCreatesEditsAndDeletesAClub) {
  const int64_t before = house.ledger.Wallet(MyUserId());
  Taps({"clubBtn", "createClubBtn", "buyVipBtn", "ClosePurchasedVipPanel", "clubName"});
  // Differs from an existing club's name only in its capitals and is refused all the same.
  player.Type("royal trail");
  Taps({"doneBtn", "yesBtn"});
  player.Expect("already has this name");
  Taps({"okBtn", "clubName"});
  player.Key("clear");
  player.Type("Lotus Court");
  player.Key("tab");
  player.Type("Tea and trails");
  Taps({"AccessClubAvatarPopupPanel", "imageSelectButton#4", "clubCountry", "Japan", "membersLimit#2", "doneBtn",
        "yesBtn"});
  AwaitControl("deleteClub");
  for (const char* text : {"LOTUS COURT", "Tea and trails", "Japan", "1/25"}) EXPECT_TRUE(player.Shows(text)) << text;
  EXPECT_EQ(house.clubs.Get(MyClubId()).avatar_url, "club_avatar_4");
  // One club was paid for, so the attempt with the taken name cost nothing. The same sum after the
  // edit below shows that editing is free.
  ExpectBalance(before - house::kVipCost - house::kClubCost);
  // An open club has no requests to answer. The tab appears once the club has been closed.
  EXPECT_FALSE(player.CanTap("membersRequestTab"));

  Join(ravi, MyClubId());
  Taps({"editClub", "Closed", "doneBtn", "yesBtn"});
  AwaitControl("membersRequestTab");
  for (const char* text : {"Closed", "Japan", "2/25"}) EXPECT_TRUE(player.Shows(text)) << text;
  ExpectBalance(before - house::kVipCost - house::kClubCost);

  Taps({"deleteClub", "yesBtn"});
  // The name was typed as Lotus Court; notices and screens show it in capitals.
  ExpectNotice(ravi, 705, "Club Leader Asha has deleted the club LOTUS COURT");
  player.Expect("ROYAL TRAIL");
  EXPECT_FALSE(player.CanTap("membersListTab"));
  EXPECT_EQ(StateOf(ravi.Id()), NOT_A_MEMBER);
}

TEST_F(ClubsJourney, ALeaderApprovesRejectsPromotesDemotesAndKicks) {
  CreateMyClub("Lotus", "Closed");
  Join(ravi, MyClubId());
  Join(meera, MyClubId());

  // Row 0 is Meera's, although she asked after Ravi. Her name has to go from the list before the
  // next tap, so that the one request left is his.
  Taps({"membersRequestTab", "RejectRequest#0"});
  ExpectNotice(meera, 711, "Your request to join LOTUS has been rejected");
  player.WaitUntil("one request left", [&] { return !player.Shows("Meera"); });
  player.Tap("AcceptRequest");
  ExpectNotice(ravi, 710, "Your request to join LOTUS has been approved");
  player.Expect("Nobody is waiting");
  player.Tap("createClubTab");
  // The club was created without choosing a limit, which gives it five places; the leader and Ravi
  // fill two.
  player.Expect("2/5");

  Taps({"membersListTab", "promoteBtn"});
  ExpectNotice(ravi, 701, "You have been promoted to Co-Leader");
  EXPECT_EQ(StateOf(ravi.Id()), ADMIN);
  player.Tap("demoteBtn");
  ExpectNotice(ravi, 702, "You have been demoted to Member");
  EXPECT_EQ(StateOf(ravi.Id()), MEMBER);
  player.Tap("kickBtn");
  ExpectNotice(ravi, 703, "You have been kicked from the LOTUS");
  player.WaitUntil("Ravi to be gone", [&] { return !player.Shows("Ravi"); });
}

TEST_F(ClubsJourney, ALeaderInvitesAFriendAndSendsANotice) {
  Befriend(ravi);
  CreateMyClub("Lotus", "Open");
  Taps({"inviteFriends", "toggleButton", "OnSendInviteClick"});
  ExpectNotice(ravi, 700, "Asha wants you to join LOTUS");

  Join(ravi, MyClubId());
  Join(meera, MyClubId());
  Taps({"membersListTab", "closeClubBtn", "inboxBtn", "composeButton"});
  player.Type("Tonight");
  // With a title but no message, the player cannot go on to choose the receivers.
  EXPECT_FALSE(player.CanTap("selectMembersBtn"));
  player.Key("tab");
  player.Type("Battle at nine");
  // Selecting everyone and then tapping Meera takes her out again, so the notice goes to Ravi
  // alone.
  Taps({"selectMembersBtn", "selectAll", "Meera", "sendMailBtn", "yesBtn"});
  ExpectNotice(ravi, 704, R"({"msg":"Battle at nine","sName":"Asha"})");
  EXPECT_THAT(meera.Notified(704), ElementsAre());
}

TEST_F(ClubsJourney, AGuestIsInvitedPromotedAndKicked) {
  const std::string clubId = Found(ravi, "TIGERS", true);
  Befriend(ravi);
  Notify(ravi, 700, "Club Invitation");
  // The chat button belongs to club members, so it serves as the sign of joining here and of being
  // kicked at the end.
  EXPECT_FALSE(player.CanTap("chatBtn"));
  Taps({"inboxBtn", "actionButton", "infoActionButton1", "OnBackClick"});
  AwaitControl("chatBtn");

  player.Tap("clubBtn");
  AwaitControl("leaveClub");
  EXPECT_FALSE(player.CanTap("editClub"));
  // The rank changes before the notice goes out, so a client that looks up its place on receiving
  // the notice finds the new one.
  ravi.Await(ravi.client.PromoteGroupUsers(ravi.session, clubId, {MyUserId()}));
  Notify(ravi, 701, "Rank Promoted");
  AwaitControl("editClub");

  ravi.Await(ravi.client.KickGroupUsers(ravi.session, clubId, {MyUserId()}));
  Notify(ravi, 703, "Player Kicked");
  AwaitControl("searchBtn");
  player.Tap("closeClubBtn");
  AwaitControl("clubBtn");
  EXPECT_FALSE(player.CanTap("chatBtn"));
}

TEST_F(ClubsJourney, APlayerAsksSwitchesAndLeaves) {
  const std::string tigers = Found(ravi, "TIGERS", false);
  player.Tap("clubBtn");
  Search("lion");
  player.Tap("joinBtn");
  player.Expect("higher level");
  player.Tap("okBtn");

  Search("midnight");
  player.Tap("joinBtn");
  player.Expect("ROYAL TRAIL");
  EXPECT_TRUE(player.Shows("Request Sent"));
  EXPECT_EQ(StateOf(MyUserId()), REQUESTED_TO_JOIN);
  // A request alone does not make the player a member, and the client must not treat it as
  // membership.
  EXPECT_FALSE(ClubManager::Instance().memberOfGroup);

  Search("royal");
  player.Tap("joinBtn");
  // A player can have one club or request at a time. Joining another first asks to cancel the
  // request, and later, as a member, to leave the club.
  player.Expect("CANCEL PREVIOUS REQUEST");
  player.Tap("yesBtn");
  AwaitControl("leaveClub");
  EXPECT_TRUE(ClubManager::Instance().memberOfGroup);

  Search("tig");
  player.Tap("joinBtn");
  player.Expect("LEAVE YOUR CURRENT CLUB");
  player.Tap("yesBtn");
  player.WaitUntil("the new request", [&] { return MyClubId() == tigers; });
  Search("tig");
  EXPECT_TRUE(player.Shows("Request Sent"));

  // The leader lets the player in without sending a notice, so the panel is closed and opened
  // again before the leave button is used.
  ravi.Await(ravi.client.AddGroupUsers(ravi.session, tigers, {MyUserId()}));
  Taps({"closeClubBtn", "clubBtn", "leaveClub", "yesBtn"});
  AwaitControl("searchBtn");
  EXPECT_EQ(StateOf(MyUserId()), NOT_A_MEMBER);
}

TEST_F(ClubsJourney, MembersChatInTheMenuAndAtATable) {
  const std::string clubId = Found(ravi, "TIGERS", true);
  // Said before the player joins, so it has to come from the channel's history. The tags must
  // appear as plain text and not as formatting.
  Say(ravi, clubId, "<b>Welcome</b>");
  std::vector<std::string> heard;
  // Listening starts after the welcome, which is why that message is missing from `heard`.
  const Subscription listening = ravi.socket.OnChannelMessage.Subscribe(
      [&](const link::ChannelMessage& message) { heard.push_back(FromJson<ClubChatMessage>(message.content).msg); });

  JoinOpenClub("tig");
  Taps({"closeClubBtn", "chatBtn"});
  player.Expect("Ravi : <b>Welcome</b>");
  player.Type("Thanks");
  Taps({"sendChatMessageBtn", "closeChatBtn"});

  JoinTable();
  Taps({"ShowChatPanel", "clubChatHeader"});
  player.Expect("Thanks");
  Say(ravi, clubId, "How is the table?");
  player.Expect("Ravi : How is the table?");
  player.Tap("chatMessageInputField");
  player.Type("Warm");
  player.Tap("sendChatMessageBtn");
  Pass(1s);
  EXPECT_THAT(heard, ElementsAre("Thanks", "How is the table?", "Warm"));
  // The sender's own line must appear once, not a second time when the channel returns it.
  EXPECT_EQ(std::ranges::count(player.Texts(), "Warm"), 1);
}

TEST_F(ClubsJourney, ChipsAreRequestedAndDonatedBothWays) {
  const std::string clubId = Found(ravi, "TIGERS", true);
  house.ledger.SetWallet(MyUserId(), 50'000);
  std::string myRequest;
  // Keeps the id of the latest message in the channel. Ravi's own request sets it first and the
  // player's request then replaces it, so nothing else may be said before the donation is made.
  const Subscription listening = ravi.socket.OnChannelMessage.Subscribe(
      [&](const link::ChannelMessage& message) { myRequest = message.message_id; });

  JoinOpenClub("tig");
  Taps({"closeClubBtn", "chatBtn", "clubDonationsTab"});
  Say(ravi, clubId, std::to_string(house::kDonation), ChatType::DONATION);
  player.Expect("Ravi has requested");
  Taps({"donateBtn", "okBtn"});
  ExpectBalance(50'000 - house::kDonation);
  ExpectNotice(ravi, 900, "Asha of TIGERS donated");
  EXPECT_FALSE(player.Shows("Ravi has requested"));

  player.Tap("requestBtn");
  player.Expect("Asha has requested");
  // Players cannot donate to their own request.
  EXPECT_FALSE(player.CanTap("donateBtn"));
  // Gives the request time to reach Ravi, whose donation needs its id.
  Pass(1s);
  ravi.Rpc("make_donation", ToJson(DonationRequest{myRequest, "TIGERS"}));
  // The player gave `kDonation` and now receives as much, so the balance is back at 50,000.
  ExpectBalance(50'000);

  // With the request made above, these taps would make four in one day, and the limit is reached
  // by then.
  Taps({"requestBtn", "requestBtn", "requestBtn"});
  player.Expect("Your daily limit of request has been reached");
}

}  // namespace
}  // namespace velmora
