#pragma once

#include <cstdint>

/// The `code` of a server notification, which decides the form of its content.
namespace velmora::ServerNotificationCode {

constexpr int32_t FRIEND_INVITED_TO_GAME = 601;
constexpr int32_t FRIEND_INVITED_TO_CLUB = 700;
constexpr int32_t USER_PROMOTED_TO_MEMBER = 701;
constexpr int32_t USER_DEMOTED_TO_MEMBER = 702;
constexpr int32_t KICKED_FROM_CLUB = 703;
constexpr int32_t CLUB_NOTICE = 704;
constexpr int32_t CLUB_DELETED = 705;
constexpr int32_t MEMBER_REQUEST_ACCEPTED = 710;
constexpr int32_t MEMBER_REQUEST_REJECTED = 711;
constexpr int32_t FRIEND_REQUEST_INVITE = 800;
constexpr int32_t FRIEND_REQUEST_ACCEPTED = 801;
constexpr int32_t DONATION_ACCEPTED = 900;
constexpr int32_t JACKPOT_WIN = 1000;

// The negative codes are the server's own.
constexpr int32_t USER_CHAT_NOTIFICATION = -1;
constexpr int32_t GROUP_JOIN_ACCEPTED = -4;
constexpr int32_t GROUP_JOIN_REQUEST = -5;
constexpr int32_t FRIEND_JOINED_THE_GAME = -6;

constexpr bool IsFriendListChange(int32_t code) { return code == -2 || code == -3; }

}  // namespace velmora::ServerNotificationCode
