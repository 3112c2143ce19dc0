#include "house/storage/Schema.h"

#include <fmt/core.h>

#include "house/storage/Database.h"

namespace velmora::house {
namespace {

// Times and days are those of Calendar.h. Where order of arrival matters, it is the rowid's.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)",

    R"(CREATE TABLE IF NOT EXISTS accounts (
         id TEXT PRIMARY KEY,
         login TEXT NOT NULL UNIQUE,
         username TEXT NOT NULL UNIQUE,
         name TEXT NOT NULL DEFAULT '',
         avatar_url TEXT NOT NULL DEFAULT '',
         push_id TEXT NOT NULL DEFAULT '',
         is_banned INTEGER NOT NULL DEFAULT 0,
         is_vip INTEGER NOT NULL DEFAULT 0,
         chips INTEGER NOT NULL CHECK (chips >= 0 AND typeof(chips) = 'integer'),
         chips_won INTEGER NOT NULL DEFAULT 0,
         chips_lost INTEGER NOT NULL DEFAULT 0,
         highest_pot INTEGER NOT NULL DEFAULT 0,
         hands_played INTEGER NOT NULL DEFAULT 0,
         hands_won INTEGER NOT NULL DEFAULT 0,
         battles_played INTEGER NOT NULL DEFAULT 0,
         battle_chips_won INTEGER NOT NULL DEFAULT 0,
         chips_donated INTEGER NOT NULL DEFAULT 0,
         chips_received INTEGER NOT NULL DEFAULT 0,
         created_at INTEGER NOT NULL,
         updated_at INTEGER NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS stakes (
         user_id TEXT NOT NULL REFERENCES accounts,
         match_id TEXT NOT NULL,
         chips INTEGER NOT NULL DEFAULT 0 CHECK (chips >= 0),
         result INTEGER NOT NULL DEFAULT 0,
         arrival INTEGER NOT NULL DEFAULT 0, -- Counts up with each of the player's joins; 0 once the match is left.
         PRIMARY KEY (user_id, match_id)))",

    R"(CREATE TABLE IF NOT EXISTS bonus_runs (
         user_id TEXT PRIMARY KEY REFERENCES accounts,
         last_day INTEGER NOT NULL,
         step INTEGER NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS allowances (
         user_id TEXT NOT NULL REFERENCES accounts,
         kind TEXT NOT NULL,
         day INTEGER NOT NULL,
         used INTEGER NOT NULL,
         PRIMARY KEY (user_id, kind)))",

    R"(CREATE TABLE IF NOT EXISTS friends (
         user_id TEXT NOT NULL REFERENCES accounts,
         friend_id TEXT NOT NULL REFERENCES accounts,
         state INTEGER NOT NULL,
         PRIMARY KEY (user_id, friend_id)))",

    R"(CREATE TABLE IF NOT EXISTS notifications (
         id TEXT PRIMARY KEY,
         user_id TEXT NOT NULL REFERENCES accounts,
         code INTEGER NOT NULL,
         subject TEXT NOT NULL,
         content TEXT NOT NULL,
         created_at INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS notifications_by_user ON notifications (user_id)",

    R"(CREATE TABLE IF NOT EXISTS clubs (
         id TEXT PRIMARY KEY,
         name TEXT NOT NULL UNIQUE,
         description TEXT NOT NULL,
         avatar_url TEXT NOT NULL,
         lang_tag TEXT NOT NULL,
         is_open INTEGER NOT NULL,
         max_count INTEGER NOT NULL,
         min_level INTEGER NOT NULL,
         min_hands_won INTEGER NOT NULL,
         country INTEGER NOT NULL,
         battle_chips_won INTEGER NOT NULL DEFAULT 0,
         member_count INTEGER NOT NULL DEFAULT 0))",

    R"(CREATE TABLE IF NOT EXISTS members (
         user_id TEXT PRIMARY KEY REFERENCES accounts, -- One club, or one request to join, at a time.
         club_id TEXT NOT NULL REFERENCES clubs ON DELETE CASCADE,
         state INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS members_by_club ON members (club_id)",
    "CREATE VIEW IF NOT EXISTS admitted_members AS SELECT * FROM members WHERE state < 3",

    R"(CREATE TABLE IF NOT EXISTS messages (
         id TEXT PRIMARY KEY,
         club_id TEXT NOT NULL REFERENCES clubs ON DELETE CASCADE,
         sender_id TEXT NOT NULL REFERENCES accounts,
         content TEXT NOT NULL,
         asked_chips INTEGER NOT NULL, -- Above 0 for a donation request.
         created_at INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS messages_by_club ON messages (club_id)",

    R"(CREATE TABLE IF NOT EXISTS donations (
         message_id TEXT NOT NULL REFERENCES messages ON DELETE CASCADE,
         donor_id TEXT NOT NULL REFERENCES accounts,
         PRIMARY KEY (message_id, donor_id)))",
};

