/*
 * Checks the chips and battle boards as clients list them: who is ranked, how ties fall, and that
 * each change is taken in when it is stored. Most tests turn a board into short text in which
 * registered owners show under a label, so a whole ranking can be compared at once. The last test
 * closes a house, alters its database file directly and opens a new house on it, which must show
 * the same boards and clubs.
 */
#include <QTemporaryDir>

#include <functional>

#include "../HouseTest.h"

namespace velmora::house {
namespace {

class BoardsTest : public HouseTest {
 protected:
  /// Each record as "rank name score", the page and then " | " and the owners asked for. The house's own players
  /// show as "-".
  std::string Board(const std::string& boardId, int limit, const std::vector<std::string>& owners = {}) {
    std::string ids;
    // Builds the inside of a JSON list, each id in quotes with commas between. Without owners it
    // stays empty and the request carries an empty list.
    for (const std::string& owner : owners) ids += (ids.empty() ? "\"" : ",\"") + owner + "\"";
    const Json list = Json::Parse(
        ann.Post("leaderboard.list", Fill(R"({"leaderboard_id":"$","limit":$,"owner_ids":[$]})", boardId, limit, ids)));
    std::string text;
    for (const char* part : {"records", "owner_records"}) {
      if (!text.empty()) text += "|";
      for (const Json& record : list[part].Items()) {
        const auto name = names.find(record["owner_id"].AsText());
        text += Fill(" $ $ $;", record["rank"].AsText(), name == names.end() ? "-" : name->second,
                     record["score"].AsText());
      }
    }
    return text;
  }

  // The label belongs to the test and not to the profile, so the guest called nameless keeps it
  // after being given a name. An owner who is not registered here shows as "-".
  std::string Named(const Visitor& visitor, const std::string& name) {
    names[visitor.id] = name;
    return visitor.id;
  }

