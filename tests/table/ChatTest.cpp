#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/ScriptedTable.h"
#include "table/chat/ClubChatTab.h"
#include "table/chat/Emoji.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EmojiTest, OnlyExactlyOneKnownTagBecomesAPicture) {
  const std::string tag = R"(<sprite="EmojiOne" index=1>)";
  EXPECT_EQ(GetSpriteAsset(1), tag);
  EXPECT_EQ(ContentOf(tag, ChatType::EMOJI).text, "😂");
  EXPECT_EQ(ContentOf(tag, ChatType::TEXT).text, tag);
  // Doubled tags, a trailing space or a missing index make it ordinary text, which is shown as
  // typed even if the message claims to be an emoji.
  for (const std::string& typed : {tag + tag, tag + " ", std::string(R"(<sprite="EmojiOne" index=>)")}) {
    EXPECT_EQ(ContentOf(typed, ChatType::EMOJI).text, typed);
    EXPECT_FALSE(ContentOf(typed, ChatType::EMOJI).isEmoji);
  }
  // A well-formed tag whose index lies just outside the table yields nothing at all, not its raw
  // text.
  for (const int index : {-1, static_cast<int>(kEmoji.size())}) {
    EXPECT_EQ(ContentOf(GetSpriteAsset(index), ChatType::EMOJI).text, "");
  }
}

// Takes the place of the real club chat and logs openings, messages and closings in one list, so
// that their order can be compared.
struct FakeClub : ClubChatTab {
  bool IsClubMember() const override { return true; }
  void SendClubChatMessage(const std::string& message, ChatType) override { heard.push_back(message); }
  void OnOpenChatClick() override { heard.emplace_back("opened"); }
  void OnCloseChatClick() override { heard.emplace_back("closed"); }

  std::vector<std::string> heard;
};

class ChatTest : public ScriptedTable {
 protected:
  // The messages are the JSON elements of the history, separated by commas; none gives an empty
  // history.
  static Snapshot Table(const std::string& messages = "") {
    return {.state = GameState::WAITING,
            .players = {{"me", 0, PlayerState::SITTING}, {"Ravi", 1, PlayerState::SITTING}},
            .more = R"("chat_messages":[)" + messages + "]"};
  }

  // Puts text and picture of each bubble into one line, with "> " before the player's own.
  static std::vector<std::string> Bubbles() {
    std::vector<std::string> lines;
    for (const ChatItemView& bubble : Scene().chatController.history) {
      lines.push_back((bubble.isSent ? "> " : "") + (bubble.text + bubble.emoji).toStdString());
    }
    return lines;
  }

  FakeClub club;
};

TEST_F(ChatTest, SendsTextsQuickMessagesAndEmojiAndShowsEachOnce) {
  Enter(Table());
  player.Tap("ShowChatPanel");
  Pass(300ms);
  // Blanks alone are not sent but stay in the field, so the next message goes out untrimmed as "
  // hi".
  player.Type("  ");
  player.Key("enter");
  EXPECT_FALSE(player.CanTap("sendChatMessageBtn"));
  player.Type("hi");
  player.Key("enter");
  player.Tap("Namaste!");
  player.Tap("SendEmoji#1");

  const std::string head = R"({"sName":"Asha","sId":"me","rId":"","toAll":true,"msg":)";
  EXPECT_THAT(server.Sent(150), ElementsAre(head + R"("  hi","type":0})", head + R"("Namaste!","type":0})",
                                            head + R"("<sprite=\"EmojiOne\" index=1>","type":1})"));
  EXPECT_EQ(Scene().chatController.lastMessageText.Text(), "");
  // The player's own bubbles do not wait for the server, so the echoes must not add second ones.
  // The last-message line, in contrast, changes only with the echo.
  for (const std::string& echo : server.Sent(150)) Receive(660, echo);
  EXPECT_THAT(Bubbles(), ElementsAre(">   hi", "> Namaste!", "> 😂"));
  EXPECT_EQ(Scene().chatController.lastMessageText.Text(), "😂");
}

