/*
 * Founds the house's clubs from a fixed table, handing out the house players front to back, so
 * each club takes the next slice of the list and whoever follows the last slice stays without a
 * club. Clubs, places, scores and chat are written in one transaction.
 */
#include "house/company/HouseClubs.h"

#include "house/House.h"
#include "house/storage/Unique.h"

namespace velmora::house {
namespace {

struct Charter {
  Club club;  ///< Its member count says how many house players it gets.
  std::vector<const char*> chat;
};

std::vector<Charter> Charters() {
  return {
      {{"",
        "ROYAL TRAIL",
        "Everybody is welcome. We share chips and play for fun.",
        "en",
        true,
        9,
        "club_avatar_0",
        50,
        {1, 0, 0}},
       {"Good evening, everyone!", "Three queens on a blind hand. Still shaking.", "Anybody up for a battle?"}},
      {{"",
        "MIDNIGHT ACES",
        "Late games and good manners. Ask, and we will let you in.",
        "en",
        false,
        7,
        "club_avatar_3",
        25,
        {1, 0, 0}},
       {"One more hand, then sleep.", "You said that an hour ago."}},
      {{"", "DESERT KINGS", "For players who have won a few hands.", "en", true, 5, "club_avatar_6", 25, {3, 10, 3}},
       {"We are climbing the board. Keep it up!"}},
      {{"", "LION CITY SHARKS", "High stakes, seasoned players only.", "en", false, 4, "club_avatar_9", 10, {6, 50, 8}},
       {"Champion table tonight."}},
  };
}

// Takes the charter by value because the new id is written into it, and the later steps all refer
// to that id.
void Found(House& house, Charter charter, std::span<const Account> members) {
  Club& club = charter.club;
  club.id = NewId();
  house.clubs.Store(club);
  int64_t score = 0;
  for (int seniority = 0; const Account& member : members) {
    // A leader, a co-leader, and members.
    house.clubs.SetPlace({member.id, club.id, std::min(static_cast<ClubState>(seniority++), ClubState::MEMBER)});
    score += member.battleChipsWon;
  }
  house.database.Run("UPDATE clubs SET battle_chips_won = ? WHERE id = ?", score, club.id);
  // Member i speaks line i, the leader first, so a charter must not have more lines than members.
  for (size_t i = 0; i < charter.chat.size(); ++i) {
    house.clubChat.Write(members[i], club.id, {.msg = charter.chat[i], .sId = members[i].id});
  }
}

}  // namespace

void FoundHouseClubs(House& house) {
  const std::vector<Account> players = house.houseAccounts.All();
  // The first player stands for all: the clubs are founded together or not at all, and that player
  // goes into the first. The list must not be empty.
  if (house.clubs.ClubOf(players.front().id)) return;
  house.database.Atomically([&] {
    std::span free(players);
    for (const Charter& charter : Charters()) {
      Found(house, charter, free.first(charter.club.edge_count));
      free = free.subspan(charter.club.edge_count);
    }
  });
}

}  // namespace velmora::house
