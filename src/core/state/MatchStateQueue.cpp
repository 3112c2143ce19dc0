/*
 * Empties a queue from the front, including messages that a handler appends meanwhile.
 */
#include "core/state/MatchStateQueue.h"

#include "platform/engine/Log.h"

namespace velmora {

void DrainMatchStates(MatchStateQueue& queue, const MatchStateHandler& handler) {
  while (!queue.empty()) {
    // Moved out and popped before the call, since a handler that clears the queue would destroy
    // its front element.
    const link::MatchState message = std::move(queue.front());
    queue.pop_front();
    Guarded("DrainMatchStates", [&] { handler(message); });
  }
}

}  // namespace velmora
