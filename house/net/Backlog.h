#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/engine/Clock.h"

namespace velmora::house {

/// Bytes that the house holds for its connections, kept within one budget for all: what it has written and their
/// clients have not yet taken, or what has come in and waits for the rest of its request or message.
class Backlog {
 public:
  /// A connection with bytes waiting.
  class Holder {
   public:
    virtual int64_t Held() const = 0;
    /// When the oldest of what it holds was written, while its client has not been seen taking any of it; nothing once
    /// it has, or where what it holds is not for a client to take.
    virtual std::optional<Duration> UntakenSince() const { return std::nullopt; }
    /// Ends the connection at once, and drops what it holds.
    virtual void CutOff() = 0;

   protected:
    ~Holder() = default;
  };

  explicit Backlog(int64_t budget) : budget_(budget) {}

  void Leave(Holder& holder);
  /// After the bytes that the holder holds have changed, or it has begun to hold some. While the whole is over the
  /// budget, cuts off those that have kept the house waiting longest: those whose clients have not been seen taking
  /// any of what they hold, the oldest first, and then those that hold the most.
  void Update(Holder& holder);

 private:
  int64_t budget_;
  int64_t total_ = 0;
  /// As each last said.
  std::map<Holder*, int64_t> held_;
};

}  // namespace velmora::house