/// Kept by the tables themselves, so that a list or a board reads only its page, in order.
constexpr const char* kKept[] = {
    // Admitted members, as the club list is ordered by them.
    "CREATE INDEX IF NOT EXISTS clubs_by_size ON clubs (member_count DESC, name)",
    R"(CREATE TRIGGER IF NOT EXISTS member_added AFTER INSERT ON members WHEN new.state < 3
       BEGIN UPDATE clubs SET member_count = member_count + 1 WHERE id = new.club_id; END)",
    R"(CREATE TRIGGER IF NOT EXISTS member_removed AFTER DELETE ON members WHEN old.state < 3
       BEGIN UPDATE clubs SET member_count = member_count - 1 WHERE id = old.club_id; END)",
    R"(CREATE TRIGGER IF NOT EXISTS member_moved AFTER UPDATE OF club_id, state ON members
       BEGIN
         UPDATE clubs SET member_count = member_count - (old.state < 3) WHERE id = old.club_id;
         UPDATE clubs SET member_count = member_count + (new.state < 3) WHERE id = new.club_id;
       END)",

    // The accounts and clubs whose place on a board may have changed since the boards last looked, so that they keep
    // their order up to date without reading every score again. In memory: the boards read every score at start, and
    // a mark made and cleared with each change costs the file nothing. Earlier houses kept them in it.
    "DROP TRIGGER IF EXISTS main.account_rescored",
    "DROP TRIGGER IF EXISTS main.stake_placed",
    "DROP TRIGGER IF EXISTS main.stake_changed",
    "DROP TRIGGER IF EXISTS main.stake_removed",
    "DROP TRIGGER IF EXISTS main.club_rescored",
    "DROP TRIGGER IF EXISTS main.club_removed",
    "DROP TABLE IF EXISTS main.rescored_accounts",
    "DROP TABLE IF EXISTS main.rescored_clubs",
    "CREATE TEMP TABLE IF NOT EXISTS rescored_accounts (account INTEGER PRIMARY KEY)",
    "CREATE TEMP TABLE IF NOT EXISTS rescored_clubs (club INTEGER PRIMARY KEY)",
    R"(CREATE TEMP TRIGGER IF NOT EXISTS account_rescored
       AFTER UPDATE OF name, is_banned, chips, battle_chips_won ON accounts
       BEGIN INSERT OR IGNORE INTO rescored_accounts VALUES (new.rowid); END)",
    R"(CREATE TEMP TRIGGER IF NOT EXISTS stake_placed AFTER INSERT ON stakes WHEN new.chips != 0
       BEGIN INSERT OR IGNORE INTO rescored_accounts SELECT rowid FROM accounts WHERE id = new.user_id; END)",
    R"(CREATE TEMP TRIGGER IF NOT EXISTS stake_changed AFTER UPDATE OF chips ON stakes WHEN new.chips != old.chips
       BEGIN INSERT OR IGNORE INTO rescored_accounts SELECT rowid FROM accounts WHERE id = new.user_id; END)",
    R"(CREATE TEMP TRIGGER IF NOT EXISTS stake_removed AFTER DELETE ON stakes WHEN old.chips != 0
       BEGIN INSERT OR IGNORE INTO rescored_accounts SELECT rowid FROM accounts WHERE id = old.user_id; END)",
    R"(CREATE TEMP TRIGGER IF NOT EXISTS club_rescored AFTER UPDATE OF battle_chips_won ON clubs
       BEGIN INSERT OR IGNORE INTO rescored_clubs VALUES (new.rowid); END)",
    R"(CREATE TEMP TRIGGER IF NOT EXISTS club_removed AFTER DELETE ON clubs
       BEGIN INSERT OR IGNORE INTO rescored_clubs VALUES (old.rowid); END)",
};

/// What a folder made by an earlier house lacks of its tables.
void AddMissingColumns(Database& database) {
  const auto has = [&](const char* table, const char* column) {
    return database.Number("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?", table, column) > 0;
  };
  if (!has("clubs", "member_count")) {
    database.Run("ALTER TABLE clubs ADD COLUMN member_count INTEGER NOT NULL DEFAULT 0");
  }
}

/// At every start: an earlier house may have kept the counts wrongly, as one that replaced a member's row fired the
/// trigger for the insert but not the one for the delete.
void CountMembers(Database& database) {
  constexpr const char* kAdmitted = "(SELECT count(*) FROM admitted_members WHERE club_id = clubs.id)";
  database.Run(fmt::format("UPDATE clubs SET member_count = {0} WHERE member_count != {0}", kAdmitted));
}

}  // namespace

void CreateSchema(Database& database) {
  database.Atomically([&] {
    for (const char* statement : kSchema) database.Run(statement);
    AddMissingColumns(database);
    CountMembers(database);
    for (const char* statement : kKept) database.Run(statement);
  });
}

}  // namespace velmora::house
