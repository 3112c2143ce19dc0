#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace velmora {

class Panel;

/// A piece of behaviour with a life cycle: a manager, a controller or a view.
///
/// Components form a tree of plain members, each constructed with its owner. Constructors only store references;
/// the work begins once the whole tree stands, owners first and siblings in the order they were constructed:
///
///   1. `Awake` of every component, once;
///   2. `OnEnable` of every enabled one, and again whenever it is switched back on;
///   3. `Start`, once, at the beginning of its first enabled frame;
///   4. while enabled: `FixedUpdate` every 0.02 s of game time, `Update` every frame, the pause and quit hooks;
///   5. `OnDisable` when it or its owner is switched off, and before the tree is destroyed.
///
/// An error that escapes a hook is logged and costs only that call.
class Component : public QObject {
  Q_OBJECT

 public:
  /// The root of a tree.
  Component() = default;
  explicit Component(Component& owner);
  ~Component() override;

  /// Steps 1 and 2 for this subtree. Needed only by whoever makes a component after its owner has woken.
  void Wake();
  /// Disables this subtree for good and stops its tasks. Its maker calls it before destroying it.
  void Retire();

  void SetEnabled(bool enabled);
  /// Awake, switched on, and so are all its owners.
  bool IsEnabled() const { return active_; }

  /// Runs a task that dies with this component.
  Routine Run(Task<> task) { return retired_ ? Routine() : tasks_.Run(std::move(task)); }
  /// Calls `action` after `seconds` of game time, unless this component is gone by then.
  Routine Invoke(double seconds, std::function<void()> action);
  void StopAllRoutines() { tasks_.StopAll(); }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { fixedStep_.Reset(); }
  virtual void Update() { frame_.Reset(); }
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  virtual void OnApplicationQuit() {}

  /// Subscribes a member function or a lambda until this component is next disabled; for use in `OnEnable`.
  template <class... Args, class Handler>
  void Listen(Event<Args...>& event, Handler handler) {
    whileEnabled_.push_back(event.Subscribe(Bind(std::move(handler))));
  }

  /// Subscribes for the rest of this component's life; for use in `Awake`.
  template <class... Args, class Handler>
  void ListenAlways(Event<Args...>& event, Handler handler) {
    whileAlive_.push_back(event.Subscribe(Bind(std::move(handler))));
  }

  /// Makes this component enabled exactly while `panel` is visible; for use in a constructor or in `Awake`.
  void EnableWith(Panel& panel);

 private:
  template <class Handler>
  Handler Bind(Handler handler) {
    return handler;
  }
  template <class Self, class Signature>
  auto Bind(Signature Self::* method) {
    return std::bind_front(method, static_cast<Self*>(this));
  }

  void AwakeTree();
  void RefreshTree();
  void Activate();
  void Deactivate();
  void Call(void (Component::*hook)());

  Component* owner_ = nullptr;
  std::vector<Component*> parts_;
  bool awake_ = false;
  bool enabled_ = true;
  bool active_ = false;
  bool started_ = false;
  bool retired_ = false;
  Subscription start_;
  Subscription fixedStep_;
  Subscription frame_;
  std::vector<Subscription> whileEnabled_;
  std::vector<Subscription> whileAlive_;
  TaskScope tasks_;
};

}  // namespace velmora
