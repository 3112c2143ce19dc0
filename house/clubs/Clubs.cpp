/*
 * Keeps clubs and places as rows in the clubs and members tables and turns them back into structs.
 * Names are put in capitals both when stored and when looked up, which makes searches and the
 * check for a name in use blind to letter case. A missing club is a refusal from Get but an empty
 * result from Find, and a missing place is one with no club.
 */
#include "house/clubs/Clubs.h"

#include "common/clubs/GroupErrors.h"

namespace velmora::house {
namespace {

// Ends at WHERE so that each caller adds its own condition. The columns must stay in the order in
// which ReadClub takes them.
const std::string kSelect = R"(
    SELECT id, name, description, lang_tag, is_open, (SELECT count(*) FROM admitted_members WHERE club_id = id) AS size,
           avatar_url, max_count, min_level, min_hands_won, country, battle_chips_won
    FROM clubs WHERE )";

// Elements in braces are evaluated from left to right, so each call takes the next column.
// Ordinary function arguments would carry no such promise.
Club ReadClub(Database::Row& row) {
  return {row.Text(), row.Text(), row.Text(),
          row.Text(), row.Flag(), row.Int(),
          row.Text(), row.Int(),  {row.Int(), row.Number(), row.Int(), row.Number()}};
}

Place ReadPlace(Database::Row& row) { return {row.Text(), row.Text(), static_cast<ClubState>(row.Int())}; }

/// In UTF-8, after every name that begins with the same text.
constexpr const char* kLastCharacter = "\xF4\x8F\xBF\xBF";

/// Names are kept in capitals.
std::string ToUpper(const std::string& text) { return QString::fromStdString(text).toUpper().toStdString(); }

}  // namespace

Club Clubs::Get(const std::string& clubId) const {
  if (auto club = Find(clubId)) return std::move(*club);
  throw Refusal(GroupErrors::ErrGroupNotFound, Refusal::kNotFound);
}

std::optional<Club> Clubs::Find(const std::string& clubId) const {
  auto row = database_.First(kSelect + "id = ?", clubId);
  if (!row) return std::nullopt;
  return ReadClub(*row);
}

std::vector<Club> Clubs::Search(const std::string& name, int limit) const {
  // "ace%" gives the start "ACE" and matches any ending, while "ace" matches that name alone. An
  // empty name or a lone % leaves no start and lists all clubs up to the limit.
  const bool anyEnding = name.empty() || name.ends_with('%');
  const std::string start = ToUpper(anyEnding ? name.substr(0, name.rfind('%')) : name);
  // Without a start, the clubs are read in order of their index; with one, only the names that begin so are sorted.
  const std::string order = " ORDER BY member_count DESC, name LIMIT ?";
  std::vector<Database::Row> rows;
  if (!anyEnding) {
    rows = database_.Query(kSelect + "name = ?" + order, start, limit);
  } else if (start.empty()) {
    rows = database_.Query(kSelect + "1" + order, limit);
  } else {
    // From "ACE" up to "ACE" plus the last character, which includes the name "ACE" itself. As a
    // range rather than a pattern, it takes a % or _ inside the start literally.
    rows = database_.Query(kSelect + "name BETWEEN ? AND ?" + order, start, start + kLastCharacter, limit);
  }
  std::vector<Club> found;
  for (auto& row : rows) found.push_back(ReadClub(row));
  return found;
}

std::optional<Club> Clubs::ClubOf(const std::string& userId) const {
  const Place place = PlaceOf(userId);
  // A request to join is a place too, but does not count as having a club.
  return IsClubMember(place.state) ? Find(place.clubId) : std::nullopt;
}

bool Clubs::IsNameTaken(const Club& club) const {
  // Leaving out the club's own id lets it keep its name.
  return database_.Number("SELECT count(*) FROM clubs WHERE name = ? AND id != ?", ToUpper(club.name), club.id) > 0;
}

void Clubs::Store(const Club& club) {
  // A known id updates the row in place, so columns not named here, such as battle_chips_won, keep
  // their values.
  database_.Run(R"(INSERT INTO clubs (id, name, description, avatar_url, lang_tag, is_open, max_count, min_level,
                                      min_hands_won, country)
                   VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
                   ON CONFLICT (id) DO UPDATE SET
                     name = excluded.name, description = excluded.description, avatar_url = excluded.avatar_url,
                     lang_tag = excluded.lang_tag, is_open = excluded.is_open, max_count = excluded.max_count,
                     min_level = excluded.min_level, min_hands_won = excluded.min_hands_won, country = excluded.country)",
                club.id, ToUpper(club.name), club.description, club.avatar_url, club.lang_tag, club.open,
                club.max_count, club.metadata.min_player_level, club.metadata.min_hands_won, club.metadata.country);
}

void Clubs::Delete(const std::string& clubId) { database_.Run("DELETE FROM clubs WHERE id = ?", clubId); }

Place Clubs::PlaceOf(const std::string& userId) const {
  auto row = database_.First("SELECT user_id, club_id, state FROM members WHERE user_id = ?", userId);
  return row ? ReadPlace(*row) : Place{userId};
}

ClubState Clubs::StateIn(const std::string& clubId, const std::string& userId) const {
  const Place place = PlaceOf(userId);
  // Somebody who leads another club is still NOT_A_MEMBER of this one.
  return place.clubId == clubId ? place.state : ClubState::NOT_A_MEMBER;
}

// Sorting by state relies on its numbers rising from leader to request, so the leader comes first.
// An update keeps the rowid, so a change of rank does not cost a member seniority.
std::vector<Place> Clubs::PlacesIn(const std::string& clubId) const {
  std::vector<Place> places;
  for (auto& row :
       database_.Query("SELECT user_id, club_id, state FROM members WHERE club_id = ? ORDER BY state, rowid", clubId)) {
    places.push_back(ReadPlace(row));
  }
  return places;
}

// The conflict on user_id holds each player to one row: a request to club A becomes a place in
// club B when the player joins there.
void Clubs::SetPlace(const Place& place) {
  // An update, not a replacement, so that the club's member count hears of the move.
  database_.Run(R"(INSERT INTO members VALUES (?, ?, ?)
                   ON CONFLICT (user_id) DO UPDATE SET club_id = excluded.club_id, state = excluded.state)",
                place.userId, place.clubId, place.state);
}

void Clubs::RemovePlace(const std::string& userId) { database_.Run("DELETE FROM members WHERE user_id = ?", userId); }

Refusal PermissionDenied() { return Refusal(GroupErrors::ErrGroupPermissionDenied, Refusal::kForbidden); }

Refusal AlreadyInAClub() { return Refusal("You are already in a club."); }

}  // namespace velmora::house
