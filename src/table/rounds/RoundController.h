#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/table/BuyInData.h"
#include "common/table/TableJoinData.h"
#include "platform/engine/Component.h"

namespace velmora {

class ActionBar;
class SeatController;
struct TableScene;

/// What the round flows of all card tables share: the answers to sitting, standing and buying in, the deal, and the
/// pay-out, which waits for the deal to end.
class RoundController : public Component {
 public:
  RoundController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

 protected:
  virtual ActionBar& Bar() const = 0;
  SeatController& Seats() const;

  /// Forgets the round that was on show, and sets the action bar up for a snapshot.
  void SetUpTable(std::string_view logTag);
  /// Each is true if the server agreed, and otherwise tells the player why not.
  bool SitDown(const MySeatStateCallbackData& callback, std::string_view logTag);
  bool BuyIn(const BuyInUpdatedCallback& callback);
  void StandUp(const MySeatStateCallbackData& callback);

  void BeginRound(const PlayerDataMap& players);
  /// Takes the stakes off the seats' chips, gives them `secondsToCollect` to reach the pot,
  /// deals, and lets play begin.
  void CollectAndDeal(double secondsToCollect, int64_t amountInPot);

  /// Runs `gameOver` once the deal has ended. It replaces one that is still waiting.
  void RunGameOver(Task<> gameOver, std::string logTag);
  void CloseRound(const std::string& gameOverMessage, const PlayerDataMap& players);
  Task<> PayOut(std::vector<PotWinnerData> pots, int64_t totalPotAmount);
  bool IsGameOverRunning() const { return gameOverCorutine_.IsRunning(); }
  bool IsGameOverParked() const { return IsGameOverRunning() && isGameOverParked_; }
  void StopGameOver() { gameOverCorutine_.Stop(); }

  const TableScene& scene_;

 private:
  void ShowRefusal(MatchErrorCodes errorCode, const std::string& message, bool tellsReason);
  Task<> PlayStartRoundAnimations(double secondsToCollect, int64_t amountInPot);
  Task<> AfterDeal(Task<> gameOver, std::string logTag);

  Routine startAnimation_;
  Routine gameOverCorutine_;
  bool isGameOverParked_ = false;
};

}  // namespace velmora
