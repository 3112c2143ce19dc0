#pragma once

#include "common/UserData.h"
#include "house/Services.h"
#include "platform/link/HttpRecords.h"

namespace velmora::house {

/// Accounts as clients see them, and the little of them that clients may write.
class Profiles {
 public:
  explicit Profiles(Services& services);

  /// Only the owner sees the social-network id and the push id.
  link::User Show(const Account& account, const Account& viewer) const;

 private:
  link::UserList LookUp(const Account& caller, const link::GetUsersRequest& request) const;
  void Update(const Account& caller, const UserUpdateData& update);

  Services& services_;
};

}  // namespace velmora::house
