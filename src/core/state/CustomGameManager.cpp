/*
 * Holds the signed-in account and the bookkeeping of the joined tables. One match id links
 * `currentMatchId`, `matchIdsList`, `matchesInfo` and the messages in queue 1, so leaving a table
 * means touching all four. `AdoptJoinedMatch` starts that bookkeeping and `CleanMatchData` ends
 * it. Reads of the account go through `User` and `Metadata`, which stand in an empty record when
 * nobody is signed in.
 */
#include "core/state/CustomGameManager.h"

#include <algorithm>

namespace velmora {

void CustomGameManager::SetUserDetails(const link::User& user) {
  UserModel fetched;
  // Filled apart from the member, because the metadata is parsed last and may throw once other
  // fields are written. Starting from an empty model also keeps a text of the previous account
  // from surviving where the new one is empty.
  fetched.UpdateUserModel(user);
  userModel = std::move(fetched);
}

void CustomGameManager::CleanData() {
  userModel.reset();
  loginType = LoginType::NONE;
}

const UserData& CustomGameManager::User() const {
  // A reference is returned, so the fallback must outlive the call.
  static const UserData nobody;
  return userModel ? userModel->userData : nobody;
}

const UserMetadata& CustomGameManager::Metadata() const {
  static const UserMetadata none;
  const auto& metadata = User().metadata;
  return metadata ? *metadata : none;
}

void CustomGameManager::SetCurrentChips(int64_t chips) {
  if (userModel) userModel->UpdateUserCurrentChips(chips);
}

std::string CustomGameManager::GetGameModeString(GameMode gameMode) {
  switch (gameMode) {
    case GameMode::MUFLIS: return "MUFLIS";
    case GameMode::AK47: return "AK47";
    case GameMode::JOKER: return "JOKER";
    case GameMode::REVOLVING_JOKER: return "REVOLVING JOKER";
    case GameMode::POKER: return "POKER";
    default: return "REGULAR";
  }
}

void CustomGameManager::AdoptJoinedMatch(const link::Match& match) {
  // Parsed first, so that an exception from an unreadable label leaves the joined tables and the
  // current id as they were.
  SetCurrentMatchLabel(FromJson<MatchLabelModel>(match.label));
  matchIdsList.insert(match.match_id);
  currentMatchId = match.match_id;
}

void CustomGameManager::CleanMatchData(std::string matchId) {
  if (matchId == currentMatchId) currentMatchId.clear();
  matchIdsList.erase(matchId);
  RemoveOtherMatchInfo(matchId);
  std::erase_if(matchStateQueue, [&](const link::MatchState& message) { return message.match_id == matchId; });
}

void CustomGameManager::CleanAllMatchData() {
  currentMatchId.clear();
  matchIdsList.clear();
  matchesInfo.clear();
  matchStateQueue.clear();
  matchStateQueue2.clear();
}

void CustomGameManager::AddOtherMatchInfo(const OtherTableInfoModel& otherAdd) {
  if (std::ranges::count(matchesInfo, otherAdd.matchId, &OtherTableInfoModel::matchId) == 0) {
    matchesInfo.push_back(otherAdd);
  }
}

void CustomGameManager::AddCurrentMatchPlayerState(PlayerState playerState) {
  const auto current = std::ranges::find(matchesInfo, currentMatchId, &OtherTableInfoModel::matchId);
  // Without a record for the current table the state is dropped, so `AddOtherMatchInfo` has to
  // come first.
  if (current != matchesInfo.end()) current->playerState = playerState;
}

std::optional<OtherTableInfoModel> CustomGameManager::GetOtherMatchInfo(const std::string& matchId) const {
  for (const OtherTableInfoModel& table : matchesInfo) {
    // With records for A and B, asking with A gives B; with A alone the result is empty.
    if (table.matchId != matchId) return table;
  }
  return std::nullopt;
}

void CustomGameManager::RemoveOtherMatchInfo(const std::string& matchId) {
  // The lambda keeps its own copy of the id. A caller may pass the `matchId` of a record in this
  // very vector, and that string changes while `erase_if` shifts the elements.
  std::erase_if(matchesInfo, [matchId](const OtherTableInfoModel& table) { return table.matchId == matchId; });
}

void CustomGameManager::SetProcessMatchState(bool open, std::string_view step) {
  doProcessMatchState = open;
  Log("{0} : doProcessMatchState = {1}", step, open);
}

void CustomGameManager::DrainCurrentTable(const MatchStateHandler& handler) {
  if (doProcessMatchState && !isChangingScene) DrainMatchStates(matchStateQueue, handler);
}

std::string CustomGameManager::GetProfileFrame(bool isVip) {
  return isVip ? "qrc:/assets/frames/frame_vip.svg" : "qrc:/assets/frames/frame_regular.svg";
}

}  // namespace velmora
