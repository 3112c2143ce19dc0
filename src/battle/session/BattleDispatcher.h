#pragma once

#include <string_view>

#include "battle/BattleScene.h"
#include "common/battle/TableJoinData.h"
#include "platform/link/SocketRecords.h"

namespace velmora::Battle {

/// Reads one match message and hands it to the controllers that it concerns. The battle holds nothing back while an
/// animation runs.
class BattleDispatcher {
 public:
  BattleDispatcher(const BattleScene& scene, const link::MatchState& message)
      : scene_(scene), table_(scene.tableController), seats_(scene.seatController), message_(message) {}

  /// Throws `JsonError` for a body that cannot be read, before anything has changed.
  void HandleRecievedData();

 private:
  void Announce(std::string_view opcodeName) const;
  template <class Body>
  Body Read(std::string_view opcodeName) const;

  void HandleTableJoinData(const TableJoinData& snapshot);
  void HandleTeenPattiTableJoinData(const TableJoinData& snapshot);
  void HandleTPInplayData(const SyncTeenPattiBattleGameData& round);

  const BattleScene& scene_;
  BattleTableController& table_;
  BattleSeatController& seats_;
  const link::MatchState& message_;
};

}  // namespace velmora::Battle
