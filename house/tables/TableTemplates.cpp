/*
 * Builds the fixed list of table kinds by crossing four games with the rows of one stakes table,
 * and holds the rule texts. Buy-ins and betting limits are all multiples of the boot, so a new row
 * in the stakes table is enough to add a level to every game. Both lists are built on first use
 * and live until the program ends, so references to them stay valid.
 */
#include "house/tables/TableTemplates.h"

#include <fmt/core.h>

namespace velmora::house {
namespace {

struct Stakes {
  TableLevel level;
  int64_t boot;
  const char* name;  ///< Stands in the list where a live table has its short id.
};

// The VIP rows and the others each rise in boot, so the first match for a game and VIP flag is its
// cheapest table. Boots must differ between rows, because a template id holds the game and the
// boot but not the level.
constexpr Stakes kStakes[] = {
    {TableLevel::BEGINNER, 100, "Beginner"},
    {TableLevel::ADVANCED, 500, "Advanced"},
    {TableLevel::PROFESSIONAL, 2'500, "Professional"},
    {TableLevel::CHAMPION, 10'000, "Champion"},
    {TableLevel::VIP, 200, "Pearl"},
    {TableLevel::VIP, 2'000, "Ruby"},
    {TableLevel::VIP, 25'000, "Diamond"},
};

// A boot of 500 gives buy-ins from 10,000 to 100,000, with 50,000 as the automatic one.
TableInfoModel InfoFor(TableType type, const Stakes& stakes) {
  TableInfoModel info{.table_type = type,
                      .table_level = stakes.level,
                      .vip = stakes.level == TableLevel::VIP,
                      .s_match_id = stakes.name,
                      .buy_in_min = 20 * stakes.boot,
                      .buy_in_max = 200 * stakes.boot,
                      .buy_in_auto = 100 * stakes.boot,
                      .boot_amount = stakes.boot,
                      .max_players = type == TableType::POKER ? 9 : 5};
  // This comparison depends on the order of the TableLevel enumerators. Returning here leaves the
  // blind, bet and pot limits at their defaults.
  if (type == TableType::POKER || stakes.level >= TableLevel::CHAMPION) return info;
  info.blind_limit = 4;
  // Poker Patti's bar offers all in with every raise, which rules out any limit on bets.
  if (type == TableType::POKER_PATTI) return info;
  // The level's number is the shift, so renumbering TableLevel changes the limits. A level
  // numbered 1 with a boot of 500 would get 32 * 500 = 16,000 as its highest bet and 64,000 as its
  // pot limit.
  info.max_bet_amount = (16 << static_cast<int>(stakes.level)) * stakes.boot;
  info.pot_limit = 4 * info.max_bet_amount;
  return info;
}

}  // namespace

const std::vector<TableTemplate>& TableTemplates() {
  static const auto templates = [] {
    std::vector<TableTemplate> all;
    for (TableType type : {TableType::NORMAL, TableType::VARIATION, TableType::POKER, TableType::POKER_PATTI}) {
      for (const Stakes& stakes : kStakes) {
        // Tables::Create finds the kind again by comparing this id, so it must be unique.
        all.push_back({fmt::format("template-{}-{}", static_cast<int>(type), stakes.boot), InfoFor(type, stakes)});
      }
    }
    return all;
  }();
  return templates;
}

const TableDescription& RuleTexts() {
  // Designated initialisers must follow the order in which TableDescription declares its fields.
  static const TableDescription texts{
      .regular_teenpatti =
          "Everyone pays the boot and gets three cards. Play blind for the stake, or see your cards and pay double. "
          "From best to worst: trail, pure sequence, sequence, colour, pair, high card. With two players left, either "
          "may ask for a show; a tie goes against the one who asked.",
      .muflis =
          "Teen Patti upside down: the lowest hand wins. 5-3-2 of mixed suits is the best you can hold, and a trail of "
          "aces the worst.",
      .ak47 =
          "Every ace, king, four and seven is a joker. A joker stands for whichever card makes your hand the "
          "strongest, and a hand made with jokers ties a natural hand of the same ranks.",
      .joker =
          "One card is turned up, and every card of its rank is a joker. A joker stands for whichever card makes your "
          "hand the strongest, and a hand made with jokers ties a natural hand of the same ranks.",
      .r_joker =
          "Three cards are turned up, and every card of their ranks is a joker. Whenever a player packs, that player's "
          "cards become the new jokers, so no hand is safe until the show. A hand made with jokers ties a natural hand "
          "of the same ranks.",
      .poker =
          "No-limit hold'em. Make the best five cards from your own two and the five on the table. There is a round of "
          "betting after the deal, the flop, the turn and the river. Equal hands split the pot.",
      .p_patti =
          "Teen Patti hands with Poker's freedom: raise by any amount from twice the bet, or go all in. A player who "
          "is all in wins from each opponent no more than they put in themselves, and chips that nobody left in the "
          "hand can win go back to whoever paid them.",
  };
  return texts;
}

}  // namespace velmora::house
