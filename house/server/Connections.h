#pragma once

#include <map>
#include <string>

#include "platform/engine/Event.h"

namespace velmora::house {

/// Who is online, and the one live line to each of them.
class Connections {
 public:
  class Line {
   public:
    virtual ~Line() = default;
    /// Never calls back into the house.
    virtual void Push(const std::string& frame) = 0;
    /// The session that the line was opened with.
    virtual const std::string& Token() const = 0;
    /// Ends the line, which takes itself off this list.
    virtual void Close() = 0;
  };

  /// The user must not have a line already.
  void Add(const std::string& userId, Line& line);
  void Remove(const std::string& userId);
  Line* Find(const std::string& userId) const;

  /// Does nothing for a user who is offline.
  void Push(const std::string& userId, const std::string& frame) const;

  /// Both carry the user's id.
  Event<std::string> OnConnected;
  Event<std::string> OnDropped;

 private:
  std::map<std::string, Line*> lines_;
};

}  // namespace velmora::house
