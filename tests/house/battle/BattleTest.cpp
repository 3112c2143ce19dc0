/*
 * Plays whole battles by moving a manual clock, and checks the messages guests hear, the cards
 * they hold and the chips they end with. Guests join and send numbered opcodes, and Await lets
 * time run until a wanted one arrives, so house players and timers act in between. Wallets and
 * stakes are summed separately: once a dealt battle is over nothing may stay staked, and only the
 * commission may be missing. The last test checks the house's choice of cards without a house.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "../rules/CardText.h"
#include "../tables/Guest.h"
#include "house/House.h"
#include "house/rules/BattleTactics.h"
#include "house/rules/ThreeCardRanker.h"
#include "platform/engine/ManualClock.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr auto kJoin = R"({"table_type":0,"bet_amount":1000})";
constexpr int64_t kWallet = 10'000;

Cards CardsIn(const Json& list) { return FromJsonValue<Cards>(list); }
// Takes the cards from one index up to but not including the other. Nothing checks the range, so
// both must lie within the cards.
Cards Part(const Cards& cards, int from, int to) { return {cards.begin() + from, cards.begin() + to}; }

class BattleTest : public testing::Test {
 protected:
  BattleTest() { Start(); }

  // Guests are cleared first because they were built on the old house, which emplace destroys
  // before it makes the new one. The clock is not reset. Given the same folder twice, this acts as
  // a restart.
  void Start(const std::string& dataDir = {}, uint64_t seed = 1) {
    guests.clear();
    house.emplace(clock, Options{.dataDir = dataDir, .listen = "", .seed = seed});
    house->company.reset();
  }

  // The returned reference stays valid while more members are added, because a deque that grows at
  // its end does not move its elements.
  Guest& Member() {
    Guest& guest = guests.emplace_back(*house, fmt::format("Guest {}", guests.size()));
    house->ledger.SetWallet(guest.id, kWallet);
    house->clubs.SetPlace({guest.id, ClubId(), ClubState::MEMBER});
    return guest;
  }
  std::string ClubId() { return house->clubs.Search("ROYAL TRAIL", 1).at(0).id; }

  /// Guest n sits in seat n.
  void DealTo(int persons) {
    for (int i = 0; i < persons; ++i) Member().Join(kJoin);
    Await(guests[0], 603);
  }

  // Steps the clock by 50 ms until the guest hears the opcode, and throws after 10,000 steps,
  // which is 500 seconds of house time. Messages heard before the call do not count, so waiting
  // for one that has already come fails or finds a later one.
  Json Await(Guest& guest, int opcode) {
    const size_t from = guest.heard.size();
    for (int step = 0; step < 10'000; ++step) {
      clock.Advance(50ms);
      for (size_t i = from; i < guest.heard.size(); ++i) {
        if (guest.heard[i].opcode == opcode) return guest.heard[i].body;
      }
    }
    throw std::runtime_error(fmt::format("Opcode {} never came.", opcode));
  }

  // Joining by the id of the table where the guest already sits brings a new 500 and not a second
  // seat.
  static Json Snapshot(Guest& guest) {
    guest.Join(guest.table);
    return guest.Last(500);
  }

  // A slot left empty is sent as -1. The doubled braces are fmt's way to write a literal one.
  static void Arrange(Guest& guest, const Cards& loose, const Cards& turnSlots) {
    guest.Send(400, fmt::format(R"({{"my_cards":{},"turn_cards":{}}})", ToJson(loose), ToJson(turnSlots)));
  }
  static void Play(Guest& guest, const Cards& cards) {
    guest.Send(200, fmt::format(R"({{"cards":{}}})", ToJson(cards)));
  }

  // An empty answer means that the guest was let in and has really joined, so a call that succeeds
  // changes the table.
  static std::string RefusalOf(Guest& guest, const std::string& text) {
    try {
      guest.Join(text);
      return "";
    } catch (const Refusal& refusal) {
      return refusal.what();
    }
  }

  // The net result: a guest who paid 1,100 for the seat and won nothing gets -1100.
  static int64_t LastAmount(Guest& guest) {
    const auto request = fmt::format(R"({{"matchid":"{}","userid":"{}"}})", guest.table, guest.id);
    return Json::Parse(guest.Call("get_last_match_amount", request))["amount"].AsInteger();
  }

  int64_t InWallets() { return house->database.Number("SELECT sum(chips) FROM accounts"); }
  // A sum over no rows is null in SQL, and coalesce makes it the 0 that finished battles are
  // compared with.
  int64_t Staked() { return house->database.Number("SELECT coalesce(sum(chips), 0) FROM stakes"); }

  // The order of these members matters. They are destroyed from the last to the first, so guests
  // go before the house, and the house before its folder and clock.
  ManualClock clock;
  QTemporaryDir folder;
  std::optional<House> house;
  std::deque<Guest> guests;
};

/// Several deals, so that the guest both wins and loses.
class WholeBattleTest : public BattleTest, public testing::WithParamInterface<int> {};
// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeBattleTest, testing::Range(1, 7));

TEST_P(WholeBattleTest, OnePersonPlaysWithTheHouse) {
  Start({}, GetParam());
  Guest& me = Member();
  const int64_t chips = InWallets();
  const int64_t clubScore = house->clubs.Get(ClubId()).metadata.bc_won;
  me.Join(kJoin);
  // Joining takes the bet of 1,000 and a commission of 100, so 10,000 becomes 8,900.
  EXPECT_EQ(me.Last(500)["c_chips"].AsInteger(), kWallet - 1'100);
  EXPECT_EQ(me.Last(500)["seat_offset"].AsInteger(), 2);
  EXPECT_EQ(me.Me().lastMatchId, me.table);
  clock.Advance(2s);
  // Three house players take the free seats, one 510 each, and 601 follows once all four are
  // present.
  EXPECT_THAT(me.News(), ElementsAre(500, 510, 510, 510, 601));
  EXPECT_EQ(house->matches.Headcount(Venue::Battle), 4);

  const Json deal = Await(me, 603);
  // Four bets of 1,000 fill four pots of 1,000, one for each round.
  EXPECT_EQ(deal["pots"].Dump(), R"({"1":{"amount":1000,"state":1},"2":{"amount":1000,"state":0},)"
                                 R"("3":{"amount":1000,"state":0},"4":{"amount":1000,"state":0}})");
  // Await may stop up to one 50 ms step after the deal. Comparing tenths of a second forgives that
  // gap unless it crosses a multiple of 100 ms.
  EXPECT_EQ(deal["turn_start_time"].AsInteger() / 100, (clock.NowMs() + 20'000) / 100);
  Await(me, 604);

  std::set<Card> played;
  Cards mine;
  std::map<int64_t, int> values;
  int64_t won = 0;
  // Goes through what the guest heard in order. Messages with last_cards give a seat's three cards
  // and their rank. At the end of a round, 605 or for the last one 604, four seats must have shown
  // cards, and none may outrank the first winner named. The ranks are then cleared for the next
  // round.
  for (const auto& [matchId, opcode, body] : me.heard) {
    if (const Cards cards = CardsIn(body["last_cards"]); !cards.empty()) {
      played.insert(cards.begin(), cards.end());
      values[body["last_s_no"].AsInteger()] = RankThreeCards(cards).value;
    }
    // A 1600 carries the guest's own played cards. Over the four rounds they must add up to the
    // twelve that were dealt, in whatever order.
    if (opcode == 1600) std::ranges::copy(CardsIn(body["played_cards"]), std::back_inserter(mine));
    if (opcode != 604 && opcode != 605) continue;
    ASSERT_EQ(values.size(), 4u);
    const Json winners = body["pot_winner_data"].Items().at(0)["winners_list"];
    for (const auto& [seat, value] : values) EXPECT_LE(value, values[winners.Values().at(0)["seat_no"].AsInteger()]);
    if (!winners[me.id].IsNull()) won += winners[me.id]["c_won"].AsInteger();
    values.clear();
  }
  // Four seats with twelve cards each; a card played twice would leave the set smaller.
  EXPECT_EQ(played.size(), 48u);
  EXPECT_THAT(mine, UnorderedElementsAreArray(CardsIn(deal["cards"])));

  const Account after = me.Me();
  EXPECT_EQ(after.chips, kWallet - 1'100 + won);
  EXPECT_EQ(LastAmount(me), won - 1'100);
  EXPECT_EQ(after.lastMatchId, "");
  EXPECT_EQ(after.battlesPlayed, 1);
  EXPECT_EQ(after.battleChipsWon, won);
  // At least this much, since a house player from the same club could have won chips for it too.
  EXPECT_GE(house->clubs.Get(ClubId()).metadata.bc_won, clubScore + won);
  // The bets only change hands, so what leaves the wallets is four commissions of 100.
  EXPECT_EQ(InWallets(), chips - 400);
  EXPECT_EQ(Snapshot(me)["game_model"]["game_state"].AsInteger(), 4);

  me.News();
  clock.Advance(5s);
  EXPECT_THAT(me.News(), IsEmpty()) << "The client is in its Menu by now.";
  EXPECT_EQ(RefusalOf(me, me.table), "Match not found");
}

TEST_F(BattleTest, AdmitsOnlyClubMembersWhoCanPayAndComeInTime) {
  Guest stranger(*house, "Stranger");
  Guest& poor = Member();
  // This is exactly what a seat costs and is still refused, so a player needs more than 1,100.
  house->ledger.SetWallet(poor.id, 1'100);
  EXPECT_EQ(RefusalOf(stranger, kJoin), "Only club members can battle.");
  EXPECT_EQ(RefusalOf(poor, kJoin), "You don't have enough chips.");
  EXPECT_EQ(RefusalOf(poor, R"({"bet_amount":-1000})"), "There is no battle at that bet.");
  EXPECT_THROW(poor.Call("get_active_battle", kJoin), Refusal);

  Guest& first = Member();
  first.Join(kJoin);
  const std::string battle = first.table;
  clock.Advance(3s);
  EXPECT_EQ(RefusalOf(stranger, battle), "Only club members can battle.");
  EXPECT_EQ(Json::Parse(poor.Call("get_active_battle", kJoin))["match_id"].AsText(), battle);
  first.News();
  for (int i = 0; i < 3; ++i) Member().Join(kJoin);
  EXPECT_THAT(first.News(), ElementsAre(511, 510, 601, 511, 510, 601, 511, 510, 601)) << "House players make room.";
  Guest& late = Member();
  // Persons now hold all four seats, and no house player is left to make room.
  EXPECT_EQ(RefusalOf(late, battle), "battle table is full");
  Await(first, 603);
  EXPECT_EQ(RefusalOf(late, battle), "battle table is already started");

  late.Join(kJoin);
  EXPECT_EQ(RefusalOf(first, late.table), "You are in another battle.");
  // Asking for a different bet while in a battle leads back to that battle.
  first.Join(R"({"bet_amount":2500})");
  EXPECT_EQ(first.table, battle);
  // The dealt battle holds four bets of 1,000, its commission already taken. The other is not
  // dealt yet, so the late guest's whole 1,100 is still staked and can be given back.
  EXPECT_EQ(Staked(), 4 * 1'000 + 1'100);
}

TEST_F(BattleTest, OnlyTheOwnProfileNamesTheBattleSoThatNoFriendFollowsIntoIt) {
  Guest& fighter = Member();
  fighter.Join(kJoin);
  const auto matchSeenBy = [&](const Guest& viewer) {
    return Json::Parse(house->profiles.Show(fighter.Me(), viewer.Me()).metadata)["l_m_id"].AsText();
  };
  EXPECT_EQ(matchSeenBy(fighter), fighter.table);
  EXPECT_EQ(matchSeenBy(Member()), "");
}

TEST_F(BattleTest, TakesOnlyCardsThatThePlayerHoldsAndOnlyOnTheirTurn) {
  DealTo(4);
  Guest& me = guests[0];
  const Cards hand = CardsIn(me.Last(603)["cards"]);
  const Card foreign = CardsIn(guests[1].Last(603)["cards"])[0];
  Play(me, Part(hand, 0, 3));
  // This layout is valid: ten loose cards and two in slots make twelve. The two after it name
  // another player's card or one card twice and are ignored, so this one comes back after each
  // refused play below.
  Arrange(me, Part(hand, 2, 12), {hand[0], -1, hand[1]});
  Arrange(me, Part(hand, 3, 12), {hand[0], hand[1], foreign});
  Arrange(me, Part(hand, 3, 12), {hand[0], hand[1], hand[1]});
  Await(me, 702);

  for (const Cards& cards : {Cards{hand[0], hand[1], foreign},
                             {hand[0], hand[1], hand[1]},
                             {hand[0], hand[1], -1},
                             Part(hand, 0, 2),
                             Part(hand, 0, 4)}) {
    me.News();
    Play(me, cards);
    // A refused play is answered with the hand as it lay and a new 702, so the turn stays open.
    EXPECT_THAT(me.News(), ElementsAre(1600, 702));
    EXPECT_THAT(CardsIn(me.Last(1600)["played_cards"]), ElementsAre(hand[0], -1, hand[1]));
    EXPECT_EQ(CardsIn(me.Last(1600)["cards"]), Part(hand, 2, 12));
  }
  Play(me, Part(hand, 5, 8));
  // The play before this one ended the turn, so a second one is ignored and only one 701 is heard.
  Play(me, Part(hand, 8, 11));
  EXPECT_THAT(me.News(), ElementsAre(701));
  EXPECT_EQ(CardsIn(me.Last(701)["last_cards"]), Part(hand, 5, 8));

  Await(me, 702);
  me.News();
  Play(me, Part(hand, 5, 8));
  EXPECT_THAT(me.News(), ElementsAre(1600, 702)) << "Cards are played once.";
}

TEST_F(BattleTest, ASnapshotBringsBackTheHandAsItLay) {
  DealTo(1);
  Guest& me = guests[0];
  Cards hand = CardsIn(me.Last(603)["cards"]);
  // Reversed so that the layout differs from the order of the deal, which a snapshot could
  // otherwise return unnoticed.
  std::ranges::reverse(hand);
  Arrange(me, Part(hand, 3, 12), Part(hand, 0, 3));
  me.Close();
  me.Connect();
  Json battle = Snapshot(me)["tp_battle_data"];
  EXPECT_EQ(CardsIn(battle["my_cards_data"]["cards"]), Part(hand, 3, 12));
  EXPECT_EQ(CardsIn(battle["turn_cards"]), Part(hand, 0, 3));
  EXPECT_GT(battle["turn_start_time"].AsInteger(), clock.NowMs());

  const Json turn = Await(me, 702);
  battle = Snapshot(me)["tp_battle_data"];
  EXPECT_EQ(battle["turn_user_id"].AsText(), me.id);
  EXPECT_EQ(battle["tp_my_turn_data"].Dump(), turn.Dump());
  EXPECT_EQ(battle["turn_start_time"].AsInteger(), 0);

  EXPECT_EQ(CardsIn(Await(me, 1600)["played_cards"]), Part(hand, 0, 3)) << "A missed turn plays what was laid out.";
  // The slots still name the three cards just played. The house accepts that and keeps the new
  // order of the nine that are left.
  std::swap(hand[3], hand[4]);
  Arrange(me, Part(hand, 3, 12), Part(hand, 0, 3));
  const Json roundOver = Await(me, 605);
  battle = Snapshot(me)["tp_battle_data"];
  EXPECT_EQ(battle["round_over_data"].Dump(), roundOver.Dump());
  EXPECT_EQ(CardsIn(battle["my_cards_data"]["cards"]), Part(hand, 3, 12));
  EXPECT_EQ(battle["cards_data"].Keys().size(), 4u);

  // The replay of the round's end empties the client's slots, so these cards would be lost there.
  Arrange(me, Part(hand, 3, 11), {hand[11], -1, -1});
  EXPECT_EQ(CardsIn(Snapshot(me)["tp_battle_data"]["my_cards_data"]["cards"]), Part(hand, 3, 12));
}

// Walks the JSON to its full depth and takes each list item that is not an object for a card.
// Numbers outside lists, such as amounts, are passed over, so it suits only messages whose lists
// hold cards or objects.
void CollectCards(const Json& json, std::set<Card>& cards) {
  const bool isList = json.GetKind() == Json::Kind::List;
  if (!isList && json.GetKind() != Json::Kind::Object) return;
  for (const Json& item : isList ? json.Items() : json.Values()) {
    if (isList && item.GetKind() != Json::Kind::Object) cards.insert(FromJsonValue<Card>(item));
    CollectCards(item, cards);
  }
}

TEST_F(BattleTest, NoMessageOrSnapshotShowsACardBeforeItIsPlayed) {
  Guest& me = Member();
  me.Join(kJoin);
  while (me.Last(604).IsNull()) {
    clock.Advance(400ms);
    EXPECT_NE(Snapshot(me)["game_model"]["game_state"].AsInteger(), 2) << "That would send the client to its Menu.";
  }
  // An empty slot shows as -1, which gives nothing away. It also explains the counts below: 12 + 1
  // after the deal and 48 + 1 at the end.
  std::set<Card> known{-1};
  std::set<Card> named;
  for (const auto& [matchId, opcode, body] : me.heard) {
    // Only the guest's own deal and cards already played become known. Snapshots are left out,
    // since they are what is being tested.
    if (opcode != 500) CollectCards(body[opcode == 603 ? "cards" : "last_cards"], known);
    if (opcode == 603) ASSERT_EQ(known.size(), 13u);
    CollectCards(body, named);
    ASSERT_TRUE(std::ranges::includes(known, named)) << body.Dump();
  }
  EXPECT_EQ(known.size(), 49u);
}

TEST_F(BattleTest, LeavingIsFreeUntilTheDeal) {
  for (int i = 0; i < 2; ++i) Member();
  const int64_t chips = InWallets();
  for (Guest& guest : guests) guest.Join(kJoin);
  Await(guests[0], 602);
  guests[0].News();
  guests[1].Send(50, "{}");
  clock.Advance(1s);
  EXPECT_THAT(guests[0].News(), ElementsAre(511, 600, 510, 601));
  guests[0].Send(50, "{}");
  EXPECT_THAT(guests[0].News(), ElementsAre(1000));
  clock.Advance(1min);
  // Both guests left after 602 but before the deal at 603, so even the commission comes back.
  EXPECT_EQ(InWallets(), chips);
  EXPECT_EQ(house->matches.Headcount(Venue::Battle), 0);
}

TEST_F(BattleTest, WhoeverLeavesOrDropsWheneverOnlyTheCommissionIsGone) {
  Random chance(5);
  for (int battle = 0; battle < 24; ++battle) {
    Start({}, battle);
    // The guests do not exist yet, so their wallets are added in advance. Battle 5 has 5 % 4 + 1 =
    // 2 of them, which adds 20,000.
    const int64_t chips = InWallets() + (battle % 4 + 1) * kWallet;
    DealTo(battle % 4 + 1);
    for (Guest& guest : guests) {
      clock.Advance(chance.Between(0, 60'000) * 1ms);
      // Up to a minute passes before each guest's move, so the battle may be over by now.
      if (!house->matches.Find(guest.table)) continue;
      if (chance.Chance(30)) {
        guest.Close();
        continue;
      }
      guest.Send(50, "{}");
      EXPECT_EQ(LastAmount(guest), guest.Me().chips - kWallet);
    }
    clock.Advance(61s);
    EXPECT_EQ(house->matches.Find(guests[0].table), nullptr);
    ASSERT_EQ(Staked(), 0);
    ASSERT_EQ(InWallets(), chips - 400);
    for (Guest& guest : guests) {
      EXPECT_EQ(LastAmount(guest), guest.Me().chips - kWallet);
      EXPECT_EQ(guest.Me().lastMatchId, "");
    }
  }
}

TEST_F(BattleTest, AHouseThatStopsGivesBackWhatWasNotPlayedFor) {
  Start(folder.path().toStdString());
  const int64_t chips = InWallets() + 2 * kWallet;
  DealTo(2);
  // Copied because the restart below clears the guests.
  const std::string id = guests[0].id;
  guests[1].Send(50, "{}");
  Await(guests[0], 605);
  const int64_t wallet = guests[0].Me().chips;

  Start(folder.path().toStdString());
  // A bet of 1,000 puts 250 into each of four pots. One round was played, so the other three
  // shares, 750, come back.
  EXPECT_EQ(house->ledger.Wallet(id), wallet + 750);
  EXPECT_EQ(house->accounts.Get(id).lastMatchId, "");
  EXPECT_EQ(InWallets(), chips - 400);
}

TEST_F(BattleTest, ChatGiftsAndTipsWorkAsAtATable) {
  DealTo(2);
  guests[1].News();
  guests[0].Send(130);
  guests[0].Send(140, R"({"send_to_all":true,"gift_id":0})");
  guests[0].Send(150, fmt::format(R"({{"sId":"{}","toAll":true,"msg":"Good luck"}})", guests[0].id));
  EXPECT_THAT(guests[1].News(), ElementsAre(641, 651, 660));
  // After the seat 8,900 are left. The 130 costs 10 and the gift 100 for each of four seats, which
  // leaves 8,490.
  EXPECT_EQ(guests[0].Last(650)["c_chips"].AsInteger(), kWallet - 1'100 - 10 - 4 * 100);
  EXPECT_EQ(Snapshot(guests[1])["chat_messages"].Items().at(0)["msg"].AsText(), "Good luck");
}

TEST(BattleTacticsTest, WinsAsCheaplyAsIsSafeAndOtherwiseThrowsTheWorstCards) {
  BattleHand hand(CardsFrom("2c As 9h 7d Ah 8s 4h Ad Jc"));
  const auto choose = [&](const char* onTable, bool playsLast) {
    return ChooseBattleCards(hand, RankThreeCards(CardsFrom(onTable)).value, playsLast);
  };
  // With others still to play, three aces go against the pair of kings. For the last to play, the
  // run 7-8-9 is enough and the aces are saved.
  EXPECT_EQ(choose("Kc Kd 3s", false), CardsFrom("As Ah Ad"));
  EXPECT_EQ(choose("Kc Kd 3s", true), CardsFrom("9h 7d 8s"));
  ASSERT_TRUE(hand.Play(CardsFrom("As Ah Ad")));
  // Nothing left beats three kings, so 2c, 4h and Jc are thrown and the run 7-8-9 is kept.
  EXPECT_EQ(choose("Kc Kd Ks", false), CardsFrom("2c 4h Jc"));
  hand.Arrange(CardsFrom("2c 9h 7d 4h Jc"), {-1, CardsFrom("8s")[0], -1});
  // The 8s laid in a slot is now part of the choice, and 9h and 7d join it in place of the low
  // cards.
  EXPECT_EQ(choose("Kc Kd Ks", false), CardsFrom("8s 9h 7d"));
}

}  // namespace
}  // namespace velmora::house
