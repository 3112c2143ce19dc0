#pragma once

#include <QObject>

#include "platform/engine/View.h"

namespace velmora {

/// Rates the round trip to the server as Good, Ok or Bad.
class NetworkStrengthView : public View {
  Q_OBJECT
  WIDGET(Label, signalStrengthLabel)

 public:
  using View::View;

  void SetStrength(const std::string& strength) { signalStrengthLabel.SetText(strength); }

 private:
  void Update() override;
};

}  // namespace velmora
