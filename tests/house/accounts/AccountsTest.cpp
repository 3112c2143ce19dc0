/*
 * Checks sign-in, sessions, profile writes and the picking of house players against a fresh
 * in-memory house with a manual clock. Requests go through the house's HTTP handler or a visitor's
 * socket, and refusals are compared with their exact text, so a changed wording fails here too.
 */
#include "../HouseTest.h"

namespace velmora::house {
namespace {

using testing::HasSubstr;
using AccountsTest = HouseTest;

TEST_F(AccountsTest, EachWayOfSigningInKeepsItsOwnAccount) {
  const struct {
    const char *way, *first, *again;
    int64_t chips;
  } cases[] = {
      {"device", R"({"device_id":"12","create":true})", R"({"device_id":"12"})", 100'000},
      {"social", R"({"token":"practice:12:Ann","create":true})", R"({"token":"practice:12:A:B"})", 150'000},
      {"games", R"({"token":"practice:12:Ann","create":true})", R"({"token":"practice:12:"})", 150'000},
  };
  for (const auto& [way, first, again, chips] : cases) {
    // No account exists in this way yet, though earlier cases have used the id 12 in theirs. The
    // 404 therefore shows that the ways do not share ids.
    EXPECT_EQ(Authenticate(way, again), "404 User account not found.") << way;
    const Visitor visitor(house, Authenticate(way, first));
    EXPECT_EQ(Visitor(house, Authenticate(way, again)).id, visitor.id) << way;
    EXPECT_EQ(visitor.Chips(), chips) << way;
  }
}

TEST_F(AccountsTest, RefusesSignInsThatProveNothing) {
  EXPECT_EQ(Authenticate("device", R"({"device_id":"","create":true})"), "400 Invalid device id.");
  EXPECT_EQ(Authenticate("social", R"({"token":"abc","create":true})"), "401 Could not authenticate Facebook profile.");
  // The same form of token that signs in above is refused once the caller is not on loopback.
  EXPECT_EQ(Authenticate("social", R"({"token":"practice:1:Ann","create":true})", false),
            "401 Could not authenticate Facebook profile.");
  EXPECT_EQ(Authenticate("games", R"({"token":"practice:1:Ann","create":true})", false),
            "401 Could not authenticate games profile.");
  // Leaves out the x-server-key header that Authenticate adds.
  EXPECT_EQ(Told(house.api.Handle({"POST", "/api/auth.device", {}, R"({"device_id":"a","create":true})"})),
            "401 Invalid key.");
}

TEST_F(AccountsTest, ASessionEndsWithForgeryAgeOrABan) {
  Visitor& ann = Guest("Ann");
  Visitor& bob = Guest("Bob");
  // Joins Bob's token up to its first dot to Ann's from her dot on: both halves are genuine but do
  // not belong together.
  Visitor forger(house, bob.token.substr(0, bob.token.find('.')) + ann.token.substr(ann.token.find('.')));
  EXPECT_EQ(forger.Post("account.get"), "401 Invalid session.");
  EXPECT_EQ(forger.Connect(), "Invalid session.");

  house.accounts.SetBanned(bob.id, true);
  EXPECT_EQ(bob.Post("account.get"), "403 User account is banned.");
  // Bob's socket was opened before the ban, so a ban must also reach connections that are already
  // open.
  EXPECT_EQ(bob.Ask(R"("op":"match.join")"), "User account is banned.");
  EXPECT_EQ(Authenticate("device", R"({"device_id":"Bob","create":true})"),
            "401 Error finding or creating user account.");

  // The clock has not moved since Ann signed in, so a session is already over at exactly its
  // lifetime.
  clock.Advance(Sessions::kLifetime);
  EXPECT_EQ(ann.Post("account.get"), "401 Session expired.");
}

TEST_F(AccountsTest, AProfileWriteSetsNameAvatarAndPushIdOnly) {
  Visitor& ann = SignIn("phone");
  Visitor& bob = Guest("Bob");
  // The request names Bob's id and asks for chips, a level and VIP status. Only the caller's own
  // name, avatar and o_s_id change, and the name is stored without its emoji.
  EXPECT_EQ(ann.Rpc("update_user_data", Fill(R"({"data":{"userid":"$","display_name":"Annapurna Subramani😀",
      "avatar_url":"avatar_7","metadata":{"c_chips":999999999,"level":50,"is_vip":true,"o_s_id":"push"}},
      "is_created":true})",
                                             bob.id)),
            "{}");

  const Json user = Json::Parse(ann.Post("account.get"))["user"];
  EXPECT_EQ(user["display_name"].AsText(), "Annapurna Subramani");
  EXPECT_EQ(user["avatar_url"].AsText(), "avatar_7");
  EXPECT_EQ(user["create_time"].AsText(), "2030-01-01T12:00:00Z");
  EXPECT_EQ(
      user["metadata"].AsText(),
      R"({"email":"","c_chips":100000,"c_won":0,"c_lost":0,"c_buy":0,"h_pot_won":0,"bc_won":0,"b_played":0,)"
      R"("c_c_d":0,"c_c_r":0,"h_played":0,"h_won":0,"h_lost":0,"level":1,"is_vip":false,"l_m_id":"","o_s_id":"push"})");

  const Json seen = Json::Parse(bob.Post("users.get", Fill(R"({"ids":["$","' OR 1=1 --"],"usernames":["$"]})", ann.id,
                                                           house.accounts.Get(bob.id).username)));
  const auto& users = seen["users"].Items();
  ASSERT_EQ(users.size(), 2u);
  EXPECT_THAT(users[0]["metadata"].AsText(), HasSubstr(R"("o_s_id":"")"));
  EXPECT_FALSE(users[0]["online"].AsBool());
  EXPECT_EQ(users[1]["display_name"].AsText(), "Bob");
  EXPECT_TRUE(users[1]["online"].AsBool());
}

TEST_F(AccountsTest, APickedHousePlayerIsFreeAndCanPay) {
  const auto isVip = [](const Account& player) { return player.isVip; };
  std::set<std::string> picked;
  for (int i = 0; i < 8; ++i) {
    const Account player = house.houseAccounts.Pick(50'000'000, isVip).value();
    // The insert fails for a player picked before, so a player who has entered and staked in m1
    // must not be picked again.
    EXPECT_TRUE(player.isVip && picked.insert(player.id).second);
    house.ledger.Enter("m1", player.id);
    EXPECT_TRUE(house.ledger.Stake("m1", player.id, 50'000'000));
  }
  EXPECT_FALSE(house.houseAccounts.Pick(1, [](const Account&) { return false; }));
}

}  // namespace
}  // namespace velmora::house
