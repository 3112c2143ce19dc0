#pragma once

#include <QObject>

#include <cstdint>

#include "common/battle/Stakes.h"
#include "platform/engine/widgets/Widget.h"

namespace velmora::Battle {

enum class CardType { TURNCARD = 0, MYCARD = 1 };

/// One place for a card: in the hand, or among the three that are played in a round. It may be empty.
class CardView : public Widget {
  Q_OBJECT
  Q_PROPERTY(int cardId READ GetCardId NOTIFY changed)
  Q_PROPERTY(bool highlighted MEMBER highlighted_ NOTIFY changed)

 public:
  explicit CardView(CardType cardType) : cardType_(cardType) {}

  int32_t GetCardId() const { return cardId_; }
  bool IsEmpty() const { return cardId_ == kNoCard; }
  bool IsMyCard() const { return cardType_ == CardType::MYCARD; }

  /// An id that is no card's empties the place.
  void SetCardDetails(int32_t id) { Set(cardId_, id >= 1 && id <= kDeckSize ? id : kNoCard); }
  void ResetCard() { SetCardDetails(kNoCard); }
  void SetHighlightState(bool status) { Set(highlighted_, status); }

  /// Exchanges the cards of two places; false if neither has one.
  bool Swap(CardView& other);

 private:
  static constexpr int32_t kDeckSize = 52;

  CardType cardType_;
  int32_t cardId_ = kNoCard;
  bool highlighted_ = false;
};

}  // namespace velmora::Battle
