/*
 * Drives the club chat and its donations tab from the Menu, against a scripted server. The "type"
 * inside a message decides where it goes: 0 becomes a bubble, 2 a row that asks for chips. Tests
 * put messages in the history or push them on a channel, let time pass, and compare bubbles,
 * badge, rows and outgoing requests. The history has to be scripted before SignIn, which sets off
 * the join and then the listing.
 */
#include "ClubsFixture.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClubChat : public ClubsFixture {
 protected:
  ClubChat() { ScriptMyClub(2); }

  // The text goes in unescaped, so it must hold no quotes or backslashes. The default sender is
  // somebody else; pass "me" for a message of the player's own.
  static std::string Message(int type, const std::string& msg, const std::string& sId = "z") {
    return fmt::format(R"({{"type":{},"msg":"{}","sName":"Zirevoradud Vor","sId":"{}"}})", type, msg, sId);
  }
  /// The message ids are "m0", "m1" and so on.
  void ScriptHistory(std::initializer_list<std::string> contents) {
    Json messages = Json::List();
    for (int i = 0; const std::string& content : contents) {
      messages.Add(Json::Object().Add("message_id", fmt::format("m{}", i++)).Add("content", content));
    }
    server.On("channel.history").Reply(Json::Object().Add("messages", messages).Dump());
  }
  // Covers text messages only: a request for chips is no bubble, so an empty result does not mean
  // that nothing arrived.
  static std::vector<std::string> Bubbles() {
    std::vector<std::string> texts;
    for (const ChatItemView& bubble : Screens().clubChatController.chatMessagesList) {
      texts.push_back(bubble.text.toStdString());
    }
    return texts;
  }
  static bool HasBadge() { return ActiveScene<MenuScene>().menuView.chatNotificationIcon.IsVisible(); }
};

TEST_F(ClubChat, TheHistoryFollowsTheJoinAndSkipsWhatCannotBeRead) {
  // The history request needs the channel id from the join's reply, so holding the join shows that
  // the chat button stays off until then.
  server.On("channel.join").Hold();
  ScriptHistory({Message(0, "hi"), "not json", Message(2, "500"), Message(0, "mine", "me")});
  SignIn();
  EXPECT_THAT(server.Requests("channel.join"),
              ElementsAre(R"({"target":"g1","type":3,"persistent":true,"hidden":false})"));
  EXPECT_FALSE(player.CanTap("chatBtn"));

  server.On("channel.join").Reply(R"({"channel_id":"ch1"})");
  Pass(1s);
  EXPECT_THAT(server.Requests("channel.history"),
              ElementsAre(R"({"channel_id":"ch1","limit":100,"forward":true,"cursor":""})"));
  // Two of the four entries remain: "not json" cannot be parsed and the type 2 entry is a donation
  // request. The player's own message appears without a name in front.
  EXPECT_THAT(Bubbles(), ElementsAre("Zirevoradud : hi", "mine"));
  EXPECT_TRUE(player.CanTap("chatBtn"));
}

TEST_F(ClubChat, OnlyTheOwnChannelRaisesTheBadgeAndClosingClearsIt) {
  SignIn();
  server.PushChannelMessage("elsewhere", Message(0, "psst"));
  Pass(1s);
  EXPECT_FALSE(HasBadge());

  server.PushChannelMessage("ch1", Message(0, "hi"));
  Pass(1s);
  EXPECT_THAT(Bubbles(), ElementsAre("Zirevoradud : hi"));
  EXPECT_TRUE(HasBadge());
  Taps({"chatBtn", "closeChatBtn"});
  EXPECT_FALSE(HasBadge());
}

