#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/table/TableEnums.h"
#include "house/House.h"
#include "platform/link/Client.h"
#include "platform/link/Socket.h"
#include "support/Started.h"
#include "tools/simulation/FaultyLine.h"
#include "tools/simulation/SimulatedTime.h"

namespace velmora {

/// A second person in a journey: a new guest, online at the same house over a line of their own. A process has room
/// for one application only, so this one speaks the protocol directly.
///
///     OtherPlayer ravi(time, house, "Ravi");
///     ravi.Await(ravi.client.AddFriends(ravi.session, {MyUserId()}));
class OtherPlayer {
  SimulatedTime& time_;
  FaultyLine line_;

 public:
  OtherPlayer(SimulatedTime& time, const house::House& house, const std::string& name);
  ~OtherPlayer();

  /// Lets time pass until the call has ended, and throws its error.
  template <class T>
  auto Await(Task<T> task) {
    const Started call(std::move(task));
    while (call.IsPending()) time_.Pass(20ms);
    if (call.error) call.error.Throw();
    return *call.value;
  }

  std::string Id() const { return session.UserId(); }
  /// The reply's payload.
  std::string Rpc(const std::string& id, const std::string& payload);
  /// Opens a table of the lowest stake and joins it as a watcher. Returns its id.
  std::string OpenTable(TableType type);
  /// The contents of the notifications with that code that have been pushed so far.
  std::vector<std::string> Notified(int code) const;

  link::Client client;
  link::Socket socket;
  link::Session session;

 private:
  std::function<bool()> othersAreBusy_;
  std::vector<link::Notification> notifications_;
  Subscription listener_;
};

}  // namespace velmora
