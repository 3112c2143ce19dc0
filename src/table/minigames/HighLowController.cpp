#include "table/minigames/HighLowController.h"

#include <utility>

#include "core/config/RemoteConfig.h"
#include "platform/engine/Chance.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "table/TableScene.h"
#include "table/session/GameController.h"

namespace velmora {
namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kFaceDown = 0;
constexpr int kNoCard = -1;

bool HasRung(int rung) { return std::cmp_less(rung, RemoteConfig::Game().HighLowBets.size()); }

}  // namespace

void HighLowController::Open() {
  betCount_ = 0;
  ResetState();
  highLowView.panel.Show();
  InitHighLow();
  FirstRequest();
}

void HighLowController::Close() {
  gameEnd_.Stop();
  highLowView.panel.Close();
}

void HighLowController::ResetState() {
  leftRank_ = 0;
  highLowView.leftCard.SetValue(kFaceDown);
}

void HighLowController::FirstRequest() { scene_.gameController.SendHighLowRequestData({.state = 0}); }

void HighLowController::InitHighLow() {
  LogWarning("[{0}] : Init high low", "HighLowController/InitHighLow");
  highLowView.UpdateHighLowUI(betCount_);
  highLowView.rightCard.SetValue(kFaceDown);
  currentSuit_ = RandomBelow(kSuits);
}

void HighLowController::UpdateBet(HighLowBetUpdate choice) {
  if (choice == HighLowBetUpdate::DEC && betCount_ > 0) --betCount_;
  if (choice == HighLowBetUpdate::INC && HasRung(betCount_ + 1)) ++betCount_;
  if (choice == HighLowBetUpdate::RESET) betCount_ = 0;
  highLowView.UpdateHighLowUI(betCount_);
}

void HighLowController::CheckHighLow(HighLowBetDecision decision) {
  // Before the first card has come there is nothing to guess against.
  if (leftRank_ == 0 || !HasRung(betCount_)) return;

  highLowView.SetIncDecBtnState(false);
  scene_.gameController.SendHighLowRequestData({.state = 1,
                                                .left_card = leftRank_,
                                                .bet_amount = RemoteConfig::Game().HighLowBets[betCount_],
                                                .decision = decision});
}

void HighLowController::OnHighLowRequestSuccess(const HighLowResponse& response) {
  const bool isResult = response.right_card != kNoCard;
  if (gameEnd_.IsRunning()) {
    // A double tap's second guess is turned down with the card as it lies; the first one's verdict goes on.
    if (!isResult && response.left_card == leftRank_) return;
    // A guess made during the last verdict was made against the card that verdict turned.
    gameEnd_.Stop();
    highLowView.Close();
    highLowView.leftCard.SetValue(CardOf(leftRank_));
    highLowView.rightCard.SetValue(kFaceDown);
  }
  leftRank_ = response.left_card;
  if (isResult) {
    highLowView.rightCard.SetValue(CardOf(response.right_card));
    gameEnd_ = Run(GameEnd(response));
    return;
  }
  highLowView.leftCard.SetValue(CardOf(leftRank_));
  // It may stand in for the answer to a guess, which has locked the stake.
  highLowView.UpdateHighLowUI(betCount_);
  if (!response.can_play) highLowView.NoPlay(true);
}

Task<> HighLowController::GameEnd(HighLowResponse response) {
  highLowView.SetIncDecBtnState(false);
  co_await Seconds(1.0);
  highLowView.GameOver(response.win, response.amount);
  co_await Seconds(2.0);
  highLowView.leftCard.SetValue(CardOf(response.left_card));
  InitHighLow();
}

int HighLowController::CardOf(int rank) const {
  return rank >= 1 && rank <= kRanks ? kRanks * currentSuit_ + rank : kFaceDown;
}

}  // namespace velmora
