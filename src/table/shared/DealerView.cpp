/*
 * Drives the dealer figure and the tip controls with short timers. The animation's name doubles as
 * the state: anything but kIdle means busy, which blocks a change of dealer and a bow. Animate
 * sets that name and later restores it.
 */
#include "table/shared/DealerView.h"

#include "platform/engine/Chance.h"
#include "platform/engine/Text.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/Translated.h"

namespace velmora {
namespace {

constexpr int kDealerCount = 2;
constexpr auto kIdle = "DealerIdleAnimation";
constexpr double kSecondsPerCard = 0.7;
constexpr double kBowSeconds = 1.2;

constexpr int kNameLength = 11;
/// A line's 1.29 s, and half a second more in case another follows.
constexpr double kBubbleSeconds = 1.29 + 0.5;
constexpr double kTipPauseSeconds = 0.5;

}  // namespace

DealerView::DealerView(Component& owner) : View(owner) { animation.SetText(kIdle); }

void DealerView::SetRandomDealer() { SetDealerImage(RandomBelow(kDealerCount)); }

void DealerView::SetDealerImage(int dealerNo) {
  Log("[{0}] Set Dealer = {1}", "TableView/SetRandomDealerImage", dealerNo);
  currentDealerNo.SetValue(dealerNo);
  currentDealerNo.Show();
}

void DealerView::ChangeDealerOnDealerClick() {
  if (animation.Text() != kIdle) {
    Log("[{0}] Current Dealer is not in idle state : {1}", "TableView/ChangeDealerOnDealerClick", animation.Text());
    return;
  }
  // Wraps around: with two dealers, 1 leads back to 0.
  SetDealerImage((static_cast<int>(currentDealerNo.Value()) + 1) % kDealerCount);
}

// Three cards each keep the arms moving for 2.1 seconds.
void DealerView::DealCards(int cardsEach) { Animate("DealerDealAnimation", cardsEach * kSecondsPerCard); }

void DealerView::Animate(const std::string& name, double seconds) {
  animation.SetText(name);
  // Without this, the timer of an earlier animation would cut the new one short.
  backToIdle_.Stop();
  backToIdle_ = Invoke(seconds, [this] { animation.SetText(kIdle); });
}

void DealerView::OnTipDealerClick() {
  AudioManager::Instance().OnButtonClick();
  // Blocks further tips for half a second, whatever the listeners of OnTip do.
  tipButton.SetInteractable(false);
  Invoke(kTipPauseSeconds, [this] { tipButton.SetInteractable(true); });
  Guarded("DealerView/OnTipDealerClick", [this] { OnTip.Raise(); });
}

void DealerView::ShowTipSpeechBubble(const std::string& senderName) {
  tipText.SetText(Translated("Thank you {0}", CutText(senderName, kNameLength)));
  tipText.Show();
  // A dealer who is dealing goes on dealing, and only the bubble appears.
  if (animation.Text() == kIdle) Animate("DealerTipAnimation", kBowSeconds);
  Invoke(kBubbleSeconds, [this] {
    tipText.Hide();
    tipText.SetText({});
  });
}

}  // namespace velmora
