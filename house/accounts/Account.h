#pragma once

#include <cstdint>
#include <string>

namespace velmora::house {

/// How an account's owner signs in. The house's own players never do.
enum class Origin { Device, Social, Games, House };

/// A player's account as it was when it was read.
struct Account {
  std::string id;
  std::string username;
  Origin origin = Origin::Device;
  std::string socialId;
  std::string name;  ///< Empty until the account is set up.
  std::string avatarUrl;
  std::string pushId;
  bool isBanned = false;
  bool isVip = false;

  int64_t chips = 0;  ///< The wallet: chips on a table are not in it.
  int64_t chipsWon = 0;
  int64_t chipsLost = 0;
  int64_t highestPot = 0;
  int32_t handsPlayed = 0;
  int32_t handsWon = 0;
  int32_t battlesPlayed = 0;
  int64_t battleChipsWon = 0;
  int64_t chipsDonated = 0;
  int64_t chipsReceived = 0;

  std::string lastMatchId;  ///< The match last joined and not yet left.
  int64_t createdAtMs = 0;
  int64_t updatedAtMs = 0;

  bool IsHouse() const { return origin == Origin::House; }
  /// Grows with play: the second level takes a handful of hands, and each further one longer.
  int32_t Level() const;
};

}  // namespace velmora::house
