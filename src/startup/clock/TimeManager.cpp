/*
 * Steps the clock estimate forward locally and asks for the server's time about once a second and
 * on resuming. Each plausible reply sets the ping and replaces the estimate.
 */
#include "startup/clock/TimeManager.h"

#include <cmath>

#include "core/session/HalvexSessionManager.h"

namespace velmora {
namespace {

constexpr Duration kTimeSendDelay = 1s;

}  // namespace

void TimeManager::OnEnable() {
  Listen(HalvexSessionManager::Instance().rpcHandler.OnGetServerTimeSuccess, &TimeManager::OnGetServerTimeSuccess);
}

void TimeManager::Init(bool isReset) {
  auto& session = HalvexSessionManager::Instance();
  if (session.IsConnectedToServer) session.rpcHandler.GetServerTime(serverTime, isReset);
}

void TimeManager::FixedUpdate() {
  serverTime += ToSeconds(Engine::kFixedStep) * 1000;
  timeSinceLast_ += Engine::kFixedStep;
  if (timeSinceLast_ > kTimeSendDelay) {
    timeSinceLast_ = {};
    Init(false);
  }
}

void TimeManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus || !HalvexSessionManager::Instance().IsConnectedToServer) return;
  // Puts the next periodic request a full period after this one.
  timeSinceLast_ = {};
  Init(true);
}

void TimeManager::OnGetServerTimeSuccess(const ServerTime& reply) {
  constexpr double kLongestRoundTrip = 60'000;
  const double roundTrip = serverTime - reply.client_time;
  // A request that left before the estimate last jumped measures that jump, not the line.
  if (std::abs(roundTrip) > kLongestRoundTrip) return;
  pingToServer = static_cast<int32_t>(roundTrip);
  // The reply is taken to have travelled for half the round trip. An estimate of 1200 and a
  // client_time of 1000 give 200, so a server_time of 5000 becomes 5100.
  serverTime = static_cast<double>(reply.server_time) + roundTrip / 2;
}

}  // namespace velmora
