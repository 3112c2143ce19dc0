#pragma once

#include <string>

#include "core/session/ClientErrors.h"
#include "platform/engine/Component.h"

namespace velmora {

class FriendsListView;
struct ClientErrorEventArgs;
struct FriendListFetchSuccessEventArgs;

/// Keeps the held friend list up to date, and the panel with it while that is open. The Menu and the table each have
/// one, which logs under their controller's name and in its wording.
class FriendListHandler : public Component {
 public:
  FriendListHandler(Component& owner, FriendsListView& view, const char* logName, ErrorWording wording)
      : Component(owner), friendsListView_(view), logName_(logName), wording_(wording) {}

  /// A list has come while the panel was closed.
  Event<> OnListUpdated;

 private:
  void OnEnable() override;
  void OnFriendListFetchSuccess(const FriendListFetchSuccessEventArgs& reply);
  void OnFriendListFetchFailure(const ClientErrorEventArgs& failure);
  std::string Tag(const char* handler) const { return logName_ + "/" + handler; }

  FriendsListView& friendsListView_;
  std::string logName_;
  ErrorWording wording_;
};

}  // namespace velmora
