#pragma once

#include <cstdint>

#include "common/table/MiniGameData.h"
#include "table/minigames/HighLowView.h"

namespace velmora {

struct TableScene;

enum class HighLowBetUpdate { DEC = 0, INC = 1, RESET = 2 };

/// A side game on whether the next card is higher or lower. The server deals ranks and pays; only the suit is ours.
class HighLowController : public Component {
  Q_OBJECT
  SUBVIEW(HighLowView, highLowView)

 public:
  HighLowController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  /// Starts afresh, at the lowest stake and with a new first card.
  void Open();
  void Close();
  void OnHighLowRequestSuccess(const HighLowResponse& response);

  Q_INVOKABLE void OnIncreaseBetClick() { UpdateBet(HighLowBetUpdate::INC); }
  Q_INVOKABLE void OnReduceBetClick() { UpdateBet(HighLowBetUpdate::DEC); }
  Q_INVOKABLE void OnClearBetClick() { UpdateBet(HighLowBetUpdate::RESET); }
  Q_INVOKABLE void OnHighClick() { CheckHighLow(HighLowBetDecision::HIGH); }
  Q_INVOKABLE void OnLowClick() { CheckHighLow(HighLowBetDecision::LOW); }

 private:
  void ResetState();
  /// Asks for the card that the first guess is made against.
  void FirstRequest();
  void InitHighLow();
  void UpdateBet(HighLowBetUpdate choice);
  void CheckHighLow(HighLowBetDecision decision);
  Task<> GameEnd(HighLowResponse response);
  int CardOf(int rank) const;

  const TableScene& scene_;
  /// The rank that the next guess is made against.
  int32_t leftRank_ = 0;
  int currentSuit_ = 0;
  /// The rung of the stake ladder.
  int betCount_ = 0;
  Routine gameEnd_;
};

}  // namespace velmora
