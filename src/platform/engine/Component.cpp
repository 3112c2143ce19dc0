/*
 * Brings each component of a tree into the state its flags call for. Waking and switching change a
 * flag, then walk the subtree with RefreshTree, which calls Activate or Deactivate where the
 * wanted state differs from the present one. Owners and parts hold raw pointers to each other,
 * kept in step by constructor and destructor.
 */
#include "platform/engine/Component.h"

#include "platform/engine/widgets/Panel.h"

namespace velmora {
namespace {

Task<> CallLater(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::Component(Component& owner) : owner_(&owner) { owner.parts_.push_back(this); }

// Unlinks in both directions, so owner and part may be destroyed in either order.
Component::~Component() {
  if (owner_) std::erase(owner_->parts_, this);
  for (Component* part : parts_) part->owner_ = nullptr;
}

void Component::Wake() {
  // An owner still asleep will reach this component in its own walk, after its own Awake.
  if (owner_ && !owner_->awake_) return;
  AwakeTree();
  RefreshTree();
}

void Component::Retire() {
  // Set first, so that nothing an OnDisable hook calls can activate this component or run a new
  // task on it.
  retired_ = true;
  for (size_t i = 0; i < parts_.size(); ++i) parts_[i]->Retire();
  if (active_) Deactivate();
  whileAlive_.clear();
  tasks_.StopAll();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshTree();
}

Routine Component::Invoke(double seconds, std::function<void()> action) {
  return Run(CallLater(seconds, std::move(action)));
}

void Component::EnableWith(Panel& panel) {
  enabled_ = panel.IsVisible();
  ListenAlways(panel.OnVisibleChanged, &Component::SetEnabled);
}

// The walks go by index, because a hook may add parts.
void Component::AwakeTree() {
  if (!std::exchange(awake_, true)) Call(&Component::Awake);
  for (size_t i = 0; i < parts_.size(); ++i) parts_[i]->AwakeTree();
}

// A component settles before its parts, because they read its active_ flag.
void Component::RefreshTree() {
  const bool wanted = awake_ && enabled_ && !retired_ && (!owner_ || owner_->active_);
  if (wanted != active_) wanted ? Activate() : Deactivate();
  for (size_t i = 0; i < parts_.size(); ++i) parts_[i]->RefreshTree();
}

void Component::Activate() {
  active_ = true;
  Engine& engine = Engine::Instance();
  const auto onceStarted = [this](void (Component::*hook)()) {
    // Ticks are skipped until Start has run, which for a component enabled in mid-frame is at the
    // next OnFrameBegin.
    return [this, hook] {
      if (started_) Call(hook);
    };
  };
  if (!started_) {
    start_ = engine.OnFrameBegin.Subscribe([this] {
      start_.Reset();
      started_ = true;
      Call(&Component::Start);
    });
  }
  // The default hooks drop these two, so only components that use a tick pay for it.
  fixedStep_ = engine.OnFixedStep.Subscribe(onceStarted(&Component::FixedUpdate));
  frame_ = engine.OnUpdate.Subscribe(onceStarted(&Component::Update));
  Listen(engine.OnPause,
         [this](bool paused) { Guarded(metaObject()->className(), [&] { OnApplicationPause(paused); }); });
  Listen(engine.OnQuit, [this] { Call(&Component::OnApplicationQuit); });
  Call(&Component::OnEnable);
}

void Component::Deactivate() {
  active_ = false;
  // Disabling before the first frame cancels the pending Start; the next activation subscribes it
  // again.
  start_.Reset();
  fixedStep_.Reset();
  frame_.Reset();
  whileEnabled_.clear();
  Call(&Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  Guarded(metaObject()->className(), [&] { (this->*hook)(); });
}

}  // namespace velmora
