/*
 * Rates the latest ping on each update while connected: 249 is Good, 250 Ok and 500 Bad. Offline,
 * the last rating stays.
 */
#include "startup/clock/NetworkStrengthView.h"

#include "core/session/HalvexSessionManager.h"
#include "startup/clock/TimeManager.h"

namespace velmora {

void NetworkStrengthView::Update() {
  if (!HalvexSessionManager::Instance().IsConnectedToServer) return;
  const int ping = TimeManager::Instance().pingToServer;
  SetStrength(ping < 250 ? "Good" : ping < 500 ? "Ok" : "Bad");
  signalStrengthLabel.SetTone(ping < 250 ? "good" : ping < 500 ? "gold" : "bad");
}

}  // namespace velmora
