/*
 * Fills and reads the popup in which chips move from the wallet to the table. SetupBuyIn stores
 * the kind of buy-in and the seat, sets the slider from the table's limits and opens the popup.
 * Slider changes then run through OnBuyInSliderValueChange, which holds the stake to the wallet
 * and rewrites the labels. BuyIn sends the slider's value by one of two routes, picked by the
 * stored kind, so SetupBuyIn has to come first.
 */
#include "table/controls/BuyInView.h"

#include <algorithm>

#include "common/ChipArithmetic.h"
#include "common/NumberConvertor.h"
#include "common/table/BuyInData.h"
#include "core/FBManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Log.h"
#include "table/TableScene.h"
#include "table/hud/TableController.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

void BuyInView::OnEnable() {
  Listen(buyInSlider.OnValueChanged, [this](int64_t) { OnBuyInSliderValueChange(); });
}

void BuyInView::SetupBuyIn(BuyInType type, int32_t selectedSeatNo, const TableInfoModel& tableInfo) {
  currentBuyInType_ = type;
  if (selectedSeatNo != -1) selectedSeatNo_ = selectedSeatNo;
  SetBuyInMinMaxAmount(tableInfo);
  autoBuyInToggle.SetVisible(type == BuyInType::ON_SIT_ON_SEAT);
  scene_.tableController.ShowPopup(Popup::BUY_IN);
}

void BuyInView::SetBuyInMinMaxAmount(const TableInfoModel& tableInfo) {
  Log("[{0}] : Buyin values - Auto ; {1}, min : {2} , max : {3} ", "SetBuyInMinMaxAmount", tableInfo.buy_in_auto,
      tableInfo.buy_in_min, tableInfo.buy_in_max);
  // The table's own proposal is used only if the wallet covers it, otherwise the minimum. With a
  // proposal of 2000 and a minimum of 500, a wallet of 1500 starts at 500.
  const bool affordsProposal = CustomGameManager::Instance().CurrentChips() >= tableInfo.buy_in_auto;
  buyInSlider.SetRange(tableInfo.buy_in_min, tableInfo.buy_in_max);
  buyInSlider.SetValue(affordsProposal ? tableInfo.buy_in_auto : tableInfo.buy_in_min);
  buyInMinAmount.SetText(NumberToCoinsFormat(tableInfo.buy_in_min));
  buyInMaxAmount.SetText(NumberToCoinsFormat(tableInfo.buy_in_max));
  // One press of plus or minus moves a tenth of the range: 500 to 5000 gives steps of 450.
  increment_ = SubtractChips(buyInSlider.Max(), buyInSlider.Min()) / 10;
  // The labels depend on the wallet too, so they are rewritten even if the slider's value is the
  // same as last time.
  OnBuyInSliderValueChange();
}

void BuyInView::OnBuyInSliderValueChange() {
  const int64_t wallet = CustomGameManager::Instance().CurrentChips();
  // The slider stops at the wallet, or at its own minimum if even that is too much.
  if (buyInSlider.Value() > wallet) buyInSlider.SetValue(wallet);

  // A minimum above the wallet leaves the slider too high, and then the labels count the stake as
  // 0. With a minimum of 500 and a wallet of 300 they show 0 and 300, not a negative rest.
  const int64_t amount = buyInSlider.Value() <= wallet ? buyInSlider.Value() : 0;
  buyInAmountText.SetText(NumberToCoinsFormat(amount));
  walletAmountText.SetText(NumberToCoinsFormat(SubtractChips(wallet, amount)));
}

// The labels and the wallet limit follow through the slider's change event.
void BuyInView::IncreaseBuyIn() { buyInSlider.SetValue(AddChips(buyInSlider.Value(), increment_)); }

void BuyInView::DecreaseBuyIn() { buyInSlider.SetValue(SubtractChips(buyInSlider.Value(), increment_)); }

void BuyInView::BuyIn() {
  const BuyInModel buyIn{.buy_in_amount = buyInSlider.Value(), .auto_buy_in = autoBuyInToggle.IsOn()};
  // A later buy-in carries no seat number, and only the one on sitting down is logged as an app
  // event.
  if (currentBuyInType_ == BuyInType::ON_BUY_IN_CLICK) return scene_.tableController.DoReBuyIn(buyIn);

  scene_.tableController.DoBuyIn({.seat_no_model = {selectedSeatNo_}, .buy_in_model = buyIn});
  FBManager::Instance().LogAppEvent("clickGameBuyin", std::nullopt,
                                    {{"auto_buyin", buyIn.auto_buy_in},
                                     {"buyin_amount", buyIn.buy_in_amount},
                                     {"fb_description", "User clicked on BuyIn in Game"}});
}

void BuyInView::OnCloseClick() { scene_.tableController.HidePopup(Popup::BUY_IN); }

}  // namespace velmora
