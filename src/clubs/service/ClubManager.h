#pragma once

#include <QObject>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "clubs/service/ClubEventArgs.h"
#include "common/Notifications.h"
#include "common/clubs/ClubState.h"
#include "core/session/ClubChatList.h"
#include "core/session/ServerCall.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"
#include "platform/link/SocketRecords.h"

namespace velmora {

class HalvexSessionManager;

/// The club service: what is known of the player's club, and every club operation.
///
/// Operations return at once and report through events; whoever listens updates the state. A result that nobody listens
/// to is dropped, together with the notice that would follow it. An empty `clubId` means the player's own club, and
/// without one the operation does nothing.
class ClubManager : public Component, public Singleton<ClubManager>, private ClubChatList {
  Q_OBJECT

 public:
  using UserIds = std::vector<std::string>;

  static constexpr int kSearchLimit = 50;
  static constexpr int kHistoryLength = 100;
  /// A demotion adds the members back this many times at most, this far apart.
  static constexpr int kReAddTries = 3;
  static constexpr double kReAddRetrySeconds = 1;

  /// A demotion that removed the members and could not add them back: they are out of the club. The server's reason is
  /// its cause.
  struct MembersLeftOut : std::runtime_error {
    explicit MembersLeftOut(UserIds userIds)
        : std::runtime_error("The users were removed from the club and could not be added back."),
          userIds(std::move(userIds)) {}
    UserIds userIds;
  };

  ClubManager(Component& owner, HalvexSessionManager& session) : Component(owner), session_(session) {}

  // The state: ClubManager.cpp.

  void LoadClubSprites();
  /// The crest's place in `clubSprites`; 0 for an id that names none.
  int GetClubAvatarIndex(const std::string& avatar_url) const;
  /// The crest, for `Image::SetSource`.
  std::string GetClubAvatar(const std::string& avatar_url) const;
  static std::string GetClubAvatarId(int index);
  void SetClubAvatarUrl(const std::string& avatar_url) { currentClubAvatarUrl = avatar_url; }
  /// The last member list; empty while there is none.
  std::span<const link::GroupUser> Members() const;
  /// The player's rank by the last member list.
  ClubState GetMyClubState() const;
  /// By the last club list; a join request that is still pending does not count.
  bool HasJoinedClub() const;
  bool IsMyClub(const std::string& groupId) const { return myClub && myClub->group.id == groupId; }
  void CleanClubData();

  // Clubs as a whole: ClubManagerLifecycle.cpp.

  void CreateClub(const ClubInfoModel& clubInfo);
  void UpdateClubInfo(const ClubInfoModel& clubInfo);
  void DeleteClub(const std::string& clubId = {});
  void SearchClubsByName(const std::string& clubNameStart, int resultCount);
  void ListUserClubs(const std::string& userId);
  void ListClubMembers(const std::string& clubId = {});

  // Who is in a club, and the notices that tell them: ClubManagerMembership.cpp.

  /// For a closed club this files a request; the next club list tells which it was.
  void JoinClub(const std::string& clubId);
  void LeaveClub(const std::string& clubId = {});
  /// Leaves the club or withdraws the request, and only then joins the new club. Each step that succeeds raises its own
  /// event; a failure of either is a join failure.
  void RemoveLastRequestAndCreateNewOne(const std::string& removeClubId, const std::string& newClubId);
  void AddUserToClub(const UserIds& userIds, const std::string& clubId = {});
  /// Kicks members, or without `isKicked` rejects requests.
  void KickUserFromClub(const UserIds& userIds, const std::string& clubId, bool isKicked);
  /// The rank's name only goes into the notice.
  void PromoteUserInClub(const UserIds& userIds, const std::string& promotedTo, const std::string& clubId = {});
  /// Removes the members and adds them back, which leaves them plain members. When they cannot be added back, the
  /// failure is a `MembersLeftOut`.
  void DemoteUserInClub(const UserIds& userIds, const std::string& demotedTo, const std::string& clubId = {});
  void InviteFriendToClub(const UserIds& friendsId);
  void SendNotificationToClubMembers(const NotificationToClient& notif);

