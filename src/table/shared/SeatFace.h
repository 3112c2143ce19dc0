#pragma once

#include <QPointF>

#include <cstdint>
#include <string>

#include "platform/engine/View.h"
#include "table/gifts/GiftAnchor.h"
#include "table/shared/SeatBubble.h"
#include "table/shared/TurnClock.h"
#include "ui/motion/Flights.h"

namespace velmora {

/// What a seat has at any table: portrait, name, marks, turn ring, crown, bubble, gift, and the flights to and from
/// it. The card table and the battle table derive their seats from it. SeatFace.qml draws it.
class SeatFace : public View {
  Q_OBJECT
  Q_PROPERTY(QPointF place MEMBER place_ NOTIFY placeChanged)
  Q_PROPERTY(QString seatAnchor READ QmlSeatAnchor CONSTANT)
  Q_PROPERTY(QString cardsAnchor READ QmlCardsAnchor CONSTANT)
  /// Shown while nobody sits here; its source is the name of an icon.
  WIDGET(Image, emptyIcon)
  WIDGET(Number, seatOpacity, 1.0)
  WIDGET(Label, titleText)
  WIDGET(Image, profilePicture)
  WIDGET(Panel, vipIcon)
  WIDGET(Panel, dealerIcon)
  WIDGET(Panel, winStatePanel)
  WIDGET(Label, handInfoPanel, kHidden)
  WIDGET(SeatBubble, chatPanel)
  WIDGET(TurnClock, timerImage)
  WIDGET(GiftAnchor, giftAnchor, kHidden)

 public:
  static constexpr double kChipFlightSeconds = 1.5;
  static constexpr double kCardFlightSeconds = 1.0;
  static constexpr double kBubbleSeconds = 2.0;
  /// The `FlightAnchor`s that the table provides.
  static constexpr const char* kMainPot = "pot";
  static constexpr const char* kDealerHands = "dealerHands";

  SeatFace(Component& owner, int seatNo, Flights& flights) : View(owner), seatNo_(seatNo), flights_(flights) {}

  int GetSeatNo() const { return seatNo_; }
  /// Fractions of the table area, from its lower left corner.
  QPointF GetPlace() const { return place_; }
  void SetPlace(QPointF place);

  void SetDealerSeat(bool isDealer) { dealerIcon.SetVisible(isDealer); }
  void SetWinCrown() { winStatePanel.Show(); }
  void HideWinCrown() { winStatePanel.Hide(); }
  /// An empty text changes nothing.
  void ShowHandInfo(const std::string& text);
  void ShowQuickMessage(const std::string& message, ChatType chatType, double seconds = kBubbleSeconds) {
    chatPanel.Say(message, chatType, seconds);
  }

  /// An amount of 0 or less flies nothing.
  void MoveChipsFromPotToSeat(int64_t amount);
  void MoveChipsFromSeat(int64_t amount, const std::string& destination, double seconds);
  /// One card, from the dealer's hands.
  void FlyCard();

 signals:
  void placeChanged();

 protected:
  /// The vacant chair: on offer to a player who stands, faint and with `titleWhenSeated` for one who has a seat.
  void ShowVacant(bool isLocalPlayerSeated, const std::string& titleWhenSeated);
  void UpdatePlayerProfile(const std::string& displayName, const std::string& avatarUrl, bool isVip);

 private:
  std::string SeatAnchor() const { return "seat" + std::to_string(seatNo_); }
  std::string CardsAnchor() const { return "cards" + std::to_string(seatNo_); }
  QString QmlSeatAnchor() const { return QString::fromStdString(SeatAnchor()); }
  QString QmlCardsAnchor() const { return QString::fromStdString(CardsAnchor()); }

  int seatNo_;
  Flights& flights_;
  QPointF place_;
};

}  // namespace velmora
