#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/widgets/Number.h"

namespace velmora {

/// The ring round a portrait: it fills from 0 to 1 towards a deadline and ticks audibly near the end. It only draws;
/// the server ends the turn. TurnRing.qml shows it.
class TurnClock : public Number {
  Q_OBJECT
  Q_PROPERTY(bool warning READ IsWarning NOTIFY changed)

 public:
  TurnClock() : Number(kHidden) {}
  ~TurnClock() override { Halt(); }

  /// `turnTimeOut` is a server time. Once it has come the ring stays full and `onTimeOut` is called.
  void Start(int64_t turnTimeOut, std::string_view logTag, std::function<void()> onTimeOut);
  /// Empties and hides the ring.
  void Stop();
  bool IsWarning() const { return Value() > kWarningFill; }

 private:
  static constexpr double kWarningFill = 0.7;

  void Halt();

  bool isTurnSfxPlaying_ = false;
  Subscription steps_;
};

}  // namespace velmora
