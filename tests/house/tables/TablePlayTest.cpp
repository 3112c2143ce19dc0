/*
 * Plays scripted hands at tables full of persons and checks the exact messages, amounts and
 * deadlines each of them gets. OpenForPersons seats the first guests and leaves the rest watching,
 * so the Watcher shows what a bystander is told. OnTurn finds players by their place in the turn
 * order, since the tests do not know who starts. Asking for a snapshot adds a message to the
 * Watcher's news, so ForgetNews has to follow OnTurn before news is compared.
 */
#include "TableFixture.h"

namespace velmora::house {
namespace {

using namespace testing;
using enum TableType;

using TablePlayTest = TableFixture;

// A place in the template list, for the tests that bet hundreds of thousands of chips.
constexpr int kChampion = 3;

std::string SideShowWith(const Guest& guest) { return R"({"sideshow_player_id":")" + guest.id + "\"}"; }

TEST_F(TablePlayTest, SittingTurnsTheTableAndRefusalsCarryTheTrueWallet) {
  OpenForPersons(POKER, 1);
  Guest& guest = guests[1];
  services.ledger.SetWallet(guest.id, 5000);
  ForgetNews();
  // Seat 0 is taken, and -1 and 9 lie outside the seats. The buy-in starts at 2000, so 1999 is one
  // too few, while 5001 is one more than the wallet holds. INT64_MAX gets code 10 and not 2, so
  // the table's limits come before the wallet.
  const struct {
    int seat;
    int64_t chips, code;
  } refusals[] = {{0, 2000, 3},   {-1, 2000, 10},     {9, 2000, 10}, {8, 1999, 10},
                  {8, -5000, 10}, {8, INT64_MAX, 10}, {8, 5001, 2}};
  for (const auto& [seat, chips, code] : refusals) {
    guest.Sit(seat, chips);
    EXPECT_EQ(guest.Last(520)["error_code"].AsInteger(), code) << seat << ' ' << chips;
    EXPECT_EQ(guest.Last(520)["c_chips"].AsInteger(), 5000);
  }
  // Refusals go to the guest who asked and to nobody else.
  EXPECT_THAT(Watcher().News(), IsEmpty());

  guest.Sit(8, 2000);
  EXPECT_EQ(guest.Last(520)["seat_offset"].AsInteger(), 5);
  EXPECT_EQ(guest.Last(520)["c_chips"].AsInteger(), 3000);
  EXPECT_THAT(Watcher().Last(521)["seat_model_list"].Keys(), ElementsAre("8"));
  guest.Send(101);
  // Standing up returns the 2000 chips to the 3000 left in the wallet.
  EXPECT_EQ(guest.Last(522)["c_chips"].AsInteger(), 5000);
  // The second player to sit starts the countdown with 601, and their leaving takes the table back
  // to 600.
  EXPECT_THAT(Watcher().News(), ElementsAre(521, 601, 521, 600));
}

TEST_F(TablePlayTest, AHandOfTeenPattiIsToldInTheOrderAndAtThePaceOfTheClient) {
  OpenForPersons(NORMAL, 2);
  ForgetNews();
  clock.Advance(5s);
  EXPECT_THAT(Watcher().News(), ElementsAre(602, 603, 701));
  // The turn opens just as the five seconds are over. The client then needs 3720 ms for dealing,
  // and the player has 20 seconds after that.
  const int64_t deadline = clock.NowMs() + 3720 + 20'000;
  Guest &first = OnTurn(), &second = OnTurn(1);
  // With two players, the one who is not the dealer starts.
  EXPECT_EQ(Watcher().Last(602)["dealer_player_id"].AsText(), second.id);
  // The pot of 200 is the boot of 100 from each of the two.
  EXPECT_EQ(first.Last(702)["turn_data"].Dump(),
            fmt::format(R"({{"last_bet_amount":0,"last_seat_no":-1,"pot_amount":200,"next_turn_seat_no":{},)"
                        R"("next_turn_timeout":{}}})",
                        &first == &guests[0] ? 0 : 1, deadline));

  ForgetNews();
  // Looking at the cards doubles the price: the bets on offer are now 200 and 400.
  first.Send(110);
  EXPECT_EQ(first.Last(620)["player_turn_info"].Dump(),
            R"({"can_show":true,"can_sideshow":false,"can_allin":false,"can_play":true,"raised_bet":400,)"
            R"("current_bet":200})");
  first.Send(200, R"({"bet_amount":400})");
  // The second player has not looked and so pays half of the 400 for the show.
  second.Send(200, R"({"bet_amount":200,"is_show":true})");
  EXPECT_THAT(first.News(), ElementsAre(620, 700, 701, 701, 604));
  EXPECT_THAT(second.News(), ElementsAre(621, 702, 700, 701, 604));
  EXPECT_EQ(first.Last(701)["next_turn_seat_no"].AsInteger(), -1);
  // The boots of 200, then 400, then 200 for the show.
  EXPECT_EQ(first.Last(604)["total_pot_amount"].AsInteger(), 800);

  clock.Advance(3720ms + 3200ms);
  // The hand is decided, but the next countdown waits until the client has finished its
  // animations.
  EXPECT_THAT(first.News(), IsEmpty()) << "the client is still dealing, and then paying";
  Await(first, 601);
}

class StartOfAHandTest : public TableFixture, public testing::WithParamInterface<TableType> {};
INSTANTIATE_TEST_SUITE_P(Games, StartOfAHandTest, Values(NORMAL, POKER_PATTI, POKER));

TEST_P(StartOfAHandTest, ListsThoseDealtInAndNotTheWatchers) {
  OpenForPersons(GetParam(), 2);
  clock.Advance(5s);
  const Json players = Watcher().Last(603)["player_data_list"];
  // The table is full of guests, but only the two seated ones may be listed.
  EXPECT_THAT(players.Keys(), UnorderedElementsAre(guests[0].id, guests[1].id));
  for (const std::string& id : players.Keys()) {
    EXPECT_EQ(players[id]["player_model"]["player_state"].AsInteger(), 2);
  }
}

TEST_F(TablePlayTest, BadMessagesChangeNothingAndReachNobodyElse) {
  OpenForPersons(NORMAL, 3);
  Await(Watcher(), 603);
  Guest &player = OnTurn(), &next = OnTurn(1);
  // Each answer lists what the sender alone hears. The largest number is 2 to the power of 64 plus
  // 100, which would wrap around to a valid bet of 100; it has to be dropped like text that is not
  // JSON. Numbers that fit but break the rules get the turn again with 702.
  const struct {
    Guest& from;
    int opcode;
    std::string body;
    std::vector<int> answer;
  } cases[] = {
      {next, 200, R"({"bet_amount":100})", {}},
      {next, 220, R"({"is_accepted":true})", {}},
      {next, 250, R"({"game_mode_id":1})", {}},
      {player, 200, R"({"bet_amount":-100})", {702}},
      {player, 200, R"({"bet_amount":99})", {702}},
      {player, 200, R"({"bet_amount":9223372036854775807})", {702}},
      {player, 200, R"({"bet_amount":18446744073709551716})", {}},
      {player, 200, R"({"bet_amount":100,"is_show":true})", {702}},
      {player, 200, R"({"bet_amount":9900,"is_all_in":true})", {702}},
      {player, 200, "not JSON", {}},
      {player, 210, SideShowWith(next), {702}},
      {player, 100, R"({"seat_no_model":{"seat_no":4},"buy_in_model":{"buy_in_amount":2000}})", {520}},
      {player, 120, R"({"buy_in_amount":2000})", {630}},
      {player, 140, R"({"send_to_all":true,"gift_id":15})", {650}},
      {player, 140, R"({"send_to_all":true,"gift_id":-1})", {650}},
      {player, 140, R"({"receiver_player_id":"nobody","gift_id":0})", {650}},
      {player, 150, R"({"sId":")" + next.id + R"(","toAll":true,"msg":"I cheat"})", {}},
      {player, 20, "", {}},
      {player, 12345, "{}", {}},
      {guests[3], 110, "", {}},
      {guests[3], 130, "", {}},
      {guests[3], 101, "", {522}},
  };
  const std::string before = ToJson(Watcher().Snapshot());
  for (const auto& [from, opcode, body, answer] : cases) {
    // Also clears the snapshot that the Watcher asked for in the round before.
    ForgetNews();
    from.Send(opcode, body);
    EXPECT_EQ(from.News(), answer) << opcode << body;
    // The sender's answer has been taken by now, so this holds for the sender too.
    for (Guest& guest : guests) EXPECT_THAT(guest.News(), IsEmpty()) << opcode << body;
    // The clock stands still during the loop, so any difference comes from the message.
    EXPECT_EQ(ToJson(Watcher().Snapshot()), before) << opcode << body;
  }
  EXPECT_EQ(player.Me().chips, kWallet - buyIn);
}

TEST_F(TablePlayTest, ASideShowSurvivesARejoinAndShowsItsCardsOnlyToTheTwo) {
  OpenForPersons(NORMAL, 3);
  Await(Watcher(), 603);
  // With three players, OnTurn(2) is the one just before the asker.
  Guest &asker = OnTurn(), &asked = OnTurn(2), &third = OnTurn(1);
  asker.Send(110);
  asked.Send(110);
  ForgetNews();
  asker.Send(210, SideShowWith(asked));
  EXPECT_THAT(asked.News(), ElementsAre(701, 710));
  // Three boots of 100 and the 200 that the asker pays for the side show.
  EXPECT_EQ(asked.Last(701)["pot_amount"].AsInteger(), 500);
  EXPECT_EQ(asked.Last(710)["last_bet_amount"].AsInteger(), 200);

  asked.Join(asked.table);
  // The snapshot alone is not enough to answer, so the request is sent again after it.
  EXPECT_THAT(asked.News(), ElementsAre(500, 710));
  // A refusal from the third player must not count, or the acceptance after it would come too
  // late.
  third.Send(220, R"({"is_accepted":false})");
  asked.Send(220, R"({"is_accepted":true})");
  EXPECT_THAT(asker.Last(711)["cards_data_list"].Keys(), UnorderedElementsAre(asker.id, asked.id));
  EXPECT_THAT(third.Last(711)["cards_data_list"].Keys(), IsEmpty());
  // The third player learns who lost, but not with which cards.
  EXPECT_EQ(third.Last(711)["loser_player_data"]["player_model"]["player_state"].AsInteger(), 4);
  // Two players are left, so a show has become possible.
  EXPECT_TRUE(Await(third, 702)["player_turn_info"]["can_show"].AsBool());
}

TEST_F(TablePlayTest, AnUnansweredSideShowIsRefusedAndAMissedTurnPacks) {
  OpenForPersons(POKER_PATTI, 3);
  Await(Watcher(), 603);
  Guest &asker = OnTurn(), &asked = OnTurn(1);
  asker.Send(110);
  asked.Send(110);
  asker.Send(210, SideShowWith(asked));
  const Json result = Await(asker, 711);
  EXPECT_FALSE(result["is_accepted"].AsBool());
  // The asked player is named here even though a refusal has no loser.
  EXPECT_EQ(result["loser_player_data"]["player_model"]["player_id"].AsText(), asked.id);

  const int64_t deadline = Await(asked, 702)["turn_data"]["next_turn_timeout"].AsInteger();
  EXPECT_EQ(Await(asked, 701)["last_player_action"].AsInteger(), 1);
  // Await moves in steps of 100 ms, so the time can be off by up to one step.
  EXPECT_NEAR(clock.NowMs() - deadline, 0, 100);
}

TEST_F(TablePlayTest, OnlyTheDealerPicksTheVariationAndTheHousePicksIfTheyDoNot) {
  OpenForPersons(VARIATION, 3);
  const std::string dealer = Await(Watcher(), 602)["dealer_player_id"].AsText();
  EXPECT_EQ(Watcher().Snapshot().tp_game_data->game_mode_data->dealer_player_id, dealer);
  // The dealer's 5 does not exist and the others may not choose, so nobody has picked anything
  // yet. Had one of the 1s counted, the mode below would not be 4.
  for (Guest& guest : guests) guest.Send(250, guest.id == dealer ? R"({"game_mode_id":5})" : R"({"game_mode_id":1})");
  for (Guest& guest : guests) guest.Send(250, R"({"game_mode_id":4})");
  EXPECT_EQ(Watcher().Last(603)["game_mode"].AsInteger(), 4);

  Guest& player = OnTurn();
  player.Send(110);
  player.Send(200, R"({"is_fold":true})");
  // In this mode the cards of the player who folded become the jokers for everybody.
  EXPECT_EQ(Watcher().Last(750)["joker_cards_list"].Dump(), player.Last(620)["cards_data"]["cards_id_list"].Dump());

  const int64_t deadline = Await(Watcher(), 602)["selection_time"].AsInteger();
  // The dealer stays silent this time, so the house has to pick a valid mode when the selection
  // time is over.
  EXPECT_THAT(Await(Watcher(), 603)["game_mode"].AsInteger(), AllOf(Ge(1), Le(4)));
  EXPECT_NEAR(clock.NowMs() - deadline, 0, 100);
}

TEST_F(TablePlayTest, PokersAutomaticActionsPlayOneTurnWithoutOpeningIt) {
  OpenForPersons(POKER, 4);
  Await(Watcher(), 603);
  Guest &raiser = OnTurn(), &caller = OnTurn(1), &folder = OnTurn(2), &checker = OnTurn(3);
  caller.Send(205, R"({"call_any":true})");
  folder.Send(205, R"({"check_fold":true})");
  // A check is impossible after the raise, so this wish lapses and the turn opens as usual.
  checker.Send(205, R"({"check":true})");
  EXPECT_TRUE(caller.Snapshot().poker_game_data->auto_play_actions->call_any);
  ForgetNews();
  raiser.Send(200, R"({"raised_amount":300,"player_action":4})");
  const Json turn = Await(checker, 702);
  // The raiser and the caller put in 300 each, on top of the 150 already in the pot.
  EXPECT_EQ(turn["turn_data"]["pot_amount"].AsInteger(), 750);
  EXPECT_EQ(turn["turn_data"]["last_player_action"].AsInteger(), 1);
  // The caller hears of turns but never gets 702, so their own turn was played without being
  // opened.
  EXPECT_THAT(caller.News(), Each(701));

  checker.Send(200, R"({"player_action":1})");
  EXPECT_THAT(Await(caller, 800)["community_cards_list"].Items(), SizeIs(3));
  // The call_any wish was good for one turn only, so the caller is asked again.
  EXPECT_TRUE(Await(caller, 702)["player_turn_info"]["can_check"].AsBool()) << "the raiser's missed turn is a check";
}

TEST_F(TablePlayTest, ChipsAddedOnTurnCanBePlayedAtOnce) {
  OpenForPersons(POKER, 3, kChampion);
  Await(Watcher(), 603);
  Guest& player = OnTurn();
  ForgetNews();
  player.Send(120, R"({"buy_in_amount":200000})");
  // The turn is sent again because the added chips raise the largest possible bet.
  EXPECT_THAT(player.News(), ElementsAre(630, 702));
  EXPECT_THAT(Watcher().News(), ElementsAre(631));
  EXPECT_EQ(player.Last(630)["c_chips"].AsInteger(), kWallet - buyIn - 200'000);
  EXPECT_EQ(player.Last(702)["player_turn_info"]["raised_max_bet"].AsInteger(), buyIn + 200'000);
}

TEST_F(TablePlayTest, TheBrokeBuyInAgainIfTheyAskedToAndTheAbsentAreStoodUp) {
  // Seats nobody, because the two players below have to sit down with automatic buy-in.
  OpenForPersons(NORMAL, 0, kChampion);
  guests[0].Sit(0, buyIn, true);
  guests[1].Sit(1, buyIn, true);
  Await(Watcher(), 603);
  // Both put in everything they have left, so one of them is broke after the hand.
  for (int turn = 0; turn < 2; ++turn) OnTurn().Send(200, R"({"bet_amount":990000,"is_all_in":true})");
  // The loser is the one missing from the list of winners.
  Guest& loser =
      guests[Watcher().Last(604)["pot_winner_data"].Items()[0]["winners_list"][guests[0].id].IsNull() ? 0 : 1];
  EXPECT_EQ(Await(loser, 630)["c_chips"].AsInteger(), kWallet - 2 * buyIn);
  EXPECT_TRUE(Watcher().Last(631).IsNull());

  // Nobody acts from here on, so missed turns stand a player up until the table is back to waiting
  // with one.
  Await(Watcher(), 600);
  EXPECT_EQ(Watcher().Snapshot().table_info->total_sitting, 1);
}

TEST_F(TablePlayTest, TipsAndGiftsComeFromTheWalletAndFlyOnceForEverybody) {
  OpenForPersons(NORMAL, 3);
  Guest& sender = guests[0];
  ForgetNews();
  sender.Send(130);
  sender.Send(140, R"({"receiver_player_id":"","send_to_all":true,"gift_id":10})");
  EXPECT_THAT(sender.News(), ElementsAre(641, 650));
  EXPECT_THAT(Watcher().News(), ElementsAre(641, 651));
  EXPECT_THAT(Watcher().Last(651)["receivers_player_id"].Items(), SizeIs(3));
  // The tip costs 100, and the gift costs 250 for each of its three receivers.
  EXPECT_EQ(sender.Last(650)["c_chips"].AsInteger(), kWallet - buyIn - 100 - 3 * 250);

  // One chip short of the tip, which then fails without a message to the others.
  services.ledger.SetWallet(sender.id, 99);
  sender.Send(130);
  sender.Send(140, R"({"receiver_player_id":")" + guests[1].id + R"(","gift_id":0})");
  EXPECT_EQ(sender.Last(650)["error_code"].AsInteger(), 2);
  EXPECT_THAT(Watcher().News(), IsEmpty());
}

TEST_F(TablePlayTest, ChatCarriesTheTrueNameKeepsThirtyLinesAndHidesPrivateOnes) {
  OpenForPersons(NORMAL, 0);
  Guest &sender = guests[0], &receiver = guests[1];
  for (int i = 0; i < 31; ++i)
    sender.Send(150, ToJson(ChatMessageData{"Dealer", sender.id, "", true, std::to_string(i)}));
  EXPECT_EQ(sender.Last(660).Dump(),
            R"({"sName":"Guest 0","sId":")" + sender.id + R"(","rId":"","toAll":true,"msg":"30","type":0})");
  EXPECT_EQ(Watcher().Snapshot().chat_messages->front().msg, "1");

  sender.Send(150, ToJson(ChatMessageData{"", sender.id, receiver.id, false, "psst"}));
  EXPECT_EQ(receiver.Snapshot().chat_messages->back().msg, "psst");
  // A private line must be missing both from the bystander's snapshot and from the live messages.
  EXPECT_EQ(Watcher().Snapshot().chat_messages->back().msg, "30");
  EXPECT_EQ(Watcher().Last(660)["msg"].AsText(), "30");
}

}  // namespace
}  // namespace velmora::house
