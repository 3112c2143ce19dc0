#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Promise.h"

namespace velmora {

class Component;

/// Knows the scenes by name and keeps one of them alive. A scene is the root of a tree of components. Scenes change
/// only at the beginning of a frame, so no component is ever destroyed under its own feet.
class SceneDirector {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  SceneDirector();
  ~SceneDirector();

  void Register(const std::string& name, Factory factory);

  /// Asks for a fresh copy of the scene; the promise is kept once it has woken. Of several requests in one frame the
  /// last one wins.
  Promise<> Load(const std::string& name);
  void ApplyPendingLoad();
  void Unload();

  const std::string& ActiveSceneName() const { return activeName_; }
  Component* ActiveScene() const { return active_.get(); }

  /// The active scene has retired and is about to be destroyed.
  Event<> OnSceneUnloading;
  /// With the name of the scene that has just woken; none of its components has started yet.
  Event<std::string> OnSceneLoaded;

 private:
  std::map<std::string, Factory> factories_;
  std::optional<std::string> requested_;
  Promise<> loaded_;
  std::string activeName_;
  std::unique_ptr<Component> active_;
};

}  // namespace velmora
