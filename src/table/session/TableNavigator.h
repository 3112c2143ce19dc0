#pragma once

#include <deque>
#include <string>

#include "platform/engine/Component.h"
#include "table/TableScene.h"

namespace velmora {

struct MatchJoinErrorEventArgs;
struct MatchJoinEventArgs;
struct MatchLeaveEventArgs;
struct RpcEventArgs;

/// Leaves, joins, switches and rejoins tables. A leave is only ever asked for, and acted on when the server confirms
/// it. Every change of table ends in a fresh Game scene, and the loss of the last one in the Menu.
class TableNavigator : public Component {
 public:
  TableNavigator(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  void LeaveThisMatch(const std::string& matchId, bool backToLobby);
  void AcceptedJoinMatch(const std::string& matchId);
  /// Moves to a table that the server picks.
  void SwitchTable();
  /// Joins a table again and asks for its whole state.
  void ReJoinMatch(const std::string& matchId);
  /// The server has closed the current table.
  void OnMatchTerminate();

  static void LoadGameScene();
  /// The Menu, with the table list open.
  static void LoadLobby();

 private:
  void OnEnable() override;

  void OnMatchLeaveSuccess(const MatchLeaveEventArgs& leave);
  void JoinMatch(const std::string& matchId, bool doSwitch);
  void OnMatchJoinSuccess(const MatchJoinEventArgs& join);
  void OnMatchJoinFailure(const MatchJoinErrorEventArgs& failure);
  Task<> Rejoin(std::string matchId);
  /// Goes on at the first table that is still joined, or else in the lobby.
  void RejoinOtherTable();

  void FetchSwitchableMatches();
  void OnGetSwitchableMatchesSuccess(const RpcEventArgs& reply);
  void OnGetSwitchableMatchesFailure(const Error& error);
  void SwitchMatch();

  const TableScene& scene_;
  /// The table to join once this one has been left.
  std::string nextToJoinMatchId_;
  /// The table of the running join, if it was asked for here and not by the table list.
  std::string joiningMatchId_;
  bool acceptingFriendJoinRequest_ = false;
  bool switchingMatches_ = false;
  std::deque<std::string> switchableMatchIds_;
  int listsFetched_ = 0;
  Routine rejoin_;
};

}  // namespace velmora
