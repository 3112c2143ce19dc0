/*
 * Scene changes take two steps: Load only notes the name and hands out a promise, and
 * ApplyPendingLoad later unloads the old scene, builds and wakes the new one, then resolves that
 * promise.
 */
#include "platform/engine/SceneDirector.h"

#include <stdexcept>

#include "platform/engine/Component.h"

namespace velmora {

SceneDirector::SceneDirector() = default;

SceneDirector::~SceneDirector() { Unload(); }

void SceneDirector::Register(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

Promise<> SceneDirector::Load(const std::string& name) {
  if (!factories_.contains(name)) throw std::invalid_argument("There is no scene named " + name + ".");
  requested_ = name;
  return loaded_;
}

void SceneDirector::ApplyPendingLoad() {
  if (!requested_) return;
  // Both are taken before any scene code runs, so a Load made during the change stays pending for
  // the next call.
  const std::string name = *std::exchange(requested_, std::nullopt);
  const Promise<> loaded = std::exchange(loaded_, {});

  Unload();
  activeName_ = name;
  active_ = factories_.at(name)();
  active_->Wake();
  OnSceneLoaded.Raise(name);
  loaded.Resolve();
}

void SceneDirector::Unload() {
  if (!active_) return;
  active_->Retire();
  OnSceneUnloading.Raise();
  active_.reset();
  activeName_.clear();
}

}  // namespace velmora
