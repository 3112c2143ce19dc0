/*
 * Carries results from ClubManager to its listeners as plain values. A `groupId` lets a listener
 * check whether the answer still concerns the player's current club.
 */
#pragma once

#include <string>

#include "common/clubs/ClubInfoModel.h"
#include "platform/link/HttpRecords.h"

// What the success events of `ClubManager` carry.
namespace velmora {

struct ClubCreateEventArgs {
  CreateClubResponse clubResponse;
};

struct ClubsEventArgs {
  std::string groupId;
};

struct ClubsListEventArgs {
  std::string userId;
  link::UserGroupList userGroups;
};

struct ClubListMembersEventArgs {
  std::string groupId;
  link::GroupUserList groupUsers;
};

struct ClubsSearchEventArgs {
  link::GroupList groupList;
};

}  // namespace velmora
