#pragma once

#include <string>

namespace velmora {

/// What the inbox and the leaderboards need of the clubs, whose code they cannot include. The scene connects it.
class ClubServices {
 public:
  virtual ~ClubServices() = default;

  /// The player leads a club, or co-leads it.
  virtual bool CanSendNotice() const = 0;
  virtual void OpenComposer() = 0;
  virtual void JoinClub(const std::string& clubId) = 0;
  virtual void ReloadChatHistory() = 0;
  /// The picture of a club avatar id, for `Image::SetSource`.
  virtual std::string GetClubAvatar(const std::string& key) const = 0;
};

}  // namespace velmora
