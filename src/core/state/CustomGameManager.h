#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/LoginType.h"
#include "common/table/TableInfoModel.h"
#include "core/state/AvatarLoader.h"
#include "core/state/MatchStateQueue.h"
#include "core/state/OtherTableInfoModel.h"
#include "core/state/UserModel.h"
#include "platform/link/HttpRecords.h"

namespace velmora {

/// What must outlive a scene: who is signed in, which tables are joined, and their messages that still wait.
class CustomGameManager : public Component, public Singleton<CustomGameManager> {
  Q_OBJECT

 public:
  explicit CustomGameManager(Component& owner) : Component(owner) {}

  // The player.

  /// Replaces the user model with a fetched account. Throws `JsonError` for unreadable metadata and keeps the old one.
  void SetUserDetails(const link::User& user);
  /// Forgets who was signed in.
  void CleanData();
  /// Short ways to the user model that are safe while there is none: they read as empty and write nothing.
  const UserData& User() const;
  const UserMetadata& Metadata() const;
  const std::string& UserId() const { return User().userid; }
  int64_t CurrentChips() const { return Metadata().c_chips; }
  void SetCurrentChips(int64_t chips);

  std::optional<UserModel> userModel;
  LoginType loginType = LoginType::NONE;
  /// The last list that was fetched.
  link::FriendList friendsList;
  /// The friends panel is the one that asked for the list.
  bool friendListOpen = false;

  // The current table's label. It is never cleared, so the lobby can reopen on the kind of the last table.

  void SetCurrentMatchLabel(const MatchLabelModel& label) { currentMatchLabel_ = label; }
  void SetCurrentMatchLabel(const TableInfoModel& tableInfoModel) { currentMatchLabel_ = LabelOf(tableInfoModel); }
  TableType GetTableType() const { return currentMatchLabel_.table_type; }
  bool IsTableVip() const { return currentMatchLabel_.vip; }
  bool IsTablePrivate() const { return currentMatchLabel_.is_pvt; }
  const std::string& GetTableShortId() const { return currentMatchLabel_.s_match_id; }
  static std::string GetGameModeString(GameMode gameMode);

  // The joined tables.

  /// After a join: takes the match's label, adds it to the joined tables and makes it the current one.
  void AdoptJoinedMatch(const link::Match& match);
  /// Forgets one table, with its messages in queue 1. By value, since callers pass `currentMatchId` itself.
  void CleanMatchData(std::string matchId);
  void CleanAllMatchData();
  /// Does nothing if that table has a record already.
  void AddOtherMatchInfo(const OtherTableInfoModel& otherAdd);
  void AddCurrentMatchPlayerState(PlayerState playerState);
  /// The first joined table that is not `matchId`.
  std::optional<OtherTableInfoModel> GetOtherMatchInfo(const std::string& matchId) const;
  void RemoveOtherMatchInfo(const std::string& matchId);

  /// The table on screen, or the one being joined; empty when there is none.
  std::string currentMatchId;
  std::set<std::string> matchIdsList;
  std::vector<OtherTableInfoModel> matchesInfo;
  /// The Menu is to reopen the table list when it starts.
  bool doOpenLobby = false;

  // Their messages.

  /// Opens or closes the gate and logs "<step> : doProcessMatchState = True" or "False".
  void SetProcessMatchState(bool open, std::string_view step);
  /// Once a frame: drains queue 1, unless the gate is closed or the scene is changing. A handler that closes the gate
  /// stops the drain from the next frame on.
  void DrainCurrentTable(const MatchStateHandler& handler);

  /// Queue 1 holds the messages of the current table, queue 2 those of any other.
  MatchStateQueue matchStateQueue;
  MatchStateQueue matchStateQueue2;
  /// The gate of queue 1.
  bool doProcessMatchState = false;
  bool isChangingScene = false;

  // Avatars.

  /// Shows the avatar in `image`, and the default one until then or if it cannot be had. The tag names the screen that
  /// asks: a new tag cancels the downloads of the one before. The image may be destroyed at any time.
  void DownloadImage(const std::string& avatarUrl, Image& image, const std::string& imageDownloadIsFor = {}) {
    avatars.DownloadImage(avatarUrl, image, imageDownloadIsFor);
  }
  static std::string GetProfileFrame(bool isVip);

  AvatarLoader avatars{*this};
  /// The names of the avatars to choose from; each serves as an avatar URL.
  const std::vector<std::string> profileImages = AvatarLoader::BuiltInNames();

 private:
  MatchLabelModel currentMatchLabel_;
};

}  // namespace velmora
