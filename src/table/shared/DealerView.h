#pragma once

#include <QObject>

#include <string>

#include "platform/engine/View.h"

namespace velmora {

/// The figure at the head of the table, with the tip button and the thank-you bubble.
class DealerView : public View {
  Q_OBJECT
  /// Which figure stands there, from 0; hidden until one is chosen.
  WIDGET(Number, currentDealerNo, kHidden)
  /// "DealerIdleAnimation", "DealerDealAnimation" or "DealerTipAnimation".
  WIDGET(Label, animation)
  WIDGET(Button, tipButton, kHidden)
  /// The bubble.
  WIDGET(Label, tipText, kHidden)

 public:
  /// The flight anchor that cards come from and tips go to.
  static constexpr const char* kHandsAnchor = "dealerHands";

  explicit DealerView(Component& owner);

  void SetRandomDealer();
  void SetDealerImage(int dealerNo);
  /// Moves the dealer's arms for as long as it takes to give each player this many cards.
  void DealCards(int cardsEach);
  void ShowTipSpeechBubble(const std::string& senderName);

  /// A dealer who is busy is not replaced.
  Q_INVOKABLE void ChangeDealerOnDealerClick();
  Q_INVOKABLE void OnTipDealerClick();

  /// The table takes the chips and tells the server.
  Event<> OnTip;

 private:
  void Animate(const std::string& name, double seconds);

  Routine backToIdle_;
};

}  // namespace velmora