  // The chat channel: ClubManagerChat.cpp.

  /// Joins the own club's channel and then fetches its history.
  void OpenClubChat() { Run(JoinAndListClubChat()); }
  /// Nothing if the join failed.
  Task<std::optional<link::Channel>> JoinClubChat(std::string groupId = {});
  /// Yields what stopped the message, if anything did.
  Task<Error> SendMessageToClubChat(std::string message);
  /// Does nothing until the channel is joined.
  void ListClubChatHistory(int messageCount = kHistoryLength, const std::string& nextCursor = {});

  /// The player holds a rank in a club.
  bool memberOfGroup = false;
  /// The crests, in the order of their ids.
  std::vector<std::string> clubSprites;
  /// The crest of the club that is being shown or edited.
  std::string currentClubAvatarUrl = GetClubAvatarId(0);
  std::optional<link::Channel> clubChatChannel;
  /// The player's one club, or the one that they have asked to join.
  std::optional<link::UserGroup> myClub;
  /// Pending requests included.
  std::optional<link::GroupUserList> myClubMembersList;
  std::optional<std::vector<ClubChatMessageData>> clubChatMessagesList;

  /// These two also carry refusals, such as a name that is taken.
  Event<ClubCreateEventArgs> OnCreateClubSuccess, OnUpdateClubSuccess;
  Event<ClientErrorEventArgs> OnCreateClubFailure, OnUpdateClubFailure;
  Event<ClubsSearchEventArgs> OnSearchClubsSuccess;
  Event<ClientErrorEventArgs> OnSearchClubsFailure;
  Event<ClubsListEventArgs> OnListUserClubsSuccess;
  Event<ClientErrorEventArgs> OnListUserClubsFailure;
  Event<ClubListMembersEventArgs> OnClubMembersFetchSuccess;
  Event<ClientErrorEventArgs> OnClubMembersFetchFailure;
  Event<ClubsEventArgs> OnDeleteClubSuccess, OnJoinClubSuccess, OnLeaveClubSuccess;
  Event<ClientErrorEventArgs> OnDeleteClubFailure, OnJoinClubFailure, OnLeaveClubFailure;
  Event<ClubsEventArgs> OnAddUserToClubSuccess, OnKickUserFromClubSuccess;
  Event<ClientErrorEventArgs> OnAddUserToClubFailure, OnKickUserFromClubFailure;
  Event<ClubsEventArgs> OnPromoteUserInClubSuccess, OnDemoteUserInClubSuccess;
  Event<ClientErrorEventArgs> OnPromoteUserInClubFailure, OnDemoteUserInClubFailure;
  Event<> OnClubChatHistoryFetchSuccess, OnClubChatHistoryFetchFailure;
  Event<> OnClubDataCleaned;

 private:
  /// A notice for the inbox, before its sender is added.
  struct Notice {
    int32_t code = 0;
    std::string subject;
    std::string msg;
  };

  void OnEnable() override;
  void OnDisable() override;
  std::string ChatChannelId() const override;
  void AppendChatMessage(const ClubChatMessageData& message) override;

  /// Empty when there is no club to act on.
  std::string ResolveClubId(const std::string& clubId) const;
  std::string MyClubName() const { return myClub ? myClub->group.name : std::string(); }
  void SendNotice(const UserIds& userIds, const Notice& notice);

  Task<CreateClubResponse> SendClubInfo(std::string tag, ClubInfoModel clubInfo);
  /// Awaits a change to some members, reports it, and tells them.
  void ChangeMembers(Task<> call, const std::string& groupId, const UserIds& userIds, const Notice& notice,
                     Event<ClubsEventArgs>& success, Event<ClientErrorEventArgs>& failure);
  Task<> SwitchClub(std::string removeClubId, std::string newClubId);
  Task<> RemoveAndAddAgain(std::string groupId, UserIds userIds);
  Task<> JoinAndListClubChat();

  HalvexSessionManager& session_;
};

}  // namespace velmora
