#pragma once

#include <string>

#include "platform/engine/Singleton.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The overlay that covers the game while it waits. It gives up after ten seconds, so that an answer that never comes
/// cannot block the screen. LoadingOverlay.qml draws it.
class LoadingManager : public Component, public Singleton<LoadingManager> {
  Q_OBJECT
  WIDGET(PopupPanel, overlay)
  WIDGET(Number, loadingAlpha, 1.0)
  WIDGET(Label, loadingText)

 public:
  static constexpr double FULL = 1.0;
  static constexpr double LIGHT_DARK = 0.8;
  static constexpr double LIGHT = 0.5;
  /// How long a last message stays to be read.
  static constexpr double kLingerSeconds = 0.7;

  explicit LoadingManager(Component& owner);

  /// Shows the overlay and restarts its time limit. A delayed hide that is already waiting still comes.
  void ShowLoadingPanel(const std::string& message, double alpha);
  void SetLoadingText(const std::string& text) { loadingText.SetText(text); }
  void SetLoadingAlpha(double alpha) { loadingAlpha.SetValue(alpha); }
  /// Hides the overlay and clears its text: after `waitingTime` seconds if `wait` is set, otherwise at once.
  void HideLoadingPanel(bool wait = true, double waitingTime = kLingerSeconds);
  void ResetLoading();
  /// From a show until the next hide is asked for.
  bool IsLoading() const { return isLoading_; }

  /// Shows the overlay with `message` and hides it 0.7 s later.
  void ShowBriefly(const std::string& message, double alpha = FULL);
  /// Replaces the text and hides 0.7 s later; a hidden overlay stays hidden.
  void FinishWith(const std::string& text);

 private:
  void Update() override;
  Task<> Hide(bool wait, double waitingTime);

  double timeSinceLoading_ = 0;
  bool isLoading_ = false;
};

}  // namespace velmora
