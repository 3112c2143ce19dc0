#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "platform/engine/Error.h"
#include "platform/engine/Wait.h"

namespace velmora {

/// The bridge from callbacks to tasks: one side settles it, any number of tasks await `Result()`. Copies share one
/// outcome, and only the first settling counts. Waiting tasks resume inside the call that settles it.
template <class T = std::monostate>
class Promise {
 public:
  void Resolve(T value = {}) const {
    if (IsSettled()) return;
    state_->value = std::move(value);
    Announce(state_);
  }

  void Reject(Error error) const {
    if (IsSettled()) return;
    state_->error = std::move(error);
    Announce(state_);
  }

  bool IsSettled() const { return state_->value || state_->error; }

  Task<T> Result() const { return Await(state_); }

 private:
  struct State {
    std::optional<T> value;
    Error error;
    Event<> settled;
  };

  // By value: a resumed task may destroy the promise that announces.
  static void Announce(std::shared_ptr<State> state) { state->settled.Raise(); }

  static Task<T> Await(std::shared_ptr<State> state) {
    if (!state->value && !state->error) co_await Next(state->settled);
    if (state->error) state->error.Throw();
    co_return *state->value;
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace velmora
