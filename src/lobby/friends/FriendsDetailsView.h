#pragma once

#include <string>

#include "platform/engine/View.h"
#include "platform/link/Records.h"

namespace velmora {

class FriendsListView;

/// One row of the friends panel: a friend with a status button, or a request with its two answers.
class FriendsDetailsView : public View {
  Q_OBJECT
  Q_PROPERTY(bool isRequest MEMBER isRequest_ CONSTANT)
  Q_PROPERTY(bool isOnline MEMBER isOnline_ CONSTANT)
  WIDGET(Label, serialNo)
  WIDGET(Image, profilePic)
  WIDGET(Label, friendName)
  WIDGET(Label, coinsText, kHidden)
  WIDGET(Button, inviteButton)

 public:
  enum class Status { Offline, Online, Join, Invite, Invited };

  FriendsDetailsView(FriendsListView& list, int number, const link::User& user, bool isRequest);

  const std::string& UserId() const { return userId_; }
  void SetChips(int64_t chips);
  Status GetStatus() const { return status_; }
  void SetStatus(Status status);
  /// The table to which "Join" leads.
  void SetMatchId(const std::string& matchId) { matchId_ = matchId; }

  /// Asks for the player's profile.
  Q_INVOKABLE void OnRowClick();
  Q_INVOKABLE void OnStatusClick();
  Q_INVOKABLE void OnRequestAcceptClick() { AnswerRequest(true, "FriendsDetailsView/OnRequestAcceptClick"); }
  Q_INVOKABLE void OnRequestRejectClick() { AnswerRequest(false, "FriendsDetailsView/OnRequestRejectClick"); }

 private:
  void AnswerRequest(bool accept, const char* tag);

  FriendsListView& friendsListView_;
  std::string userId_;
  std::string matchId_;
  Status status_ = Status::Offline;
  bool isRequest_;
  bool isOnline_;
};

}  // namespace velmora
