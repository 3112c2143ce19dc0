#pragma once

#include <array>
#include <cstdint>

#include "house/economy/Allowances.h"

/// The chip economy away from the tables. A new guest can buy VIP, found a club and still sit down at a beginners'
/// table.
namespace velmora::house {

constexpr int64_t kGuestStartingChips = 100'000;
constexpr int64_t kSocialStartingChips = 150'000;
constexpr int64_t kGamesStartingChips = 150'000;

constexpr int64_t kVipCost = 40'000;
constexpr int64_t kClubCost = 25'000;

constexpr std::array<int32_t, 7> kDailyBonuses{5'000, 7'500, 10'000, 15'000, 20'000, 30'000, 50'000};

constexpr int64_t kAdvertReward = 5'000;
constexpr Allowance kAdverts{"adverts", 20};

constexpr int64_t kDonation = 2'000;
constexpr Allowance kDonationRequests{"donation_requests", 3};
constexpr Allowance kDonations{"donations", 10};

constexpr std::array<int64_t, 6> kBattleBets{1'000, 2'500, 5'000, 10'000, 25'000, 50'000};

}  // namespace velmora::house
