/*
 * Checks the list of tables: how a reply becomes rows, what searching and refreshing send, and
 * what follows a tap on join or create. SetUp scripts one live table and one template before
 * signing in, and a test may script other replies before it opens the list. Live tables become
 * rows with a join button, templates rows with a create button. Joined tables are tracked in the
 * matchIdsList of CustomGameManager, which the list reads to leave tables out and a successful
 * join adds to.
 */
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/tables/MatchListManager.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The label is itself JSON carried as a string inside JSON, hence the quoting. It also lets a test
// pass a label that does not parse while the reply around it stays valid.
std::string Entry(const std::string& id, const std::string& label) {
  return R"({"match_id":")" + id + R"(","label":)" + QuoteJson(label) + "}";
}

std::string Table(const std::string& id, int type = 0) {
  return Entry(id, fmt::format(R"({{"s_match_id":"{0}","table_type":{1},"boot_amount":1001,"buy_in_min":2000,)"
                               R"("buy_in_max":150000,"total_sitting":3,"max_players":5}})",
                               id, type));
}

class TableListTest : public ScriptedGame {
 protected:
  void SetUp() override {
    ScriptTables(Table("live"), Table("template"));
    SignIn();
  }

  void ScriptTables(const std::string& live, const std::string& templates) {
    server.OnRpc("get_game_tables").Reply(R"({"live_matches":[)" + live + R"(],"dummy_matches":[)" + templates + "]}");
  }

  // Flattens each row into one line, such as "a 1,001 2,000/150 K 3/5 join", so that a single
  // comparison covers texts, button, shading and order.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const MatchInfoView& row : MatchListManager::Instance().matchListingView.availableMatchesObjectList) {
      rows.push_back(fmt::format("{0} {1} {2} {3} {4}{5}", row.tableId.Text(), row.bootAmount.Text(),
                                 row.buyInAmount.Text(), row.playersCount.Text(),
                                 row.joinBtn.IsVisible() ? "join" : "create", row.rowColor.IsVisible() ? " dark" : ""));
    }
    return rows;
  }
};

TEST_F(TableListTest, SkipsJoinedTablesAndEndsAListAtABrokenEntry) {
  CustomGameManager::Instance().matchIdsList.insert("mine");
  ScriptTables(Table("a") + "," + Table("mine") + "," + Entry("broken", "{") + "," + Table("lost"),
               Table("b", 2) + "," + Table("c", 3) + "," + Entry("nameless", "{}") + "," + Table("lost"));
  OpenTableList(TableType::VARIATION);

  // "mine" is skipped because it is already joined. A label that is cut off or lacks its fields
  // ends its own list, so "lost" never appears, but the templates are still read after the live
  // list broke off. Type 2 shows two boot amounts, the first being half of 1001 cut to 500. Every
  // second row is dark, counted across both lists.
  EXPECT_THAT(Rows(), ElementsAre("a 1,001 2,000/150 K 3/5 join", "b 500/1,001 2,000/150 K 3/5 create dark",
                                  "c 1,001 2,000/150 K 3/5 create"));
}

TEST_F(TableListTest, SearchesByIdAndRefreshesWithoutIt) {
  OpenTableList(TableType::POKER);
  player.Tap("SearchGameTableByIdBtnClick");
  ScriptTables("", "");
  player.Type("4711");
  player.Key("enter");
  player.Expect("No table was found.");
  player.Tap("RefreshTablesBtnClick");

  const std::string plain = R"({"table_type":2,"vip":false,"filter_on":false,"table_id":""})";
  // The refresh after a search sends the plain filter again. If the id stayed in it, the player
  // would be stuck with the empty result.
  EXPECT_THAT(server.Rpcs("get_game_tables"),
              ElementsAre(plain, R"({"table_type":2,"vip":false,"filter_on":true,"table_id":"4711"})", plain));
}

TEST_F(TableListTest, ASecondReplyWhileFillingAndABadOneChangeNothing) {
  auto& list = MatchListManager::Instance();
  list.SearchTables();
  list.SearchTables();
  Pass(40ms);
  // Two replies are on their way or already filling the list, so these two clicks send nothing:
  // the count stays at 2. The second reply must not add its rows to those of the first, hence two
  // rows and not four.
  list.matchListingView.RefreshTablesBtnClick();
  list.matchListingView.PlayVipTableTypeBtnClick(1);
  Pass(1s);
  EXPECT_THAT(server.Rpcs("get_game_tables"), SizeIs(2));
  EXPECT_THAT(Rows(), SizeIs(2));

  // A number where a list is expected makes the whole reply unusable. The old rows stay and can
  // still be tapped.
  server.OnRpc("get_game_tables").Reply(R"({"live_matches":7})");
  list.SearchGameTableById("1");
  Pass(500ms);
  EXPECT_TRUE(player.CanTap("joinBtn"));
  EXPECT_THAT(Rows(), SizeIs(2));
}

TEST_F(TableListTest, ExplainsEachRefusedJoin) {
  const struct {
    const char* refusal;
    const char* shown;
    size_t refetches;
  } cases[] = {
      {"MATCH NOT FOUND", "Table is no longer available.", 1},
      {"Match not found.", "some error occured.", 0},
      {"you are not allowed to join this table", "You are not allowed to join this table.", 0},
      {"You can't join a VIP table", "you can't join a vip table as you are not a vip memeber.", 0},
  };
  OpenTableList(TableType::NORMAL);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    server.ClearRecords();
    server.On("match.join").Fail(c.refusal);
    player.Tap("joinBtn");
    player.Expect(c.shown, 500ms);
    // Gives the message and a possible reload time to finish before the next case taps the same
    // button.
    Pass(2s);
    EXPECT_THAT(server.Rpcs("get_game_tables"), SizeIs(c.refetches));
  }
  // The VIP refusal comes last in the table, so its offer is still open here.
  EXPECT_TRUE(player.CanTap("buyVipBtn"));
  EXPECT_THAT(CustomGameManager::Instance().matchIdsList, IsEmpty());
}

TEST_F(TableListTest, JoinsTheTableThatItHasCreated) {
  server.OnRpc("create_game_table").Reply(R"({"match_id":"new"})");
  // The label sent with the join, not the template, supplies the short id 77 and the table type.
  // Type 2 is also why the tip has to come from the poker tips.
  server.AcceptJoins(R"({"s_match_id":"77","table_type":2})");
  OpenTableList(TableType::POKER);
  player.Tap("createBtn");
  player.ExpectScene("Game");

  EXPECT_THAT(server.Rpcs("create_game_table"), ElementsAre(R"({"match_id":"template"})"));
  EXPECT_THAT(CustomGameManager::Instance().matchIdsList, ElementsAre("new"));
  EXPECT_EQ(CustomGameManager::Instance().GetTableShortId(), "77");
  const std::string& tip = LoadingManager::Instance().loadingText.Text();
  ASSERT_TRUE(tip.starts_with("Tip: ")) << tip;
  const Json tips = Json::Parse(ReadTextFile(":/assets/text/gametips.json").value());
  // Skips the five characters of "Tip: ".
  EXPECT_THAT(FromJsonValue<std::vector<std::string>>(tips["poker_tips"]), testing::Contains(tip.substr(5)));
}

}  // namespace
}  // namespace velmora
