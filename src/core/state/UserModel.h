#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/UserData.h"
#include "platform/link/Records.h"

namespace velmora {

/// The client's copy of the signed-in account. The server's record is the truth, and each fetch replaces this one.
///
/// An empty text leaves the name, e-mail, user name, avatar or metadata as it is. While there is no metadata, the
/// operations on it do nothing.
class UserModel {
 public:
  /// Throws `JsonError` for metadata that cannot be read.
  void UpdateUserModel(const link::User& user);
  /// What a new account starts with.
  static UserMetadata GetDefaultUserMetadata(const std::string& email) { return {.email = email, .level = 1}; }

  void UpdateName(const std::string& name);
  void UpdateUserEmail(const std::string& email);
  void UpdateUsername(const std::string& username);
  void UpdateUserAvatarUrl(const std::string& avatarUrl);
  void UpdateUserIsOnline(bool isOnline) { is_online = isOnline; }
  void UpdateUserUpdateAt(const std::string& updatedAt) { updated_at = updatedAt; }
  void UpdateUserMeatdata(const std::string& metadata);
  void UpdateUserMeatdata(const std::optional<UserMetadata>& metadata);

  /// Takes over a balance that the server has reported.
  void UpdateUserCurrentChips(int64_t chips);
  /// Runs ahead of the server, so the balance may go below zero until its next report.
  void DeductUserCurrentChips(int64_t chips);
  void GiveUserCurrentChips(int64_t chips);
  void UpdateUserClubDonatedChips(int64_t chips);
  void UpdateUserClubReceivedChips(int64_t chips);
  void UpdatePushwellUserId(const std::string& id);
  void UpdateVIPStatus(bool isVip);
  bool GetVipStatus() const { return userData.metadata && userData.metadata->is_vip; }

  UserData userData;
  bool is_online = false;
  std::string created_at;
  std::string updated_at;
};

}  // namespace velmora
