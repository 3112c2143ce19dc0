#include "core/navigation/LoadingManager.h"

namespace velmora {
namespace {

constexpr double kMaxLoadingTime = 10;

}  // namespace

LoadingManager::LoadingManager(Component& owner) : Component(owner) {
  // A scene changes within a frame, so the overlay has to cover it at once: on the way in it only grows.
  overlay.settings.startColor = overlay.settings.normalColor;
}

void LoadingManager::ShowLoadingPanel(const std::string& message, double alpha) {
  SetLoadingText(message);
  isLoading_ = true;
  timeSinceLoading_ = 0;
  SetLoadingAlpha(alpha);
  overlay.Show();
}

void LoadingManager::HideLoadingPanel(bool wait, double waitingTime) {
  isLoading_ = false;
  Log("<color=blue>LoadingPanel Hiding = </color> : {0:g}", timeSinceLoading_);
  if (overlay.IsVisible()) Run(Hide(wait, waitingTime));
}

void LoadingManager::ResetLoading() {
  SetLoadingText("");
  SetLoadingAlpha(FULL);
}

void LoadingManager::ShowBriefly(const std::string& message, double alpha) {
  ShowLoadingPanel(message, alpha);
  HideLoadingPanel();
}

void LoadingManager::FinishWith(const std::string& text) {
  SetLoadingText(text);
  HideLoadingPanel();
}

void LoadingManager::Update() {
  if (!isLoading_) return;
  if (timeSinceLoading_ < kMaxLoadingTime) {
    timeSinceLoading_ += Engine::Instance().DeltaTime();
    return;
  }
  LogWarning("[LoadingManager] : Hiding LoadingPanel after loading timeout..");
  timeSinceLoading_ = 0;
  HideLoadingPanel(false);
}

Task<> LoadingManager::Hide(bool wait, double waitingTime) {
  Log("<color=green>LoadingPanel Hiding = </color>");
  if (wait) co_await Seconds(waitingTime);
  isLoading_ = false;
  timeSinceLoading_ = 0;
  // Hides often overlap, and starting the out-motion again would flicker.
  if (overlay.IsVisible() && !overlay.IsLeaving()) overlay.SetActive(false);
  SetLoadingText("");
}

}  // namespace velmora
