#pragma once

#include <QObject>

#include <cstdint>
#include <string>

#include "battle/table/PotView.h"
#include "platform/engine/View.h"
#include "startup/clock/NetworkStrengthView.h"
#include "table/shared/Countdown.h"
#include "table/shared/DealerView.h"
#include "table/shared/MusicButton.h"
#include "ui/motion/Panels.h"

namespace velmora::Battle {

class BattleTableController;

/// All of the battle table but its seats: the dealer, the pots, the two activity lines and the corner buttons.
class BattleTableView : public View {
  Q_OBJECT
  SUBVIEW(PotView, potView)
  SUBVIEW(DealerView, dealer)
  SUBVIEW(MusicButton, music)
  SUBVIEW(NetworkStrengthView, networkStrength)
  /// The state of the table, and its countdowns.
  WIDGET(Label, notification1Text, kHidden)
  /// What the players do.
  WIDGET(Label, notification2Text, kHidden)
  WIDGET(Label, tableIdText)
  /// The rules, at the foot of the table, which they give up to the player's hand.
  WIDGET(BottomSlidePanel, teenpattiHowToPlay)

 public:
  BattleTableView(Component& owner, BattleTableController& controller) : View(owner), controller_(controller) {}

  void SetTableView();
  void SetGameWaiting();
  /// An empty text hides the line.
  void ShowNotification1(const std::string& text);
  void ShowNotification2(const std::string& text);
  void StartGameReadyTimer(int64_t startTime);
  void StartGameTurnTimer(int64_t turnStartTime);

  Q_INVOKABLE void OnTableInfoClick();
  Q_INVOKABLE void OnHowToPlayClick();
  Q_INVOKABLE void OnHowToPlayCloseClick();
  /// Asks first, since leaving gives up the bet.
  Q_INVOKABLE void OnExitClick();
  Q_INVOKABLE void OnLeaveGameClick();

 private:
  void Awake() override;
  void ShowTimeToStart(int seconds);
  void OnTipDealerClick();

  BattleTableController& controller_;
  Countdown countdown_{*this};
  /// The countdown runs to the first turn, not to the deal.
  bool isTurnStartTime_ = false;
};

}  // namespace velmora::Battle
