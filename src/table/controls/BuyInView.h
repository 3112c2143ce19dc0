#pragma once

#include <cstdint>

#include "common/table/TableInfoModel.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

struct TableScene;

enum class BuyInType { ON_SIT_ON_SEAT = 0, ON_BUY_IN_CLICK = 1 };

/// The popup in which a player brings chips from the wallet to the table, on sitting down or later.
class BuyInView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, panel)
  WIDGET(Slider, buyInSlider)
  WIDGET(Label, buyInAmountText)
  WIDGET(Label, buyInMinAmount)
  WIDGET(Label, buyInMaxAmount)
  /// What would be left in it.
  WIDGET(Label, walletAmountText)
  WIDGET(Toggle, autoBuyInToggle)

 public:
  BuyInView(Component& owner, const TableScene& scene) : View(owner), scene_(scene) {}

  /// A seat number of -1 keeps the last one.
  void SetupBuyIn(BuyInType type, int32_t selectedSeatNo, const TableInfoModel& tableInfo);

  Q_INVOKABLE void IncreaseBuyIn();
  Q_INVOKABLE void DecreaseBuyIn();
  /// The popup stays open until the table answers.
  Q_INVOKABLE void BuyIn();
  Q_INVOKABLE void OnCloseClick();

 private:
  void OnEnable() override;
  void SetBuyInMinMaxAmount(const TableInfoModel& tableInfo);
  void OnBuyInSliderValueChange();

  const TableScene& scene_;
  BuyInType currentBuyInType_ = BuyInType::ON_SIT_ON_SEAT;
  int32_t selectedSeatNo_ = 0;
  int64_t increment_ = 0;
};

}  // namespace velmora
