/*
 * Checks a club's chat from joining to history, and the gifts of chips that are asked for in it. A
 * request for chips is a chat message of type 2, and the id that writing it returns is what a
 * donor later pays against. Most tests therefore write first, then donate, and compare the error
 * code with the chips on both sides. The club and its visitors come from the base fixture, which
 * leaves one visitor waiting and one outside.
 */
#include "ClubTest.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ClubChatTest : public ClubTest {
 protected:
  std::string Join(Visitor& visitor) {
    return visitor.Ask(Fill(R"("op":"channel.join","target":"$","type":3,"persistent":true)", club));
  }

  /// The texts of one page, run together; it keeps the page's cursor.
  std::string History(Visitor& reader, int limit = 100, bool forward = true) {
    const std::string reply =
        reader.Post("channel.history",
                    Fill(R"({"channel_id":"$","limit":$,"forward":$,"cursor":"$"})", club, limit, forward, cursor));
    // An error is plain text, not JSON. It is returned as it stands, and the cursor keeps its old
    // value.
    if (!reply.starts_with('{')) return reply;
    const Json page = Json::Parse(reply);
    cursor = page["cursor"].AsText();
    std::string texts;
    // A message's content is itself JSON held in a string, so it has to be parsed a second time to
    // reach the text.
    for (const Json& message : page["messages"].Items())
      texts += Json::Parse(message["content"].AsText())["msg"].AsText();
    return texts;
  }

  std::string AskForChips(Visitor& asker) { return Write(asker, club, 2, "2000"); }

  static std::string Donate(Visitor& donor, const std::string& requestId) {
    return donor.Rpc("make_donation", Fill(R"({"m_id":"$","c_name":"TIGERS"})", requestId));
  }

  // Sent with every history call, so repeated calls within a test go on from the last page instead
  // of starting afresh. Empty means the newest page.
  std::string cursor;
};

TEST_F(ClubChatTest, MembersHearEachOtherUntilTheyLeaveOrAreKicked) {
  EXPECT_EQ(Join(member), Fill(R"({"channel_id":"$"})", club));
  const std::string id = Write(leader, club, 0, "hello");
  // The message was written under the name "The Bank", but it arrives under the sender's own name.
  EXPECT_THAT(member.frames,
              ElementsAre(Fill(R"({"event":"channel.message","message":{"channel_id":"$","message_id":"$","code":0,)"
                               R"("sender_id":"$","content":$}})",
                               club, id, leader.id,
                               QuoteJson(Fill(R"({"type":0,"msg":"hello","sName":"Leader","sId":"$"})", leader.id)))));

  Do(leader, "kick", {&member});
  deputy.Ask(Fill(R"("op":"channel.leave","channel_id":"$")", club));
  Write(leader, club, 0, "quiet at last");
  // The leader hears both lines. The deputy left the channel and the member was kicked before the
  // second, so each has just the first. The applicant, still waiting to be let in, hears nothing.
  EXPECT_EQ(std::tuple(leader.frames.size(), deputy.frames.size(), member.frames.size(), applicant.frames.size()),
            std::tuple(2, 1, 1, 0));
}

TEST_F(ClubChatTest, RefusesOutsidersForgeriesAndNonsense) {
  for (Visitor* outsider : {&applicant, &stranger}) {
    EXPECT_EQ(Join(*outsider), "permission denied");
    EXPECT_EQ(Write(*outsider, club, 0, "hi"), "permission denied");
    EXPECT_EQ(History(*outsider), kDenied);
  }
  // The content names the leader as its sender while the member writes it, so it is refused.
  EXPECT_EQ(Write(member, club, 0, "hi", leader.id), "permission denied");
  EXPECT_EQ(Write(member, club, 2, "999999"), "Invalid message.");
  EXPECT_EQ(Write(member, club, 3, "hi"), "Invalid message.");
  EXPECT_EQ(Write(member, club, 0, std::string(501, 'x')), "Invalid message.");
  // An empty history shows that none of the refused messages was stored.
  EXPECT_EQ(History(leader), "");
}

