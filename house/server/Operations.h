#pragma once

#include <functional>
#include <map>
#include <string>

#include "house/Refusal.h"
#include "house/accounts/Account.h"
#include "platform/engine/Record.h"

namespace velmora::house {

/// The link's operations for signed-in players, by name.
class Operations {
 public:
  /// `handle` takes the caller and the request, and returns the request's reply or, where that is empty, nothing.
  template <class Request, class Handler>
  void Add(Handler handle) {
    handlers_[Request::kOperation] = [handle](const Account& caller, const Json& json) {
      const auto request = FromJsonValue<Request>(json);
      if constexpr (std::is_void_v<decltype(handle(caller, request))>) {
        handle(caller, request);
        return Json::Object();
      } else {
        return ToJsonValue<typename Request::Reply>(handle(caller, request));
      }
    };
  }

  Json Call(const std::string& name, const Account& caller, const Json& request) const {
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) throw Refusal("Operation not found.", Refusal::kNotFound);
    return found->second(caller, request);
  }

 private:
  std::map<std::string, std::function<Json(const Account&, const Json&)>> handlers_;
};

}  // namespace velmora::house
