#pragma once

#include <QObject>

#include <cstdint>
#include <string>

#include "battle/BattleScene.h"
#include "battle/table/BattleTableView.h"
#include "common/battle/TableJoinData.h"
#include "common/table/GiftData.h"
#include "table/shared/PopupView.h"

namespace velmora::Battle {

/// Keeps the table's countdowns, pots, activity lines and popups in step with the battle, and ends it.
class BattleTableController : public Component {
  Q_OBJECT
  SUBVIEW(BattleTableView, battleTableView, *this)
  SUBVIEW(PopupView, popupView)

 public:
  BattleTableController(Component& owner, const BattleScene& scene) : Component(owner), scene_(scene) {}

  /// A battle that is neither waiting, ready nor in play cannot be entered, and leads back to the Menu.
  void HandleTableJoinData(const TableJoinData& snapshot);
  void HandleGameWaitingData();
  void HandleGameReadyData(int64_t startTime);
  void HandleGamePlayData(const TGamePlayData& deal);
  void HandleRoundOverData(const TRoundOverData& result);

  void ShowPots(const PotMap& pots) { battleTableView.potView.SetupPots(pots); }
  void UpdateTableActivity(const std::string& text) { battleTableView.ShowNotification1(text); }
  void UpdatePlayerActivity(const std::string& text) { battleTableView.ShowNotification2(text); }

  DealerView& GetDealer() { return battleTableView.dealer; }
  /// For a player who has been dealt in.
  void ShowTipButton();
  void ShowTipSpeechBubble(const DealerTipData& tip) { GetDealer().ShowTipSpeechBubble(tip.sender_name); }
  void SendDealerTipMessage();

  void OpenTableInfoPanel();
  /// At the foot of the table, or on a page of their own while the player's hand lies there.
  void ShowHowToPlay();
  /// The hand is dealt where the rules lie.
  void HideHowToPlay() { battleTableView.teenpattiHowToPlay.Hide(); }
  void ShowDisconnectPopup(const std::string& message) { popupView.ShowDisconnectPopup(message); }

  void ExitGame();
  /// The end of every battle, however it came about.
  static void BackToMainMenu(const std::string& matchId);

 private:
  void StartArranging(int64_t turnStartTime);

  const BattleScene& scene_;
};

}  // namespace velmora::Battle
