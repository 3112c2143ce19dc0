/*
 * Puts one seat's state into its widgets and sends its chips and cards through `flights_`. A
 * flight names its ends by anchor: a string built from the seat number on this side, one of the
 * table's own or the caller's `destination` on the other. ShowVacant and UpdatePlayerProfile are
 * the two faces of a seat, and each sets again the icon, opacity, name, VIP mark and gift that the
 * other left behind.
 */
#include "table/shared/SeatFace.h"

#include "common/NumberConvertor.h"
#include "core/state/CustomGameManager.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/shared/Constant.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

void SeatFace::SetPlace(QPointF place) {
  // The new place is stored before the signal, so a listener already reads it. QPointF compares
  // approximately, so a tiny shift goes unannounced.
  if (std::exchange(place_, place) != place) emit placeChanged();
}

void SeatFace::ShowHandInfo(const std::string& text) {
  if (text.empty()) return;
  handInfoPanel.SetText(text);
  handInfoPanel.Show();
}

void SeatFace::MoveChipsFromPotToSeat(int64_t amount) {
  if (amount <= 0) return;
  AudioManager::Instance().OnChipsCollected();
  flights_.Fly({.text = NumberToCoinsFormat(amount), .start = kMainPot, .end = SeatAnchor()}, kChipFlightSeconds);
}

void SeatFace::MoveChipsFromSeat(int64_t amount, const std::string& destination, double seconds) {
  if (amount <= 0) return;
  AudioManager::Instance().OnChipsWon();
  flights_.Fly({.text = NumberToCoinsFormat(amount), .start = SeatAnchor(), .end = destination}, seconds);
}

void SeatFace::FlyCard() {
  flights_.Fly({.kind = "card", .start = kDealerHands, .end = CardsAnchor(), .rotateAnim = true}, kCardFlightSeconds);
}

void SeatFace::ShowVacant(bool isLocalPlayerSeated, const std::string& titleWhenSeated) {
  titleText.SetText(isLocalPlayerSeated ? titleWhenSeated : Localized("GAME", Constant::SIT));
  emptyIcon.SetSource(isLocalPlayerSeated ? "add_friend" : "arrow_down");
  emptyIcon.Show();
  seatOpacity.SetValue(isLocalPlayerSeated ? 0.6 : 1);
  // Drops the turn's time-out callback as well, so that it can't fire for a chair nobody sits in.
  timerImage.Stop();
  HideWinCrown();
  SetDealerSeat(false);
  handInfoPanel.Hide();
  vipIcon.Hide();
  giftAnchor.Clear();
  giftAnchor.Hide();
}

void SeatFace::UpdatePlayerProfile(const std::string& displayName, const std::string& avatarUrl, bool isVip) {
  emptyIcon.Hide();
  seatOpacity.SetValue(1);
  titleText.SetText(displayName);
  CustomGameManager::Instance().DownloadImage(avatarUrl, profilePicture, "seat_view");
  vipIcon.SetVisible(isVip);
  giftAnchor.Show();
}

}  // namespace velmora
