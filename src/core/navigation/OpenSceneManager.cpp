/*
 * Loads scenes and drives a stack of panels whose last entry is the top. The back key, and
 * ClosePanel for the top panel, both go through RewindOpenPanels, which also brings back the panel
 * below. Entries are QPointers, so a destroyed panel reads as null and is skipped.
 */
#include "core/navigation/OpenSceneManager.h"

#include <algorithm>

namespace velmora {

void OpenSceneManager::OnEnable() {
  Listen(Engine::Instance().OnBackKey, [this] {
    Log("[{0}] : Back button pressed.", "OpenSceneManager");
    RewindOpenPanels(1);
  });
}

void OpenSceneManager::LoadScene(const std::string& sceneName) { Run(Load(sceneName)); }

// Takes the name by value, because the coroutine outlives the caller's string.
Task<> OpenSceneManager::Load(std::string sceneName) {
  SceneDirector& scenes = Engine::Instance().Scenes();
  const std::string previous = scenes.ActiveSceneName();
  co_await scenes.Load(sceneName).Result();
  // Of several requests in one frame only the last is loaded.
  if (scenes.ActiveSceneName() != sceneName) co_return;
  // Cleared before the event, so panels that subscribers open for the new scene stay stacked.
  ClearOpenPanels();
  currentScene = sceneName;
  OnLoadSceneSuccess.Raise({sceneName, previous});
}

void OpenSceneManager::OpenPanel(Panel& panel) {
  if (std::find(openPanels_.begin(), openPanels_.end(), &panel) == openPanels_.end()) openPanels_.emplace_back(&panel);
  panel.Show();
}

void OpenSceneManager::AppendPanel(Panel& panel) {
  if (Panel* top = Top()) top->Hide();
  openPanels_.emplace_back(&panel);
  panel.Show();
}

void OpenSceneManager::RewindOpenPanels(int rewindBy) {
  // With A, B, C stacked and rewindBy 2, C vanishes at once, B closes with its out-motion and A is
  // shown.
  for (int step = 1; step <= rewindBy; ++step) {
    if (Panel* panel = Pop()) step == rewindBy ? HidePanel(*panel) : panel->Hide();
  }
  if (Panel* top = Top()) top->Show();
}

void OpenSceneManager::ClosePanel(Panel& panel) {
  if (Top() == &panel) return RewindOpenPanels(1);
  std::erase(openPanels_, &panel);
  if (panel.IsVisible()) HidePanel(panel);
}

Panel* OpenSceneManager::Top() const { return openPanels_.empty() ? nullptr : openPanels_.back().data(); }

Panel* OpenSceneManager::Pop() {
  Panel* top = Top();
  if (!openPanels_.empty()) openPanels_.pop_back();
  return top;
}

}  // namespace velmora
