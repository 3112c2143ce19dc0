#pragma once

#include <QObject>

#include "common/battle/RoundData.h"
#include "platform/engine/View.h"

namespace velmora::Battle {

/// The row of pots, one for each round.
class PotView : public View {
  Q_OBJECT
  /// A pot's text is its amount; the one being played for is selected.
  WIDGET(Rows<Button>, pots)
  /// The index of the pot that won chips fly from.
  WIDGET(Number, payingPot)

 public:
  explicit PotView(Component& owner);

  void HideAllPots();
  /// A pot that has been paid out, or is not named, is hidden.
  void SetupPots(const PotMap& potModels);
  /// Before a settlement: the row moves on while its chips are still in the air.
  void PayFromCurrentPot();
};

}  // namespace velmora::Battle
