#include "table/minigames/ItemView.h"

#include <cmath>

#include "common/table/MiniGameData.h"
#include "platform/engine/Chance.h"
#include "platform/engine/Engine.h"

namespace velmora {
namespace {

// Heights grow upwards. A symbol enters the window at the start and leaves it at the destination.
constexpr double kStart = 60;
constexpr double kDestination = -60;
constexpr double kRest = 2.6;
constexpr double kSpeed = 1200;
constexpr double kSettlingShare = 0.1;
/// Nearer to its rest than this, a reel is no longer redrawn.
constexpr double kSettled = 0.1;

int RandomSymbol() { return 1 + RandomBelow(kSlotSymbolCount); }

}  // namespace

ItemView::ItemView() : above_(RandomSymbol()), symbol_(RandomSymbol()), below_(RandomSymbol()), height_(kRest) {}

void ItemView::StartRolling() {
  isMoving_ = true;
  receivedCardIndex_.reset();
  steps_ = Engine::Instance().OnFixedStep.Subscribe([this] { FixedUpdate(); });
}

void ItemView::StopRolling(int cardIndex) { receivedCardIndex_ = cardIndex; }

void ItemView::InstantStopRolling() {
  isMoving_ = false;
  receivedCardIndex_.reset();
}

void ItemView::FixedUpdate() {
  if (isMoving_) {
    height_ -= kSpeed * ToSeconds(Engine::kFixedStep);
    if (height_ <= kDestination + 1) Wrap();
  } else if (std::abs(height_ - kRest) > kSettled) {
    height_ += (kRest - height_) * kSettlingShare;
  } else {
    height_ = kRest;
    steps_.Reset();
  }
  emit moved();
}

void ItemView::Wrap() {
  height_ = kStart;
  below_ = symbol_;
  symbol_ = receivedCardIndex_.value_or(above_);
  above_ = RandomSymbol();
  isMoving_ = !receivedCardIndex_;
}

double ItemView::Offset() const { return (kRest - height_) / (kStart - kDestination); }

}  // namespace velmora
