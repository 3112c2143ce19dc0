#pragma once

/// The server's texts for what goes wrong with a club. Screens look for them inside the lower-cased message.
namespace velmora::GroupErrors {

inline constexpr const char* ErrGroupNameInUse = "group name in use";
inline constexpr const char* ErrGroupPermissionDenied = "permission denied";
inline constexpr const char* ErrGroupNoUpdateOps = "no group updates";
inline constexpr const char* ErrGroupNotUpdated = "group not updated";
inline constexpr const char* ErrGroupNotFound = "group not found";
inline constexpr const char* ErrGroupFull = "group is full";
inline constexpr const char* ErrGroupLastSuperadmin = "user is last group superadmin";
inline constexpr const char* ErrEdgeCheckConstraint = "edge_count <= max_count";
inline constexpr const char* RequestLimitReached = "request limit reached";
inline constexpr const char* MemberAlreadyPromoted = "already promoted";

}  // namespace velmora::GroupErrors
