/*
 * Fills the shop from a catalogue and holds at most one selected gift until the player sends it.
 * Opening it rebuilds the buttons and drops the last choice, so the send button stays off until
 * SetItemButton accepts an index. SendGift then hands that index and the state of the box to the
 * controller.
 */
#include "table/gifts/GiftsParentView.h"

#include "common/NumberConvertor.h"
#include "core/FBManager.h"
#include "platform/engine/Log.h"
#include "startup/audio/AudioManager.h"
#include "table/gifts/GiftController.h"
#include "table/gifts/GiftPictures.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

void GiftsParentView::ActivateGiftPanel(const Gift& catalogue) {
  AudioManager::Instance().OnButtonClick();
  OpenGiftPanel(catalogue);
}

void GiftsParentView::OpenGiftPanel(const Gift& catalogue) {
  SetupGifts(catalogue);
  giftPanel.Show();
}

void GiftsParentView::SetupGifts(const Gift& catalogue) {
  itemButtons.Clear();
  selectedGiftIndex_.reset();
  sendGiftButton.SetInteractable(false);
  for (const ItemData& item : FlatItems(catalogue)) {
    // The count before Add is the flat index of the gift being added: the first takes picture 0,
    // the fifteenth picture 14, and a sixteenth ends the loop.
    const std::string picture = GiftPicture(itemButtons.Count());
    // Nobody should pay for a gift that would not be seen.
    if (picture.empty()) break;
    itemButtons.Add(picture).SetText(NumberToCoinsFormat(item.price));
  }
}

void GiftsParentView::SetItemButton(int index) {
  if (index < 0 || index >= itemButtons.Count()) return;

  AudioManager::Instance().OnButtonClick();
  // The old index still fits the rows, because SetupGifts resets it whenever it clears them.
  if (selectedGiftIndex_) itemButtons[*selectedGiftIndex_].SetSelected(false);
  selectedGiftIndex_ = index;
  itemButtons[index].SetSelected(true);
  sendGiftButton.SetInteractable(true);
}

void GiftsParentView::SendToAll() { AudioManager::Instance().OnButtonClick(); }

void GiftsParentView::SendGift() {
  AudioManager::Instance().OnButtonClick();
  if (!selectedGiftIndex_) return Log("[{0}] Select a Gift first.", "SendGift");

  giftController_.SendGiftData(*selectedGiftIndex_, toggleButton.IsOn());
  FBManager::Instance().LogAppEvent(
      "clickGameSendGift", std::nullopt,
      {{"send_to_all", toggleButton.IsOn()}, {"fb_description", "User clicked on send gift"}});
}

}  // namespace velmora
