/*
 * Maps user ids to lines that it does not own, and changes the map before raising an event, so a
 * handler of OnConnected can already push to the user.
 */
#include "house/server/Connections.h"

namespace velmora::house {

void Connections::Add(const std::string& userId, Line& line) {
  lines_[userId] = &line;
  OnConnected.Raise(userId);
}

void Connections::Remove(const std::string& userId) {
  // Removing a user who has no line raises nothing.
  if (lines_.erase(userId) > 0) OnDropped.Raise(userId);
}

Connections::Line* Connections::Find(const std::string& userId) const {
  const auto found = lines_.find(userId);
  return found == lines_.end() ? nullptr : found->second;
}

void Connections::Push(const std::string& userId, const std::string& frame) const {
  if (Line* line = Find(userId)) line->Push(frame);
}

}  // namespace velmora::house
