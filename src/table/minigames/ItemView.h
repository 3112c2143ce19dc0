#pragma once

#include <QObject>

#include <optional>

#include "platform/engine/Subscription.h"

namespace velmora {

/// One reel of the slot machine: a symbol that falls through the window between the next one and the last one.
/// Symbols are numbered from 1.
class ItemView : public QObject {
  Q_OBJECT
  Q_PROPERTY(int symbol READ Symbol NOTIFY moved)
  Q_PROPERTY(int above MEMBER above_ NOTIFY moved)
  Q_PROPERTY(int below MEMBER below_ NOTIFY moved)
  /// How far the symbol is below the middle of the window, in symbols.
  Q_PROPERTY(double offset READ Offset NOTIFY moved)

 public:
  ItemView();

  void StartRolling();
  /// Stops the next time that a symbol enters the window, which will be this one.
  void StopRolling(int cardIndex);
  void InstantStopRolling();

  int Symbol() const { return symbol_; }
  bool IsMoving() const { return isMoving_; }

 signals:
  void moved();

 private:
  void FixedUpdate();
  void Wrap();
  double Offset() const;

  int above_;
  int symbol_;
  int below_;
  double height_;
  bool isMoving_ = false;
  std::optional<int> receivedCardIndex_;
  Subscription steps_;
};

}  // namespace velmora
