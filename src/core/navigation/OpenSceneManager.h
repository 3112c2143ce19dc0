#pragma once

#include <QPointer>

#include <string>
#include <vector>

#include "core/navigation/GameSceneConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/widgets/Panel.h"

namespace velmora {

struct SceneArgs {
  std::string nextSceneName;
  /// The scene that was active when the load began.
  std::string currentSceneName;
};

/// Loads scenes, and keeps the stack of open panels whose top the back key closes.
class OpenSceneManager : public Component, public Singleton<OpenSceneManager> {
  Q_OBJECT

 public:
  explicit OpenSceneManager(Component& owner) : Component(owner) {}

  /// Returns at once; the scene changes with the next frame.
  void LoadScene(const std::string& sceneName);

  /// Shows `panel` over the others, and stacks it unless it is stacked already.
  void OpenPanel(Panel& panel);
  /// Shows and stacks `panel` in place of the top one, which comes back when this one closes.
  void AppendPanel(Panel& panel);
  /// Closes the top `rewindBy` panels, the last of them with its out-motion, and shows the one below.
  void RewindOpenPanels(int rewindBy);
  /// Closes `panel`, if it is open, and takes it off the stack wherever it lies.
  void ClosePanel(Panel& panel);
  /// Closes `panel` with its out-motion and leaves the stack alone.
  void HidePanel(Panel& panel) { panel.Close(); }
  /// These two only forget panels; they hide nothing.
  void RemoveLastOpenPanel() { Pop(); }
  void ClearOpenPanels() { openPanels_.clear(); }

  /// The scene last loaded here; empty in the first one. A new scene sees its own name from its `Start` on.
  std::string currentScene;
  Event<SceneArgs> OnLoadSceneSuccess;

 private:
  void OnEnable() override;
  Task<> Load(std::string sceneName);
  Panel* Top() const;
  Panel* Pop();

  std::vector<QPointer<Panel>> openPanels_;
};

}  // namespace velmora
