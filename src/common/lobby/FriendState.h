#pragma once

namespace velmora {

/// The `state` of an entry in the friend list, seen from the list's owner.
enum class FriendState { FRIEND = 0, REQUEST_SENT = 1, REQUEST_RECEIVED = 2, BLOCKED = 3 };

}  // namespace velmora
