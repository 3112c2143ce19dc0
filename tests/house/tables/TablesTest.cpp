/*
 * Exercises the house's tables through the requests and numbered messages that guests send, then
 * checks the replies, the accounts and the database behind them. Waiting is done by moving a
 * manual clock, so a timeout of fifteen minutes passes at once and can be tested on both sides of
 * its limit. A guest creates a table, joins it and only then takes a seat; money moves from the
 * wallet to the table on sitting down and comes back on leaving. The restart test builds its own
 * services on one folder twice, to show what survives a sudden end.
 */
#include <QTemporaryDir>

#include <filesystem>

#include "TableFixture.h"
#include "common/table/MiniGameData.h"
#include "house/tables/TableGifts.h"
#include "platform/engine/Text.h"

namespace velmora::house {
namespace {

using namespace testing;
using enum TableType;

using TablesTest = TableFixture;

// Matches a callable that throws a `Refusal` with exactly this text. The matcher has to make the
// call itself, which is why the joins below are wrapped in lambdas.
auto IsRefused(const char* text) { return ThrowsMessage<Refusal>(StrEq(text)); }

// Gives the signed result of the guest's latest hand at `guest.table`: a boot of 100 and a bet of
// 200, both lost, come back as -300. The doubled braces are fmt's escape for literal ones.
int64_t LastAmount(Guest& guest) {
  const auto body = fmt::format(R"({{"matchid": "{}","userid": "{}"}})", guest.table, guest.id);
  return Json::Parse(guest.Call("get_last_match_amount", body))["amount"].AsInteger();
}

TEST_F(TablesTest, ListsTemplatesThenLiveTablesAndFindsOneByItsShortId) {
  Guest& guest = NewGuest();
  const auto search = [&](const std::string& body) { return Json::Parse(guest.Call("get_game_tables", body)); };
  const std::string poker = R"({"table_type":2,"vip":false,"filter_on":false,"table_id":""})";
  const Json empty = search(poker);
  // With no live table to show, the reply carries error code 5 and still lists the four templates.
  EXPECT_EQ(empty["error_code"].AsInteger(), 5);
  ASSERT_THAT(empty["dummy_matches"].Items(), SizeIs(4));
  EXPECT_EQ(empty["dummy_matches"].Items()[0]["label"].AsText(),
            R"({"s_match_id":"Beginner","table_type":2,"table_level":1,"vip":false,"buy_in_min":2000,)"
            R"("buy_in_max":20000,"boot_amount":100,"max_players":9,"total_sitting":0,"is_pvt":false})");

  guest.Join(guest.Create(POKER));
  const Json live = search(poker)["live_matches"].Items().at(0);
  const auto label = FromJson<MatchLabelModel>(live["label"].AsText());
  EXPECT_EQ(live["match_id"].AsText(), guest.table);
  // Six are seated but seven are counted, because the guest has joined without sitting down.
  EXPECT_EQ(label.total_sitting, 6);
  EXPECT_EQ(services.matches.Headcount(Venue::Poker), 7);
  EXPECT_THAT(search(R"({"table_type":2,"vip":true})")["live_matches"].Items(), IsEmpty());
  // With the filter on, the short id from the label is enough to find the table; no table type is
  // given.
  EXPECT_THAT(search(R"({"filter_on":true,"table_id":")" + label.s_match_id + "\"}")["live_matches"].Items(),
              SizeIs(1));
  EXPECT_EQ(search(R"({"table_type":2,"filter_on":true,"table_id":"1"})")["error_code"].AsInteger(), 5);
}

TEST_F(TablesTest, RefusesJoinsInTheWordsThatTheClientKnows) {
  Guest& guest = NewGuest();
  const std::string first = guest.Create(NORMAL), second = guest.Create(POKER), vip = guest.Create(NORMAL, 0, true);
  EXPECT_THAT([&] { guest.Join("gone"); }, IsRefused("Match not found"));
  EXPECT_THAT([&] { guest.Join(vip); }, IsRefused("you can't join a vip table"));
  guest.Join(first);
  EXPECT_THAT([&] { guest.Join(second); }, IsRefused("you are not allowed to join this table"));
  // Three of the four joins so far were refused, yet the guest has received a single message.
  EXPECT_THAT(guest.News(), ElementsAre(500));

  // A VIP may be at two tables at once, so the VIP table is now open to the guest while the third
  // table is still refused.
  services.accounts.SetVip(guest.id, true);
  guest.Join(vip);
  EXPECT_THAT([&] { guest.Join(second); }, IsRefused("you are not allowed to join this table"));
  EXPECT_EQ(guest.Me().lastMatchId, vip);
  // The request names no table, and the reply shows that the latest one was left. `lastMatchId`
  // then falls back to the table that the guest is still at.
  guest.Send(50, R"({"match_id":"","openLobby":true})");
  EXPECT_EQ(guest.Last(1000).Dump(), R"({"match_id":")" + vip + R"(","openLobby":true})");
  EXPECT_EQ(guest.Me().lastMatchId, first);
}

TEST_F(TablesTest, ASwitchOffersAnotherTableOfTheSameStakesAndOpensOneIfNeedBe) {
  Guest &guest = NewGuest(), &other = NewGuest();
  guest.Join(guest.Create(VARIATION, 1));
  const auto candidates = [&] {
    return *FromJson<SwitchTableReturn>(
                guest.Call("get_switch_tables", ToJson(SwitchTableCall{VARIATION, false, guest.table})))
                .match_ids;
  };
  // No second table of these stakes exists yet, so the first request has to open one. `at(0)`
  // throws if the list is empty, which fails the test here rather than further down.
  const std::string opened = candidates().at(0);
  EXPECT_NE(opened, guest.table);
  EXPECT_THAT(candidates(), ElementsAre(opened)) << "asking again opens no third table";
  other.Join(opened);
  // Level 1 has a boot of 500, so the table that was opened has the stakes of the guest's own.
  EXPECT_EQ(other.Snapshot().table_info->boot_amount, 500);
  EXPECT_THAT(candidates(), ElementsAre(opened));
}

TEST_F(TablesTest, ClosesTablesThatNobodyJoinsOrPlaysAt) {
  Guest& guest = NewGuest();
  const std::string unused = guest.Create(POKER);
  guest.Join(guest.Create(NORMAL));
  // The unused table is gone after 31 seconds. The other one has a guest and stays until the long
  // idle limit, although that guest never sits down.
  clock.Advance(31s);
  EXPECT_FALSE(services.matches.Find(unused));

  clock.Advance(15min);
  EXPECT_EQ(guest.News().back(), 2000);
  EXPECT_FALSE(services.matches.Find(guest.table));
  EXPECT_EQ(guest.Me().lastMatchId, "");
  // House players had chips on the table too, so the sum covers their stakes as well as the
  // guest's.
  EXPECT_EQ(services.database.Number("SELECT sum(chips) FROM stakes"), 0);
}

TEST_F(TablesTest, HousePlayersAreThereAtOnceWaitForTheNewcomerAndKeepASeatFree) {
  Guest& guest = NewGuest();
  guest.Join(guest.Create(NORMAL));
  clock.Advance(15s);
  EXPECT_EQ(guest.Snapshot().table_info->total_sitting, 3);
  // Three house players are seated, but no hand starts until a person sits down. The deal after
  // that includes four players.
  EXPECT_EQ(guest.Snapshot().game_model.game_state, GameState::WAITING);
  guest.Sit(2, 10'000);
  EXPECT_THAT(Await(guest, 603)["player_data_list"].Keys(), SizeIs(4));

  // A second person makes one house player give way: four were in the last deal, and three are
  // seated once the next message 601 has come.
  NewGuest().Join(guest.table);
  Await(guest, 601);
  EXPECT_EQ(guest.Snapshot().table_info->total_sitting, 3) << "one seat for the second person, and one to spare";

  // The predicate picks a house account that is not at a table already.
  const Account invited = *services.houseAccounts.Pick(0, [](const Account& a) { return a.lastMatchId.empty(); });
  services.matches.Find(guest.table)->OnInvited(invited);
  EXPECT_TRUE(Await(guest, 603)["player_data_list"][invited.id].GetKind() == Json::Kind::Object);
  // The invited player is in the hand, and the number seated is still three, so an invitation does
  // not use up the free seats.
  EXPECT_EQ(guest.Snapshot().table_info->total_sitting, 3);
}

TEST_F(TablesTest, LeavingInMidHandReturnsTheUnbetChipsAndRecordsTheLoss) {
  OpenForPersons(NORMAL, 3);
  Await(Watcher(), 603);
  // All three are looked up before anyone acts, because `OnTurn` counts from the player whose turn
  // it is and would name others after the first bet.
  Guest &leaver = OnTurn(), &winner = OnTurn(1), &loser = OnTurn(2);
  leaver.Send(200, R"({"bet_amount":200})");
  leaver.Send(50, "{}");
  // The boot of 100 and the bet of 200 are lost. The rest of the chips brought to the table are
  // back in the wallet while the hand goes on.
  EXPECT_EQ(leaver.Me().chips, kWallet - 300);
  EXPECT_EQ(LastAmount(leaver), -300);
  EXPECT_THAT(Watcher().Last(511)["player_data_list"].Keys(), ElementsAre(leaver.id));

  loser.Send(101);
  winner.Send(50, "{}");
  EXPECT_EQ(LastAmount(leaver), -300);
  EXPECT_EQ(LastAmount(winner), 400);
  const Account account = winner.Me();
  // The pot is three boots of 100 and the bet of 200, 500 in all. The winner put in 100 of it,
  // which leaves a gain of 400.
  EXPECT_EQ(std::tuple(account.chips, account.handsPlayed, account.handsWon, account.highestPot),
            std::tuple(kWallet + 400, 1, 1, 500));
  EXPECT_EQ(std::pair(leaver.Me().handsPlayed, leaver.Me().handsWon), std::pair(1, 0));
}

TEST_F(TablesTest, ADroppedPlayerKeepsTheSeatForAMinute) {
  OpenForPersons(NORMAL, 2);
  Guest& guest = guests[0];
  guest.Close();
  clock.Advance(59s);
  guest.Connect();
  guest.Join(guest.table);
  // It is now 64 seconds since the line dropped, so a removal that was still pending from the drop
  // would have taken the seat.
  clock.Advance(5s);
  EXPECT_EQ(guest.Snapshot().seat_update_data.seat_model_list.at(0).player_id, guest.id);

  guest.Close();
  clock.Advance(61s);
  EXPECT_EQ(guest.Me().lastMatchId, "");
  // How the hand went is not fixed, so the balance is checked against the result that the house
  // reports.
  EXPECT_EQ(guest.Me().chips, kWallet + LastAmount(guest));
}

TEST_F(TablesTest, ComingBackToAnotherTableGivesUpTheOldSeat) {
  Guest& guest = NewGuest();
  const int64_t wallet = guest.Me().chips;
  guest.Join(guest.Create(NORMAL));
  guest.Sit(2, 10'000);
  guest.Close();
  guest.Connect();
  guest.Join(guest.Create(POKER));
  // The test never moves the clock after the drop, so it is the join at the second table that
  // frees the seat and returns the 10,000, not the minute's wait.
  EXPECT_EQ(guest.Me().chips, wallet);
  EXPECT_EQ(services.matches.Headcount(Venue::TeenPatti), 0);
}

TEST_F(TablesTest, AJackpotIsAnnouncedAtEveryTableOnceTheReelsHaveStopped) {
  Guest &player = NewGuest(), &elsewhere = NewGuest(), &inTheMenu = NewGuest();
  player.Join(player.Create(NORMAL));
  elsewhere.Join(elsewhere.Create(POKER));
  services.ledger.SetWallet(player.id, kWallet);
  // Spins until the reels show three eights. Each losing spin costs 100, so the balance is
  // compared with the account afterwards and not with `kWallet`.
  do {
    player.Send(310, R"({"jackpot_id":1,"bet_amount":100})");
  } while (player.Last(910)["cards"].Dump() != "[8,8,8]");
  EXPECT_EQ(player.Last(910)["c_chips"].AsInteger(), player.Me().chips);
  // The result is already known to the player here, but the announcement is held back for the five
  // seconds that follow.
  EXPECT_THAT(player.notifications, IsEmpty());

  clock.Advance(5s);
  ASSERT_THAT(elsewhere.notifications, SizeIs(1));
  EXPECT_EQ(elsewhere.notifications[0]["code"].AsInteger(), 1000);
  EXPECT_EQ(elsewhere.notifications[0]["content"].AsText(),
            fmt::format(R"({{"winner_name":"Guest 0","amount_won":{},"bet_amount":100}})",
                        player.Last(910)["reward"].AsInteger()));
  EXPECT_THAT(inTheMenu.notifications, IsEmpty());
}

TEST(TableRestart, AHouseKilledInMidHandGivesEveryChipBackAndKeepsItsJackpots) {
  const QTemporaryDir folder;
  ManualClock clock;
  // Joins the chips of every account into one string, so a single chip missing from anyone, house
  // players included, shows up in the comparison.
  const auto wallets = [](Services& services) {
    return services.database.Query("SELECT group_concat(chips) FROM accounts").front().Text();
  };
  std::string before, jackpots, guestId;
  {
    // Nothing is written when these are destroyed, so the end of the scope is as good as a kill.
    Services services(clock, folder.path().toStdString(), 7);
    Tables tables(services);
    Guest guest(services, "Guest"), leaver(services, "Leaver");
    const std::string table = guest.Create(NORMAL);
    // Taken before anyone joins, since sitting down moves chips out of the wallets.
    before = wallets(services);
    guest.Join(table);
    leaver.Join(table);
    // Offers each listed seat to both persons in turn, so the test need not know which seats the
    // house players have taken.
    for (const auto& [seat, model] : guest.Snapshot().seat_update_data.seat_model_list) {
      for (Guest* person : {&guest, &leaver}) person->Sit(seat, 5000);
    }
    clock.Advance(6s);
    leaver.Send(50, "{}");
    ASSERT_EQ(guest.Snapshot().game_model.amount_in_pot, 400);
    ASSERT_EQ(guest.Snapshot().game_model.game_state, GameState::INPLAY);

    const int64_t wallet = guest.Me().chips;
    for (int spin = 0; spin < 5; ++spin) guest.Send(310, R"({"jackpot_id":1,"bet_amount":100})");
    // Puts back what the five spins won or lost. Without this the final comparison with `before`
    // would fail because of the slot machine and not the hand.
    services.ledger.SetWallet(guest.id, wallet);
    guest.Send(311);
    jackpots = guest.Last(911).Dump();
    guestId = guest.id;
  }
  Services services(clock, folder.path().toStdString());
  // Even the leaver, who had gone before the end, gets back what was left in the unfinished pot.
  EXPECT_EQ(wallets(services), before);
  EXPECT_EQ(services.accounts.Get(guestId).lastMatchId, "");
  EXPECT_EQ(ToJson(MiniGames(services).Jackpots()), jackpots);
  // Shows that the spins did change the jackpots; otherwise the check above would also pass on
  // freshly made ones.
  EXPECT_NE(ToJson(SlotMachine().Jackpots()), jackpots);
}

TEST(GiftCatalogue, IsTheOneThatTheClientBundles) {
  // The path starts from this source file, so the test does not depend on the working directory
  // but needs the source tree in place when it runs.
  const auto path = std::filesystem::path(__FILE__).parent_path() / "../../../assets/text/giftsJson.json";
  // Parsing and dumping the file removes differences of spacing, so what is compared is the
  // content.
  EXPECT_EQ(Json::Parse(ReadTextFile(path).value()).Dump(), ToJson(GiftCatalogue()));
}

}  // namespace
}  // namespace velmora::house
