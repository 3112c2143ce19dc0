/*
 * Checks that records declared with FIELDS survive the way from JSON and back, keep their defaults
 * for absent keys and refuse bad input, and that text is cut by UTF-16 units.
 */
#include <gtest/gtest.h>

#include "platform/engine/Record.h"
#include "platform/engine/Text.h"

namespace velmora {
namespace {

enum class Suit { Clubs, Diamonds };

struct Seat {
  int32_t number = 0;
  FIELDS(number)
};

struct Sample {
  std::string name;
  int64_t chips = 0;
  bool vip = false;
  Suit suit = Suit::Clubs;
  std::optional<Seat> own;
  std::vector<int> cards;
  std::map<int, Seat> seats;
  OrderedMap<std::string, Seat> players;
  FIELDS(name, chips, vip, suit, own, cards, seats, players)
};

TEST(RecordTest, WritesWhatItReadInDeclarationOrder) {
  // The players keep z before a, so OrderedMap holds insertion order where std::map would sort.
  // The chips value is the int64_t maximum.
  const std::string text =
      R"({"name":"A \"b\"\nक","chips":9223372036854775807,"vip":true,"suit":1,"own":{"number":2},)"
      R"("cards":[1,52],"seats":{"3":{"number":3}},"players":{"z":{"number":1},"a":{"number":0}}})";
  EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
}

TEST(RecordTest, MissingNullAndUnknownKeysLeaveTheDefaults) {
  // An empty optional is left out on writing, which is why `own` is missing from the result.
  EXPECT_EQ(ToJson(FromJson<Sample>(R"({"name":null,"own":null,"other":[{}]})")),
            R"({"name":"","chips":0,"vip":false,"suit":0,"cards":[],"seats":{},"players":{}})");
}

TEST(RecordTest, RefusesWrongTypesAndNumbersOutOfRange) {
  // The two large numbers are one past the int64_t and int32_t maximum. The last case nests
  // 100,000 arrays under an unknown key, so even skipped values have a depth limit.
  const std::string cases[] = {"",
                               "{",
                               "[]",
                               R"({"name":5})",
                               R"({"vip":1})",
                               R"({"chips":"5"})",
                               R"({"chips":1.5})",
                               R"({"chips":9223372036854775808})",
                               R"({"own":{"number":2147483648}})",
                               R"({"seats":{"x":{}}})",
                               R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
  for (const auto& text : cases) EXPECT_THROW(FromJson<Sample>(text), JsonError) << text.substr(0, 40);
}

TEST(TextTest, ACutNeverSplitsASurrogatePair) {
  EXPECT_EQ(CutText("abc", 3), "abc");
  EXPECT_EQ(CutText("कखग", 2), "कख");
  // The emoji takes two units, so a cut at 2 would fall inside it and drops it whole; at 3 it
  // fits.
  EXPECT_EQ(CutText("a😀b", 2), "a");
  EXPECT_EQ(CutText("a😀b", 3), "a😀");
}

}  // namespace
}  // namespace velmora
