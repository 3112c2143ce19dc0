#pragma once

#include <type_traits>
#include <variant>

#include "platform/engine/Promise.h"
#include "platform/link/Errors.h"

namespace velmora::link {
namespace detail {

template <class T>
using OutcomeOf = Promise<std::conditional_t<std::is_void_v<T>, std::monostate, T>>;

template <class T>
Task<> Settle(OutcomeOf<T> outcome, Task<T> task) {
  Error error;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      outcome.Resolve();
    } else {
      outcome.Resolve(co_await task);
    }
  } catch (...) {
    error = Error::Current();
  }
  if (error) outcome.Reject(error);
}

}  // namespace detail

/// The outcome of `task`, or a `TimeoutError` once `limit` has passed on `clock`; the task is then destroyed.
template <class T>
Task<T> WithTimeout(Clock& clock, Duration limit, Task<T> task) {
  const detail::OutcomeOf<T> outcome;
  const Subscription timer = clock.After(limit, [outcome] { outcome.Reject(Error::Of(TimeoutError())); });
  TaskScope scope;
  scope.Run(detail::Settle<T>(outcome, std::move(task)));
  co_return static_cast<T>(co_await outcome.Result());
}

}  // namespace velmora::link
