#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The choices and bounds of the club form, which the server holds a club to.
namespace velmora::ClubModel {

/// The member limits, in the order of the form's options.
constexpr std::array<int32_t, 4> membersCountDictionary{5, 10, 25, 50};

constexpr std::array<const char*, 20> countryList{"India",
                                                  "China",
                                                  "UK",
                                                  "UAE",
                                                  "US",
                                                  "Australia",
                                                  "Russia",
                                                  "Canada",
                                                  "Singapore",
                                                  "Saudi Arabia",
                                                  "Mexico",
                                                  "France",
                                                  "Japan",
                                                  "Europe",
                                                  "Brazil",
                                                  "switzerland",
                                                  "Republic of Korea",
                                                  "Pakistan",
                                                  "Bangladesh",
                                                  "New zealand"};

/// A club's avatar id is this and the avatar's index.
constexpr std::string_view kAvatarPrefix = "club_avatar_";

/// In UTF-16 code units.
constexpr int kMaxNameLength = 30;
constexpr int kMaxDescriptionLength = 200;

}  // namespace velmora::ClubModel
