/*
 * Runs coroutines as roots that a scope owns. Run starts one, later wake-ups come back through
 * Resume, and Stop destroys the coroutine. Routine only watches its root through a weak pointer.
 */
#include "platform/engine/TaskScope.h"

#include "platform/engine/Log.h"

namespace velmora {
namespace detail {

void TaskRoot::Begin() {
  task_->handle_.promise().root = this;
  Resume(task_->handle_);
}

void TaskRoot::Resume(std::coroutine_handle<> waiter) {
  // The resumed code may drop the last other owner, for example by calling StopAll on its own
  // scope.
  const auto keepAlive = shared_from_this();
  running_ = true;
  waiter.resume();
  running_ = false;

  const bool done = task_->handle_.done();
  if (done) Guarded("Task", [this] { task_->await_resume(); });
  if (done || stopped_) Stop();
}

void TaskRoot::Stop() {
  stopped_ = true;
  // A coroutine must not be destroyed while it executes, so Resume calls Stop again once it has
  // suspended.
  if (!running_) std::exchange(task_, std::nullopt);
}

}  // namespace detail

bool Routine::IsRunning() const {
  const auto root = root_.lock();
  return root && root->IsAlive();
}

void Routine::Stop() {
  if (const auto root = root_.lock()) root->Stop();
}

Routine TaskScope::Run(Task<> task) {
  std::erase_if(roots_, [](const auto& root) { return !root->IsAlive(); });
  const auto root = roots_.emplace_back(std::make_shared<detail::TaskRoot>(std::move(task)));
  root->Begin();
  return Routine(root);
}

void TaskScope::StopAll() {
  for (const auto& root : std::exchange(roots_, {})) root->Stop();
}

}  // namespace velmora
