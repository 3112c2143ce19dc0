#pragma once

#include <string_view>

#include "platform/link/SocketRecords.h"
#include "table/TableScene.h"

namespace velmora {

class TableNavigator;

/// Reads one message of the current table and hands it to the parts that own it. It never waits and never reorders.
/// A body is read before anything is touched, so one that is malformed changes nothing.
class MessageDispatcher {
 public:
  MessageDispatcher(const TableScene& scene, TableNavigator& navigator, const link::MatchState& message);

  void HandleRecievedData();

 private:
  /// Logs the message under `label` and parses its body.
  template <class Record>
  Record Read(std::string_view label, std::string_view tag = "HandleRecievedData") const;

  void OnTableJoin();
  void OnSitOnSeatCallback();
  void OnStandUpCallback();
  void OnBuyInCallback();
  void OnUpdatedBuyInAmount();
  void OnGameWaiting();
  void OnGameReady();
  void OnGameModeSelection();
  void OnGamePlay();
  void OnGameOver();
  void OnSeeCardsCallback();
  void OnTurn();
  void OnMyTurn();
  void OnLeftCurrentMatch();

  /// Calls `action` with the round flow of this table's game.
  template <class Action>
  void WithRoundFlow(Action action) const;
  void RecordPlayerState() const;

  const TableScene& scene_;
  TableNavigator& navigator_;
  const link::MatchState& message_;
  TableController& hud_;
};

}  // namespace velmora
