#pragma once

#include <cstdint>

/// The `mode` of the server's live user-count streams.
namespace velmora::GameStreams {

constexpr int32_t OnlineUsersStream = 1000;
constexpr int32_t TeenpattiUsersStream = 2000;
constexpr int32_t VariationUsersStream = 2001;
constexpr int32_t PokerUsersStream = 2002;
constexpr int32_t VipUsersStream = 2003;

}  // namespace velmora::GameStreams
