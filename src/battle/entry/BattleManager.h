#pragma once

#include <functional>
#include <string>

#include "common/battle/BattleJoinModel.h"
#include "platform/engine/Error.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Task.h"
#include "platform/link/SocketRecords.h"

namespace velmora {

/// Joins battles, and carries the battle popup's state from one Menu to the next.
///
/// The caller runs a request on itself, so that its callbacks die with it. An error in `success` goes to `error`, and
/// either may be empty.
class BattleManager : public Singleton<BattleManager> {
 public:
  template <class Outcome>
  using Callback = std::function<void(const Outcome&)>;

  /// The server picks or opens a table for the bet.
  static Task<> JoinBattleMatch(const BattleJoinModel& model, Callback<link::Match> success, Callback<Error> error);
  static Task<> ReJoinBattleMatch(std::string matchId, Callback<link::Match> success, Callback<Error> error);
  static Task<> GetTpBattleMatch(BattleJoinModel model, Callback<BattleMatchModel> success, Callback<Error> error);

  /// The next Menu is to open the battle popup.
  bool openBattlePopup = false;
  /// Into the ladder of bets, sorted ascending.
  int selectedBetIndex = 0;
};

}  // namespace velmora
