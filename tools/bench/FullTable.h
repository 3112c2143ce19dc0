#pragma once

#include <list>
#include <string>

#include "house/House.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/TaskScope.h"
#include "platform/link/NetworkTransport.h"

namespace velmora::bench {

/// A house with one Poker table, at which eight guests call every hand down and leave a seat for a ninth. The
/// house's own players would never let a table fill up.
class FullTable {
 public:
  FullTable();
  ~FullTable();

  std::string LaunchConfigUrl() const { return house_.LaunchConfigUrl(); }

 private:
  class Guest;

  Task<> Gather();

  SystemClock clock_;
  link::NetworkTransport transport_;
  house::House house_{clock_, {.seed = 1}};
  std::list<Guest> guests_;
  TaskScope tasks_;
};

}  // namespace velmora::bench
