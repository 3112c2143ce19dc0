#pragma once

#include <type_traits>
#include <utility>

#include "platform/engine/Error.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace velmora {

/// What most failure events carry.
struct ClientErrorEventArgs {
  Error inError;
};

namespace detail {

/// An outcome goes to a function as it is, and to an event as the first field of its record.
template <class Function>
Function Receiver(Function function) {
  return function;
}
template <class Record>
auto Receiver(Event<Record>& event) {
  return [&event](auto outcome) { event.Raise(Record{std::move(outcome)}); };
}
inline auto Receiver(Event<>& event) {
  return [&event](const auto&...) { event.Raise(); };
}

template <class Reply, class OnSuccess, class OnFailure>
Task<> AwaitAndReport(Task<Reply> call, OnSuccess onSuccess, OnFailure onFailure) {
  try {
    if constexpr (std::is_void_v<Reply>) {
      co_await call;
      onSuccess();
    } else {
      onSuccess(co_await call);
    }
  } catch (...) {
    onFailure(Error::Current());
  }
}

}  // namespace detail

/// The shape of every server call: await it and report the reply, or report any error, a success subscriber's
/// included. Each outcome goes to an event or to a function:
///
///     Run(ServerCall(session.Rpc(RPCConfig::GetDailyBonus, "{}"), OnGetDailyBonusSuccess, OnGetDailyBonusFailure));
///     Run(ServerCall(ListClubs(), [this](const auto& clubs) { Show(clubs); }, OnListFailure));
template <class Reply, class OnSuccess, class OnFailure>
Task<> ServerCall(Task<Reply> call, OnSuccess&& onSuccess, OnFailure&& onFailure) {
  return detail::AwaitAndReport(std::move(call), detail::Receiver(std::forward<OnSuccess>(onSuccess)),
                                detail::Receiver(std::forward<OnFailure>(onFailure)));
}

}  // namespace velmora