  // The base class has already built the house and its visitors when this runs. Visitors is a
  // list, so the reference holds while more guests are added.
  Visitor& ann = Guest("Ann");
  std::map<std::string, std::string> names;
};

TEST_F(BoardsTest, TheChipsBoardRanksNamedPlayersByWalletAndStakesTheOlderFirst) {
  Ledger& ledger = house.ledger;
  const std::string a = Named(ann, "ann");
  const std::string b = Named(Guest("Bob"), "bob");
  const std::string c = Named(Guest("Cat"), "cat");
  const std::string d = Named(Guest("Dan"), "dan");
  const std::string e = Named(Guest("Eve"), "eve");
  const std::string n = Named(SignIn("new phone"), "nameless");
  for (const auto& [id, chips] :
       {std::pair(a, 5'000'000), {b, 7'000'000}, {c, 5'000'000}, {d, 7'000'000}, {e, 9'000'000}, {n, 9'000'000}}) {
    ledger.SetWallet(id, chips);
  }
  // Dan now has 3,000,000 in the wallet and 4,000,000 staked. The board counts both, so he still
  // ties with Bob, whose account is older.
  ASSERT_TRUE(ledger.Stake("m1", d, 4'000'000));
  house.accounts.SetBanned(e, true);

  // The owners come back by rank and not in the order asked, and the limit of 3 does not cut them:
  // Cat is fourth. The banned, the nameless and the unknown are left out.
  EXPECT_EQ(Board("chips", 3, {c, n, e, a, "nobody"}),
            " 1 bob 7000000; 2 dan 7000000; 3 ann 5000000;| 3 ann 5000000; 4 cat 5000000;");
  EXPECT_EQ(Board("chips", 0).size(), Board("chips", 500).size());
  // Ann, Bob, Cat and Dan, and the house's own 40 players.
  EXPECT_EQ(std::ranges::count(Board("chips", 500), ';'), 44);

  ledger.SetWallet(c, 8'000'000);
  house.accounts.SetBanned(b, true);
  house.accounts.SetProfile(n, "Nia", "avatar_1");
  // The loss comes out of the stake: 3,000,000 in the wallet and 3,000,000 staked make 6,000,000.
  // Unstaking the rest further down moves chips but leaves that sum alone.
  ledger.SettleHand("m1", {{d, -1'000'000}});
  EXPECT_EQ(Board("chips", 4, {d, b}),
            " 1 nameless 9000000; 2 cat 8000000; 3 dan 6000000; 4 ann 5000000;| 3 dan 6000000;");
  ledger.Unstake("m1", d, 3'000'000);
  house.accounts.SetBanned(e, false);
  // Eve ties with the nameless guest and comes first because her account is older, although she
  // returned to the board later.
  EXPECT_EQ(Board("chips", 2, {d}), " 1 eve 9000000; 2 nameless 9000000;| 4 dan 6000000;");
}

TEST_F(BoardsTest, EachChangeIsTakenInAsItIsStoredSoThatTheNextListerFindsNothingToCatchUp) {
  Ledger& ledger = house.ledger;
  const std::string a = Named(ann, "ann");
  const std::string n = Named(SignIn("new phone"), "nameless");
  const struct {
    const char* change;
    std::function<void()> make;
    const char* board;
    const char* top;
  } cases[] = {
      {"a wallet", [&] { ledger.SetWallet(a, 90'000'000); }, "chips", " 1 ann 90000000;|"},
      {"the wallet of a player without a name", [&] { ledger.SetWallet(n, 95'000'000); }, "chips", " 1 ann 90000000;|"},
      {"a name", [&] { house.accounts.SetProfile(n, "Nia", "avatar_1"); }, "chips", " 1 nameless 95000000;|"},
      {"a change undone",
       [&] {
         // The credit to an unknown account throws, and the wallet write before it must be undone
         // along with it.
         EXPECT_ANY_THROW(ledger.Atomically([&] {
           ledger.SetWallet(a, 99'000'000);
           ledger.Credit("nobody", 1);
         }));
       },
       "chips", " 1 nameless 95000000;|"},
      // Nothing in the house writes them without moving a wallet too, but the board must not count on that.
      {"battle winnings alone",
       [&] { house.database.Run("UPDATE accounts SET battle_chips_won = 80000000 WHERE id = ?", a); }, "battle_players",
       " 1 ann 80000000;|"},
      {"a battle round", [&] { ledger.SettleBattleRound("b1", {{n, 85'000'000, 85'000'000}}); }, "battle_players",
       " 1 nameless 85000000;|"},
  };
  // The cases share one house and build on each other, so their order matters. Giving the name,
  // for example, brings up the 95,000,000 set while the player had none.
  for (const auto& [change, make, board, top] : cases) {
    make();
    // Counted before the board is listed, so that a listing which catches up by itself cannot hide
    // a mark left behind.
    EXPECT_EQ(house.database.Number("SELECT count(*) FROM rescored_accounts") +
                  house.database.Number("SELECT count(*) FROM rescored_clubs"),
              0)
        << change;
    EXPECT_EQ(Board(board, 1), top) << change;
  }
}

TEST_F(BoardsTest, TheBattleBoardsRankWinnersOnlyAndForgetAClubThatEnds) {
  Ledger& ledger = house.ledger;
  const std::string a = Named(ann, "ann");
  const std::string b = Named(Guest("Bob"), "bob");
  const std::string n = Named(SignIn("new phone"), "nameless");
  const std::string z = Named(Guest("Zed"), "zed");
  for (const auto& [id, won] : {std::pair(a, 2'000'000), {b, 3'000'000}, {n, 2'000'000}, {z, 4'000'000}}) {
    ledger.SettleBattleRound("b1", {{id, won, won}});
  }
  house.accounts.SetBanned(z, true);
  // Unlike the chips board, this one also ranks a player without a name. The banned winner of
  // 4,000,000 is missing.
  EXPECT_EQ(Board("battle_players", 3, {n, z}),
            " 1 bob 3000000; 2 ann 2000000; 3 nameless 2000000;| 3 nameless 2000000;");
  // Three guests and the house's own 40 players.
  EXPECT_EQ(std::ranges::count(Board("battle_players", 0), ';'), 43);

  // The house's clubs, each with its members' winnings.
  std::vector<std::string> clubs;
  for (const Account& player : house.houseAccounts.All()) {
    const Place place = house.clubs.PlaceOf(player.id);
    // Keeping only the SUPER_ADMIN of each club lists a club once. The id just added then serves
    // as the key for the club's label.
    if (place.state == ClubState::SUPER_ADMIN)
      names[clubs.emplace_back(place.clubId)] = house.clubs.Get(place.clubId).name;
  }
  ASSERT_EQ(clubs.size(), 4u);
  const std::string clubsBoard = Board("battle_clubs", 9, {clubs[2]});
  // Four clubs, and one record for the owner asked for.
  EXPECT_EQ(std::ranges::count(clubsBoard, ';'), 5);

  house.clubs.Delete(clubs[0]);
  // One member's 9,000,000 is enough to lift the whole club to first place.
  ledger.SettleBattleRound("b2", {{house.clubs.PlacesIn(clubs[3]).front().userId, 9'000'000, 9'000'000}});
  const std::string after = Board("battle_clubs", 1, {clubs[0], clubs[1], clubs[3]});
  EXPECT_THAT(after, testing::StartsWith(" 1 LION CITY SHARKS "));
  // One record within the limit and two owners; the deleted club is the third asked for and has no
  // record.
  EXPECT_EQ(std::ranges::count(after, ';'), 3);
  EXPECT_THAT(after, testing::HasSubstr("| 1 LION CITY SHARKS "));
  EXPECT_THAT(after, testing::Not(testing::HasSubstr("ROYAL TRAIL")));
  const std::string whole = Board("battle_clubs", 9);
  EXPECT_EQ(std::ranges::count(whole, ';'), 3);
  EXPECT_THAT(whole, testing::Not(testing::HasSubstr(names[clubs[0]])));
}

TEST(BoardsRestartTest, AFolderOfAnEarlierHouseGivesTheSameBoardsAndClubsAndFollowsWhatChanges) {
  const auto board = [](House& house, const char* boardId) {
    const std::string token = house.sessions.Issue(house.houseAccounts.All().front());
    return Told(house.api.Handle({"POST",
                                  "/api/leaderboard.list",
                                  {{"authorization", "Bearer " + token}},
                                  Fill(R"({"leaderboard_id":"$","limit":3})", boardId)}));
  };
  // Joins the raw replies for three boards and the club list, so one comparison covers them all.
  // The token is issued by the house being asked, since a new house is opened on the folder later.
  const auto boards = [&](House& house) {
    const std::string token = house.sessions.Issue(house.houseAccounts.All().front());
    return board(house, "chips") + board(house, "battle_players") + board(house, "battle_clubs") +
           Told(house.api.Handle(
               {"POST", "/api/groups.list", {{"authorization", "Bearer " + token}}, R"({"name":"%","limit":3})"}));
  };
  const struct {
    const char* earlier;
    std::function<void(Database&)> leave;
  } folders[] = {
      {"kept only its tables, and its clubs without their member counts",
       [](Database& earlier) {
         // Indexes that SQLite makes by itself have no sql and cannot be dropped, so they are left
         // out.
         for (auto& row : earlier.Query(
                  "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'index') AND sql IS NOT NULL")) {
           // Each call to Text reads the next column, so the type must be taken first. Two calls
           // among the arguments of one function could run in either order.
           const std::string type = row.Text();
           earlier.Run(fmt::format("DROP {} {}", type, row.Text()));
         }
         // Comes after the drops because SQLite refuses to remove a column that an index or
         // trigger still uses.
         earlier.Run("ALTER TABLE clubs DROP COLUMN member_count");
       }},
      // Which fires the trigger for an insert but not the one for a delete, so each member counted twice.
      // Which would fill them from then on, with nobody to empty them.
      {"kept in the file the marks of what its boards had still to read",
       [](Database& earlier) {
         earlier.Run("CREATE TABLE main.rescored_accounts (account INTEGER PRIMARY KEY)");
         earlier.Run(R"(CREATE TRIGGER main.account_rescored AFTER UPDATE OF chips ON accounts
                        BEGIN INSERT OR IGNORE INTO rescored_accounts VALUES (new.rowid); END)");
         // Marks each account as waiting to be read, as if the earlier house had stopped before
         // catching up.
         earlier.Run("INSERT INTO main.rescored_accounts SELECT rowid FROM accounts");
       }},
      {"replaced the rows of a small club's members",
       [](Database& earlier) {
         // REPLACE deletes a row and inserts it again, but SQLite fires delete triggers for this
         // only when recursive triggers are on. A count of 3 kept by triggers would become 6.
         earlier.Run(R"(REPLACE INTO members SELECT * FROM members
                        WHERE club_id = (SELECT id FROM clubs WHERE name = 'LION CITY SHARKS'))");
       }},
  };
  for (const auto& [earlier, leave] : folders) {
    ManualClock clock;
    const QTemporaryDir folder;
    const Options options{.dataDir = folder.path().toStdString(), .listen = ""};
    std::string before;
    std::string staker;
    {
      // The inner scopes close the first house, and then the bare database, before the next one
      // opens the folder.
      House first(clock, options);
      staker = first.houseAccounts.All().back().id;
      first.ledger.Enter("m1", staker);
      // Half the wallet is at stake when the house closes, so the boards match only if those chips
      // still count after the restart.
      ASSERT_TRUE(first.ledger.Stake("m1", staker, first.ledger.Wallet(staker) / 2));
      before = boards(first);
    }
    {
      Database database(options.dataDir);
      leave(database);
    }
    House next(clock, options);
    EXPECT_EQ(boards(next), before) << earlier;
    // Equal boards could also come from data that is no longer updated, so a credit must still
    // carry this player to first place.
    next.ledger.Credit(staker, 99'000'000);
    EXPECT_EQ(Json::Parse(board(next, "chips"))["records"].Items().at(0)["owner_id"].AsText(), staker) << earlier;
    // The marks must not live in the file: those planted above have to be gone, and the new house
    // may not add its own.
    EXPECT_EQ(next.database.Number("SELECT count(*) FROM main.sqlite_master WHERE sql LIKE '%rescored%'"), 0)
        << earlier;
  }
}

}  // namespace
}  // namespace velmora::house