TEST_F(ChatTest, ShowsOthersWordsAsTypedAndOnlyThoseMeantForThePlayer) {
  const Snapshot table = Table(R"({"sName":"Asha","sId":"me","toAll":true,"msg":"first"},)"
                               R"({"sName":"Ravi","sId":"Ravi","rId":"Meera","msg":"secret"},)"
                               R"({"sName":"Zirevoradud Vor","sId":"gone","rId":"me","msg":"psst"})");
  Enter(table);
  // The same snapshot again must replace the history; appending it would show "first" twice.
  Receive(500, JsonOf(table));
  player.Tap("ShowChatPanel");
  // Whispers between others are dropped here just as in the history above, while the one addressed
  // to me is shown, even though its sender has no seat.
  Receive(660, R"({"sName":"Ravi","sId":"Ravi","rId":"Meera","msg":"secret"})");
  Receive(660, R"({"sName":"Ravi","sId":"Ravi","toAll":true,"type":1,"msg":"<sprite=\"EmojiOne\" index=99>"})");
  Receive(660, R"({"sName":"Ravi","sId":"Ravi","toAll":true,"type":1,"msg":"<sprite=\"EmojiOne\" index=0>"})");
  // As rich text, the missing picture would raise a warning and fail the test.
  Receive(660, R"({"sName":"<b>R</b>","sId":"Ravi","toAll":true,"msg":"<img src=\"missing.png\">"})");
  Pass(300ms);

  EXPECT_THAT(Bubbles(),
              ElementsAre("> first", "Zirevoradud : psst", "Ravi :😀", R"(<b>R</b> : <img src="missing.png">)"));
  EXPECT_THAT(player.Texts(), testing::Contains(R"(<img src="missing.png">)")) << "the bubble at the seat";
}

// A snapshot may lack the history or carry null in its place. Both must leave the existing bubbles
// alone, unlike a list, which replaces them.
TEST_F(ChatTest, ASnapshotWithoutAHistoryKeepsTheOneShown) {
  Enter(Table(R"({"sName":"Ravi","sId":"Ravi","toAll":true,"msg":"hello"})"));
  for (const char* none : {R"("tp_game_data":{})", R"("chat_messages":null)"}) {
    // A new capture for each case keeps the log line of the first from satisfying the second.
    const LogCapture log;
    Receive(500, JsonOf({.state = GameState::WAITING, .players = {{"me", 0, PlayerState::SITTING}}, .more = none}));
    Pass(300ms);
    EXPECT_THAT(Bubbles(), ElementsAre("Ravi : hello")) << none;
    EXPECT_THAT(
        log.lines,
        testing::Contains(testing::HasSubstr("[ChatController/PopulateTableChatHistory] : Chat history is empty")));
  }
}

TEST_F(ChatTest, KeepsOnlyTheNewestBubblesOverALongStay) {
  Enter(Table());
  for (int line = 1; line <= ChatHistory::kMostBubbles + 50; ++line) {
    Receive(660, R"({"sName":"Ravi","sId":"Ravi","toAll":true,"msg":")" + std::to_string(line) + R"("})");
  }
  Scene().chatView.SendQuickMessage("Good luck!");
  Pass(300ms);

  const std::vector<std::string> bubbles = Bubbles();
  ASSERT_EQ(bubbles.size(), ChatHistory::kMostBubbles);
  EXPECT_EQ(bubbles.front(), "Ravi : 52");
  EXPECT_EQ(bubbles[bubbles.size() - 2], "Ravi : 150");
  EXPECT_EQ(bubbles.back(), "> Good luck!");
}

TEST_F(ChatTest, TheClubTabTakesTheInputExceptAtAPrivateTable) {
  Enter(Table());
  Scene().chatView.SetClubChat(club);
  player.Tap("ShowChatPanel");
  player.Tap("clubChatHeader");
  player.Tap("chatMessageInputField");
  player.Type("hello");
  player.Tap("sendChatMessageBtn");
  // While the club tab is open, a quick message reaches neither the club nor the table.
  Scene().chatView.SendQuickMessage("Good luck!");
  player.Key("back");
  EXPECT_THAT(club.heard, ElementsAre("opened", "hello", "closed"));
  EXPECT_THAT(server.Sent(150), IsEmpty());

  // The label is changed while the panel is closed; the next opening must fall back to the table
  // chat.
  CustomGameManager::Instance().SetCurrentMatchLabel(TableInfoModel{.is_pvt = true});
  player.Tap("ShowChatPanel");
  player.Expect("Table chat");
  EXPECT_FALSE(Scene().chatView.clubChatHeader.IsVisible());
}

}  // namespace
}  // namespace velmora
