#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

#include "common/table/RoundData.h"
#include "platform/engine/View.h"
#include "table/TableScene.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The dealer's choice of a variation (VariationPicker.qml), and the plaque on the felt that names the one in play
/// and shows its jokers (VariationView.qml).
class VariationView : public View {
  Q_OBJECT
  /// Shown at variation tables only.
  WIDGET(Panel, panel)
  WIDGET(PopupPanel, chooseGameModePanel)
  WIDGET(Label, selectionTimerText)
  WIDGET(Button, muflisBtn)
  WIDGET(Button, ak47Btn)
  WIDGET(Button, jokerBtn)
  WIDGET(Button, rJokerBtn)
  /// The `GameMode` in play; hidden while there is none.
  WIDGET(Number, currentActiveGameMode, kHidden)
  WIDGET(Number, jokerCard)
  WIDGET(Number, revolvingJokerCard1)
  WIDGET(Number, revolvingJokerCard2)
  WIDGET(Number, revolvingJokerCard3)

 public:
  VariationView(Component& owner, const TableScene& scene) : View(owner), scene_(scene) {}

  void SetSelectionPopup(const TGameModeSelectionData& selection);
  /// Closes the picker, if it is open.
  void StopTimer();
  void SetVariationViewOnTable(GameMode gameMode, const std::optional<JokerCardData>& jokerCardsData);
  void ResetVariationViewOnTable() { currentActiveGameMode.Hide(); }
  void UpdateRevolvingJokers(const std::vector<int32_t>& jokerCardsList);

  Q_INVOKABLE void OnVariationClick(int gameMode);
  /// Leaves the choice to the server.
  Q_INVOKABLE void OnCloseClick() { OnVariationClick(-1); }

 private:
  void StartTimer(int64_t selectionTime);
  Task<> UpdateSelectionTimer(int64_t selectionTime);

  const TableScene& scene_;
  Routine timer_;
};

}  // namespace velmora
