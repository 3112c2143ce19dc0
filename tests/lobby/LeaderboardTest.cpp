/*
 * Checks the tabs of the leaderboard: what each asks the server, which records it draws and how it
 * copes with late or failed replies. The fixture opens the board during construction, so a test
 * begins with the request of the global tab under way. Answer then scripts the records for the tab
 * chosen last, and Lines turns the drawn rows into text for comparison.
 */
#include <fmt/ranges.h>

#include "app/scenes/MenuScene.h"
#include "lobby/FakeClubs.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The rank is "9" in every record, so the numbers 1, 2, 3 expected in the rows can only come from
// the view's own counting.
std::string Record(const std::string& id, const std::string& score, const std::string& metadata) {
  return fmt::format(R"({{"owner_id":"{0}","username":"user-{0}","score":"{1}","rank":"9","metadata":{2}}})", id, score,
                     QuoteJson(metadata));
}

std::string Player(const std::string& name, const std::string& score, const std::string& club = "") {
  return Record(name, score, fmt::format(R"({{"player_display_name":"{}","club_name":"{}"}})", name, club));
}

class Leaderboard : public ScriptedGame {
 protected:
  // The friend list is scripted before signing in, as its ids are later sent as owner_ids by the
  // friends tab, together with the player's own.
  Leaderboard() {
    server.On("friends.list").Reply(R"({"friends":[{"user":{"id":"f1"},"state":0},{"user":{"id":"f2"},"state":1}]})");
    SignIn();
    View().SetClubs(clubs);
    player.Tap("leaderboardBtn");
  }

  // The first argument is the key of the array in the reply: "owner_records" for the friends tab,
  // "records" for the others.
  void Answer(const char* list, const std::vector<std::string>& records) {
    server.On("leaderboard.list").Reply(fmt::format(R"({{"{}":[{}]}})", list, fmt::join(records, ","))).Hold();
    Pass(100ms);
  }

  static LeaderboardView& View() { return ActiveScene<MenuScene>().leaderboardView; }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& row : View().recordRowList) {
      lines.push_back(fmt::format("{}|{}|{}|{}", row.serialNo.Text(), row.player_name.Text(), row.club_name.Text(),
                                  row.player_chips.Text()));
    }
    return lines;
  }

  FakeClubs clubs;
};

TEST_F(Leaderboard, NumbersOnlyThoseWhoScoredAndKeepsARowWhoseDetailsAreUnreadable) {
  Answer("records", {Player("Ravi", "150560", "ACES"), Player("Nil", "0"), Player("Blank", ""), Player("Odd", "x"),
                     Record("broken", "700", "{no json"), Player("Mira", "900")});
  // Scores of 0, an empty string and "x" give no row and use up no number. 150560 is cut to 150.5
  // K, not rounded to 150.6. Without readable metadata the user name takes the place of the
  // display name, and a missing club shows as a dash.
  EXPECT_THAT(Lines(), ElementsAre("1|Ravi|ACES|150.5 K", "2|user-broken|-|700", "3|Mira|-|900"));
  EXPECT_FALSE(View().loaderObject.IsVisible());
}

TEST_F(Leaderboard, EachTabAsksForItsOwnBoardAndReadsItsOwnRecords) {
  player.Tap("friendFilterButton");
  Answer("owner_records", {Player("B", "900"), Player("me", "700"), Player("A", "900"), Player("C", "1500")});
  // Sorted by score here, with the equal scores of B and A left in the order of the reply.
  EXPECT_THAT(Lines(), ElementsAre("1|C|-|1,500", "2|B|-|900", "3|A|-|900", "4|me|-|700"));

  player.Tap("playerBattleFilterButton");
  Answer("records", {Record("p", "30", R"({"name":"Ravi","club_name":"ACES"})")});
  EXPECT_THAT(Lines(), ElementsAre("1|Ravi|ACES|30"));

  player.Tap("clubBattleFilterButton");
  Answer("records", {Record("c", "40", R"({"name":"ACES","avatar_url":"club_avatar_3","count":12})")});
  // For a club, the third column holds the number of members instead of a club name.
  EXPECT_THAT(Lines(), ElementsAre("1|ACES|12|40"));
  EXPECT_EQ(View().recordRowList[0].profilePic.Source(), "qrc:/assets/crests/crest_3.svg");

  EXPECT_THAT(server.Requests("leaderboard.list"),
              ElementsAre(R"({"leaderboard_id":"chips","owner_ids":[],"limit":50})",
                          R"({"leaderboard_id":"chips","owner_ids":["f1","f2","me"],"limit":1})",
                          R"({"leaderboard_id":"battlers","owner_ids":[],"limit":50})",
                          R"({"leaderboard_id":"clubs","owner_ids":[],"limit":50})"));
}

TEST_F(Leaderboard, ASlowReplyToAnEarlierTabIsNotDrawn) {
  // Meant for the request of the global tab, which is already under way; the tab is changed before
  // the 3 s are over.
  server.On("leaderboard.list").After(3s).Reply(R"({"records":[)" + Player("Ravi", "5") + "]}").Hold();
  player.Tap("clubBattleFilterButton");
  Pass(4s);
  EXPECT_THAT(Lines(), IsEmpty());
  // The loader keeps running because the club tab is still waiting for records of its own.
  EXPECT_TRUE(View().loaderObject.IsVisible());
}

TEST_F(Leaderboard, ReopensOnTheGlobalTabWithItsOwnHeader) {
  player.Tap("clubBattleFilterButton");
  player.Expect("Members");
  player.Key("back");
  player.Tap("leaderboardBtn");
  Pass(500ms);
  // "Members" belongs to the header of the club tab and must not survive closing and opening.
  EXPECT_FALSE(player.Shows("Members"));
  EXPECT_TRUE(View().globalFilterButton.IsSelected());
  EXPECT_TRUE(player.CanTap("clubBattleFilterButton"));
}

TEST_F(Leaderboard, AFailedFetchStopsTheLoaderAndSaysSo) {
  server.On("leaderboard.list").Fail("down", 500);
  player.Expect("Can't fetch leaderboard");
  EXPECT_FALSE(View().loaderObject.IsVisible());
}

}  // namespace
}  // namespace velmora
