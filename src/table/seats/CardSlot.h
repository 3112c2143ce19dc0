#pragma once

#include <vector>

#include "platform/engine/widgets/Widget.h"

namespace velmora {

/// One card's place in a hand or on the board. SlotCard.qml draws it.
class CardSlot : public Widget {
  Q_OBJECT
  Q_PROPERTY(int cardId READ CardId NOTIFY changed)
  Q_PROPERTY(bool joker READ IsJoker NOTIFY changed)
  Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY changed)
  Q_PROPERTY(bool dimmed READ IsDimmed NOTIFY changed)

 public:
  static constexpr int kNoFace = 0;

  using Widget::Widget;

  int CardId() const { return cardId_; }
  /// A joker without a card id shows the joker's own face; with one, the card that it stands for.
  bool IsJoker() const { return joker_; }
  bool IsHighlighted() const { return highlighted_; }
  bool IsDimmed() const { return dimmed_; }

  /// An id that is no card's leaves the slot without a face.
  void ShowFace(int cardId, bool joker = false);
  /// Outlines the card if it is one of `bestHand`, and dims it otherwise.
  void MarkBestHand(const std::vector<int>& bestHand);
  void Reset();

 private:
  int cardId_ = kNoFace;
  bool joker_ = false;
  bool highlighted_ = false;
  bool dimmed_ = false;
};

}  // namespace velmora
