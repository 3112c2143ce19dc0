#pragma once

#include "platform/device/RewardedAdverts.h"
#include "platform/device/desktop/practice/AdvertDialog.h"

namespace velmora {

/// An advert network with one advert, for the game itself. The reward is reported when a finished advert is closed, so
/// that whatever the game shows for it is not hidden behind the advert.
class PracticeAdverts final : public RewardedAdverts {
 public:
  PracticeAdverts(AdvertDialog& dialog, Clock& clock);

  void Initialize(const std::string& /*appId*/) override { initialized_ = true; }
  void Load(const std::string& unitId) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  AdvertDialog& dialog_;
  Clock& clock_;
  bool initialized_ = false;
  bool loaded_ = false;
  Subscription loading_;
  Subscription closing_;
};

}  // namespace velmora
