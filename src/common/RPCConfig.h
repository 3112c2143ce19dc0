#pragma once

/// The ids of the server's procedures.
namespace velmora::RPCConfig {

// Over the socket.
inline constexpr const char* UpdateOnlineUsersStream = "update_online_users_stream";
inline constexpr const char* GetUsersInMatchesCount = "get_matches_online_users_count";
/// Also edits a club.
inline constexpr const char* CreateClub = "create_group";
inline constexpr const char* PlayerHasLeftGame = "player_has_left_game";

// Over HTTP, with the server's key and no session.
inline constexpr const char* FetchRemoteConfig = "fetch_remote_config";

// Over HTTP, with the session.
inline constexpr const char* UpdateUserData = "update_user_data";
inline constexpr const char* UpdateUserVipStatus = "update_vip_status";
inline constexpr const char* GetGameTable = "get_game_tables";
inline constexpr const char* GetSwitchTables = "get_switch_tables";
inline constexpr const char* CreateGameTable = "create_game_table";
inline constexpr const char* InviteFriendToGame = "invite_friend_to_game";
inline constexpr const char* GetLastMatchAmount = "get_last_match_amount";
inline constexpr const char* GetDailyBonus = "get_daily_bonus";
inline constexpr const char* RewardChipsOnAdView = "reward_chips_on_ad_view";
inline constexpr const char* GetServerTime = "get_server_time";
inline constexpr const char* FetchDonationInfo = "get_user_donation_info";
inline constexpr const char* MakeDonation = "make_donation";
inline constexpr const char* SendNotificationsToUsers = "send_notifications_to_users";
inline constexpr const char* DeleteNotifications = "delete_notifications_for_user";
inline constexpr const char* GetActiveBattles = "get_active_battle";

// Reserved; the client never sends these.
inline constexpr const char* InviteFriendToClub = "invite_friend_to_club";
inline constexpr const char* UpdateClub = "update_group";

}  // namespace velmora::RPCConfig