TEST_F(ClubChatTest, HistoryBeginsWithTheNewestPage) {
  for (const char* text : {"a", "b", "c", "d", "e"}) Write(member, club, 0, text);
  // Each call moves on to older messages whichever way it reads; the flag sets the order within
  // the page. So "de" is followed by "cb", newest first, and then by "a", after which the cursor
  // is empty.
  EXPECT_EQ(History(leader, 2), "de");
  EXPECT_EQ(History(leader, 2, false), "cb");
  EXPECT_EQ(History(leader, 2), "a");
  EXPECT_EQ(cursor, "");
}

TEST_F(ClubChatTest, EachDonorPaysARequestOnce) {
  const std::string request = AskForChips(member);
  EXPECT_EQ(Donate(deputy, request), R"({"error_code":0,"message":"","current_chips":98000})");
  EXPECT_EQ(Donate(deputy, request),
            R"({"error_code":11,"message":"This request has expired.","current_chips":98000})");
  EXPECT_THAT(
      member.Notified(),
      ElementsAre(R"(900 Chips Received {"msg":"Deputy of TIGERS donated 2,000 chips to you","sName":"Deputy"})"));
  // A paid request disappears from the history of the one who paid it, while others still see it
  // and can pay it too.
  EXPECT_EQ(History(deputy) + "|" + History(leader), "|2000");

  EXPECT_THAT(Donate(leader, request), StartsWith(R"({"error_code":0,)"));
  const Account receiver = house.accounts.Get(member.id);
  EXPECT_EQ(std::tuple(receiver.chips, receiver.chipsReceived, house.accounts.Get(deputy.id).chipsDonated),
            std::tuple(104'000, 4000, 2000));
}

TEST_F(ClubChatTest, ARefusedDonationMovesNothing) {
  const std::string request = AskForChips(member);
  // This has the same text as the request but is ordinary talk of type 0, so its id must not pass
  // for a request.
  const std::string line = Write(member, club, 0, "2000");
  // One chip less than the request asks for.
  house.ledger.SetWallet(leader.id, 1999);
  const auto expectRefused = [&](Visitor& donor, const std::string& id, int code) {
    const int64_t chips = donor.Chips();
    const Json reply = Json::Parse(Donate(donor, id));
    EXPECT_EQ(std::tuple(reply["error_code"].AsInteger(), reply["current_chips"].AsInteger(), member.Chips()),
              std::tuple(code, chips, 100'000));
  };
  expectRefused(leader, request, 2);
  expectRefused(member, request, 10);
  expectRefused(applicant, request, 12);
  expectRefused(deputy, line, 12);
  clock.Advance(24h);
  expectRefused(deputy, request, 11);
  EXPECT_THAT(member.Notified(), IsEmpty());
}

TEST_F(ClubChatTest, RequestsAndDonationsHaveDailyLimits) {
  Do(stranger, "join");
  // With these two the club has its full five places, which gives the leader four others to pay.
  Do(leader, "add", {&applicant, &stranger});
  std::vector<int64_t> codes;
  for (Visitor* asker : {&deputy, &member, &applicant, &stranger}) {
    for (int i = 0; i < 3; ++i)
      codes.push_back(Json::Parse(Donate(leader, AskForChips(*asker)))["error_code"].AsInteger());
    EXPECT_EQ(AskForChips(*asker), "request limit reached");
  }
  // Three requests from each of four askers make twelve donations. The leader's daily limit of ten
  // stops the last two with code 14.
  EXPECT_THAT(codes, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 14));
  EXPECT_EQ(leader.Rpc("get_user_donation_info"), R"({"daily_request_left":3,"daily_donation_left":0})");
}

}  // namespace
}  // namespace velmora::house
