#pragma once

#include <optional>
#include <type_traits>
#include <variant>

#include "platform/engine/Error.h"
#include "platform/engine/TaskScope.h"

namespace velmora {

/// Runs a task and keeps how it ended, for a test to look at. Destroying it destroys the task.
///
///     const Started call(client.GetAccount(session));
///     clock.Advance(0s);
///     EXPECT_EQ(call.value.value().user.id, "u1");
template <class T>
class Started {
 public:
  explicit Started(Task<T> task) { scope_.Run(Watch(std::move(task))); }

  bool IsPending() const { return !value && !error; }

  mutable std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
  mutable Error error;

 private:
  Task<> Watch(Task<T> task) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await task;
        value.emplace();
      } else {
        value = co_await task;
      }
    } catch (...) {
      error = Error::Current();
    }
  }

  TaskScope scope_;
};

}  // namespace velmora
