#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "common/table/TurnData.h"
#include "platform/engine/Component.h"

namespace velmora {

struct TableScene;

/// Applies the turn messages of every card table: closes the turn just played, and opens the next. Those that arrive
/// during the deal are parked, and applied in their order after it unless the round has ended by then.
class TurnController : public Component {
 public:
  TurnController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  void HandleTeenpattiTurnData(const TeenpattiTurnData& turn);
  void HandleTeenpattiMyTurnData(const TeenpattiMyTurnData& myTurn);
  void HandlePokerPattiTurnData(const PokerPattiTurnData& turn);
  void HandlePokerPattiMyTurnData(const PokerPattiMyTurnData& myTurn);
  void HandlePokerTurnData(const PokerTurnData& turn);
  void HandlePokerMyTurnData(const PokerMyTurnData& myTurn);

  /// Drops the parked turns.
  void CleanData();

 private:
  /// A player may stand up while turns are parked. Those of the others are still due then.
  bool HasLeftHand() const;
  void ApplyOrPark(std::function<void()> apply);
  Task<> ApplyParkedTurns();

  template <class Turn>
  void HandleTurn(const Turn& turn, std::string_view logTag);
  template <class Turn, class TurnInfo>
  void HandleMyTurn(const MyTurnData<Turn, TurnInfo>& myTurn, std::string_view logTag);
  template <class Turn>
  void CloseLastTurn(const Turn& turn, bool writesActivity);

  void UpdateViewOfLastTurn(const PlayerData& lastPlayer, int64_t lastBetAmount);
  void UpdateViewOfLastTurn(int lastSeatNo);
  void UpdateViewForNextTurn(int seatNo, int64_t turnTimeOut);
  void UpdateViewForMyTurn(int64_t turnTimeOut, int seatNo);

  const TableScene& scene_;
  std::deque<std::function<void()>> parkedTurns_;
  Routine waiting_;
};

}  // namespace velmora
