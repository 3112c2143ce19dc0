#pragma once

#include <functional>
#include <map>
#include <string>

#include "house/accounts/Account.h"
#include "platform/engine/Record.h"

namespace velmora::house {

/// The remote procedures that a signed-in player can call, over HTTP or the socket. A handler refuses by throwing
/// `Refusal`; a payload that it cannot read is refused for it.
class Procedures {
 public:
  using Handler = std::function<std::string(const Account& caller, const std::string& payload)>;

  void Add(const std::string& id, Handler handler) { handlers_[id] = std::move(handler); }

  /// For a member function that takes the caller and a record, and returns a record.
  template <class Owner, class Request, class Reply>
  void Add(const std::string& id, Owner* owner, Reply (Owner::*handle)(const Account&, const Request&)) {
    Add(id, [=](const Account& caller, const std::string& payload) -> std::string {
      if constexpr (std::is_void_v<Reply>) {
        (owner->*handle)(caller, FromJson<Request>(payload));
        return "{}";
      } else {
        return ToJson((owner->*handle)(caller, FromJson<Request>(payload)));
      }
    });
  }

  /// For one that ignores the payload.
  template <class Owner, class Reply>
  void Add(const std::string& id, Owner* owner, Reply (Owner::*handle)(const Account&)) {
    Add(id, [=](const Account& caller, const std::string&) { return ToJson((owner->*handle)(caller)); });
  }

  std::string Call(const std::string& id, const Account& caller, const std::string& payload) const;

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace velmora::house
