#pragma once

#include <cstdint>
#include <string_view>

#include "common/table/PlayerData.h"
#include "platform/engine/View.h"
#include "table/controls/RaisePanelView.h"
#include "ui/motion/Panels.h"

namespace velmora {

class PlayerSeatView;
struct TableScene;

/// What the action bars of all games share: the player's chips, the strip for a standing player, the panels for
/// waiting and for playing, and the buttons that every game has.
class ActionBar : public View {
  Q_OBJECT
  /// The whole bar; the seat layout shows the one that belongs to the table's game.
  WIDGET(Panel, panel)
  WIDGET(Panel, bottomInfo, kShown)
  WIDGET(BottomSlidePanel, idleStatePanel)
  WIDGET(BottomSlidePanel, playStatePanel)
  WIDGET(Label, myBuyInAmount)
  WIDGET(Button, addCoinsBuyInBtn, kHidden)
  WIDGET(Button, foldBtn)
  WIDGET(Button, raiseBtn, kHidden)
  WIDGET(Button, allInBtn, kHidden)
  SUBVIEW(RaisePanelView, raisePanelView)

 public:
  void UpdateBuyInAmount(int64_t amount);
  /// Shows the chips that the seats know of.
  void SetBuyInAmount() { UpdateBuyInAmount(MyGameData().amount_in_hand); }
  void FirstTimeSetPlayStateUI() { SetBuyInAmount(); }
  void UpdateBuyInButton(bool show) { addCoinsBuyInBtn.SetVisible(show); }
  void UpdateAllInButton(bool show) { allInBtn.SetVisible(show); }

  void SlideInPlayState();
  void SlideInIdleState();
  void ShowBottomInfo(bool show) { bottomInfo.SetVisible(show); }
  /// After standing up.
  void HideBottomUI();
  void StopTurn();

  Q_INVOKABLE void OnBuyInClick();

 protected:
  enum class WhoseTurn { OTHER, MINE };

  /// `logTag` begins the bar's log lines.
  ActionBar(Component& owner, const TableScene& scene, std::string_view logTag)
      : View(owner), scene_(scene), logTag_(logTag) {}

  bool IsMyTurn() const { return currentTurn_ == WhoseTurn::MINE; }
  void TakeTurn();
  /// Closes the buttons, whether or not something was played.
  virtual void EndTurn();
  /// Flies `amount` to the pot and shows the chips that are left; the server's next word corrects them.
  void Pay(int64_t amount);
  /// The player has confirmed the raise panel while on turn.
  virtual void Raise(int64_t amount) = 0;

  PlayerGameData MyGameData() const;
  PlayerSeatView& MySeat() const;

  const TableScene& scene_;

 private:
  void Awake() override;

  std::string_view logTag_;
  WhoseTurn currentTurn_ = WhoseTurn::OTHER;
};

}  // namespace velmora