TEST_F(ClubChat, ABubbleShowsAtOnceAndIsMarkedIfItsSendFails) {
  SignIn();
  Taps({"chatBtn"});
  player.Type("hello");
  Taps({"sendChatMessageBtn"});
  // The write has no answer yet, so the bubble rests on the tap alone. The Fail further down
  // settles this same waiting call.
  EXPECT_THAT(server.Requests("channel.write"),
              ElementsAre(R"({"channel_id":"ch1","content":"{\"type\":0,\"msg\":\"hello\",\"sName\":\"Asha\",)"
                          R"(\"sId\":\"me\"}"})"));
  EXPECT_THAT(Bubbles(), ElementsAre("hello"));
  EXPECT_FALSE(player.Shows("Not sent"));

  server.On("channel.write").Fail("permission denied");
  player.Expect("Not sent");
}

TEST_F(ClubChat, APanelWhoseInputIsLockedStillShowsWhatIsReceived) {
  SignIn();
  Taps({"chatBtn"});
  Screens().chatView.SetChatMessageInputField(false);
  ChatHistory& history = Screens().clubChatController.chatMessagesList;
  history.SetReceivedMessage("welcome", ChatType::TEXT);
  player.Expect("welcome");
  EXPECT_FALSE(history[0].isSent);
  EXPECT_FALSE(player.CanTap("chatMessageInputField"));

  Screens().chatView.SetChatMessageInputField(true);
  EXPECT_TRUE(player.CanTap("chatMessageInputField"));
}

TEST_F(ClubChat, OnlyRequestsForAPositiveAmountAreListed) {
  // None of the three yields a positive number, so no row appears. The 5000000000 pushed later is
  // beyond 32 bits and must still come out as "5 B".
  ScriptHistory({Message(2, "0"), Message(2, "-5"), Message(2, "lots")});
  SignIn();
  Taps({"chatBtn", "clubDonationsTab"});
  EXPECT_TRUE(player.Shows("Nobody has asked"));

  server.PushChannelMessage("ch1", Message(2, "5000000000"));
  player.Expect("Zirevoradud has requested");
  EXPECT_TRUE(player.Shows("5 B"));
  EXPECT_THAT(Bubbles(), IsEmpty());
}

TEST_F(ClubChat, DonateIsOffWhileItsCallIsUnderWay) {
  ScriptHistory({Message(2, "500")});
  SignIn();
  Taps({"chatBtn", "clubDonationsTab", "donateBtn"});
  EXPECT_THAT(server.Rpcs("make_donation"), ElementsAre(R"({"m_id":"m0","c_name":"LOTUS"})"));
  EXPECT_FALSE(player.CanTap("donateBtn"));

  // Listing the history again builds new rows, so the fact that a donation is under way must
  // outlive the row that was tapped.
  Clubs().ListClubChatHistory();
  Pass(1s);
  EXPECT_FALSE(player.CanTap("donateBtn")) << "nor on a rebuilt list";

  server.OnRpc("make_donation").Fail("oops");
  Pass(1s);
  EXPECT_TRUE(player.CanTap("donateBtn"));
}

TEST_F(ClubChat, ADonationsReplyDecidesThePopupTheRowAndTheBalance) {
  // Codes 2 and 14 leave the request open, the others remove its row. Every reply carries 99500
  // chips, yet only code 0 may change the balance. That case stands last because the ones before
  // it expect the untouched 100000.
  const struct {
    int code;
    const char* popup;
    bool rowStays;
    int64_t chips;
  } cases[] = {
      {2, "Low Balance", true, 100000},   {14, "Limit Reached", true, 100000}, {11, "Request Closed", false, 100000},
      {9, "out of order", false, 100000}, {0, "Thank You!", false, 99500},
  };
  ScriptHistory({Message(2, "500")});
  SignIn();
  for (const auto& [code, popup, rowStays, chips] : cases) {
    SCOPED_TRACE(code);
    server.OnRpc("make_donation")
        .Reply(fmt::format(R"({{"error_code":{},"message":"out of order","current_chips":99500}})", code));
    Taps({"chatBtn", "clubDonationsTab", "donateBtn"});
    EXPECT_TRUE(player.Shows(popup));
    Taps({"okBtn"});
    EXPECT_EQ(player.CanTap("donateBtn"), rowStays);
    EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), chips);
    // The next case taps Donate again, so closing and reopening the chat has to bring back a row
    // that this case removed.
    Taps({"closeChatBtn"});
  }
}

TEST_F(ClubChat, ARequestThatCannotBeSentSaysSo) {
  // Scripted ahead of the tap, so the write is refused as soon as it is made.
  server.On("channel.write").Fail("permission denied");
  SignIn();
  Taps({"chatBtn", "clubDonationsTab", "Request 1,000"});
  EXPECT_TRUE(player.Shows("Could not send donation request."));
}

}  // namespace
}  // namespace velmora
