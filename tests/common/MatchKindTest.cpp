#include <gtest/gtest.h>

#include "common/MatchKind.h"

namespace velmora {
namespace {

TEST(MatchKind, TheLabelTellsABattleFromACardTable) {
  const struct {
    const char* label;
    MatchKind kind;
  } cases[] = {
      {R"({"s_match_id":"B1","table_type":1,"bet_amount":500,"max_players":2})", MatchKind::Battle},
      {R"({"s_match_id":"K7","table_type":2,"boot_amount":100,"buy_in_min":2000})", MatchKind::CardTable},
      // A field that only the other kind has, in a shape that kind would refuse, does not cloud the answer.
      {R"({"bet_amount":500,"table_level":"high"})", MatchKind::Battle},
      {R"({"boot_amount":100,"bet_amount":0})", MatchKind::CardTable},
      {R"({"bet_amount":500,"boot_amount":100})", MatchKind::Unclear},
      {R"({"bet_amount":0,"boot_amount":0})", MatchKind::Unclear},
      {"{}", MatchKind::Unclear},
      {"", MatchKind::Unclear},
      {"not a label", MatchKind::Unclear},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchKindOf(c.label), c.kind) << c.label;
}

}  // namespace
}  // namespace velmora
