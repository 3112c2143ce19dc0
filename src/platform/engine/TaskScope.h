#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Task.h"

namespace velmora {
namespace detail {

/// The outermost task of a chain of awaits. Every resumption goes through it, so it knows when the chain is running.
class TaskRoot : public std::enable_shared_from_this<TaskRoot> {
 public:
  explicit TaskRoot(Task<> task) : task_(std::move(task)) {}

  void Begin();
  void Resume(std::coroutine_handle<> waiter);
  void Stop();
  bool IsAlive() const { return task_ && !stopped_; }

 private:
  std::optional<Task<>> task_;
  bool running_ = false;
  bool stopped_ = false;
};

}  // namespace detail

/// A started task, for the few callers that stop one by name. Dropping the handle does not stop it.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<detail::TaskRoot> root) : root_(std::move(root)) {}

  bool IsRunning() const;
  /// A task that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::TaskRoot> root_;
};

/// Owns running tasks; they die with it, wherever they are waiting. An error that escapes one is logged.
class TaskScope {
 public:
  TaskScope() = default;
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  ~TaskScope() { StopAll(); }

  /// Runs the task up to its first wait before returning.
  Routine Run(Task<> task);
  void StopAll();

 private:
  std::vector<std::shared_ptr<detail::TaskRoot>> roots_;
};

}  // namespace velmora
