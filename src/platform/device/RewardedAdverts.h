#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace velmora {

struct AdvertReward {
  std::string type;
  double amount = 0;
};

/// Video adverts that reward whoever watches to the end. One is loaded at a time, and showing it uses it up.
class RewardedAdverts {
 public:
  virtual ~RewardedAdverts() = default;

  virtual void Initialize(const std::string& appId) = 0;
  /// Answered by `OnLoaded` or `OnFailedToLoad`, never inside this call.
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Event<> OnLoaded;
  Event<std::string> OnFailedToLoad;
  Event<> OnOpened;
  Event<> OnStarted;
  Event<AdvertReward> OnRewarded;
  Event<> OnClosed;
  Event<> OnLeftApplication;
};

}  // namespace velmora
