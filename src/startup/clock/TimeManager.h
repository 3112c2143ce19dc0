#pragma once

#include <cstdint>
#include <limits>

#include "common/ServerTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace velmora {

/// A running estimate of the server's clock, against which every deadline is drawn. It advances with the fixed step
/// and is corrected once a second while connected.
class TimeManager : public Component, public Singleton<TimeManager> {
 public:
  explicit TimeManager(Component& owner) : Component(owner) {}

  /// Asks the server for the time, if connected.
  void Init(bool isReset);
  void OnGetServerTimeSuccess(const ServerTime& reply);

  /// Negative once the deadline, a server time, has passed.
  double SecondsUntil(int64_t deadline) const { return (static_cast<double>(deadline) - serverTime) / 1000; }

  /// Both in milliseconds.
  double serverTime = 0;
  int32_t pingToServer = std::numeric_limits<int32_t>::max();

 private:
  void Awake() override { Init(true); }
  void OnEnable() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool pauseStatus) override;

  Duration timeSinceLast_{};
};

}  // namespace velmora
